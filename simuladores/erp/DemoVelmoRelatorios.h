#pragma once
// The demo company's report-generator definitions: the nine data reports of
// the system with every field each one knows, in its own order, subordinate
// lines on, filters not shown.

#include <sqlite3.h>

namespace velmo_erp {

bool PreencheRelatorios(sqlite3* db);

}  // namespace velmo_erp
