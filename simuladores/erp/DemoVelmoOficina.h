#pragma once
// The demo company's workshop data: two car makes with their models, beside
// the equipment makes and models of the main demo.

#include <sqlite3.h>

namespace velmo_erp {

// Inside the demo's open transaction, after its equipment.
bool PreencheDemoOficina(sqlite3* db);

}  // namespace velmo_erp
