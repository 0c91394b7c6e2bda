#pragma once
// The demo company's data of the tax-authority files: the branch's
// accountant, substitute taxpayer and tax codes, natures of operation, the
// card administrators of the card forms, the clients' municipality, the
// services' EFD item type, and the invoices of one day.

#include <sqlite3.h>

#include <string>

namespace velmo_erp {

// The day of the demo's invoices.
inline constexpr const char* kDiaNotasDemo = "2026-01-05";

// Adds everything above but the invoices to the demo base that DemoVelmo.cpp
// has just filled; false when a statement fails.
bool PreencheFiscalDemo(sqlite3* db);

// Adds the demo's five invoices of branch 1 on dia ("YYYY-MM-DD"), numbered
// from primeiroNumero: a model 55 with key and two bills, a model "1" with a
// message, a model "4", a cancelled model 55 and a service invoice with
// retained ISS. False when a statement fails.
bool PreencheNotasDemo(sqlite3* db, const std::string& dia, int primeiroNumero);

}  // namespace velmo_erp
