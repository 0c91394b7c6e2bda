#pragma once
// The demo company's data for a product export layout: a one-letter product
// category group (the server lists only groups and their subcategories) and
// the products sold by weight in it, so that a scale layout has a category
// and products to export.

#include <sqlite3.h>

namespace velmo_erp {

inline constexpr const char* kCategoriaExportacaoDemo = "P";

bool PreencheExportacaoDemo(sqlite3* db);

}  // namespace velmo_erp
