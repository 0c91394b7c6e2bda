#pragma once
// The demo company's credit data: client C1007 with a credit limit valid for
// a year from the base's creation and two open titles.

#include <sqlite3.h>

namespace velmo_erp {

inline constexpr const char* kClienteTitulosDemo = "C1007";

bool PreencheTitulosDemo(sqlite3* db);

}  // namespace velmo_erp
