#pragma once
// The demo company's fiscal extras: two goods taxed at the printer's 12% and
// 7% rates, and a payment condition with a surcharge.

#include <sqlite3.h>

namespace velmo_erp {

// Inside the demo's open transaction, after its goods and conditions.
bool PreencheDemoFiscal(sqlite3* db);

}  // namespace velmo_erp
