// The demo's data for a product export layout, and the schema step that
// gives products their category.
#include "simuladores/erp/DemoVelmoExportacao.h"

#include <gtest/gtest.h>

#include "simuladores/erp/BaseDemoVelmoTeste.h"
#include "simuladores/erp/BaseVelmo.h"

namespace {

using DemoVelmoExportacao = BaseDemoVelmoTeste;

// The server lists only one-letter groups and their subcategories: the demo
// has one group, and every product sold by weight, and only those, is in it.
TEST_F(DemoVelmoExportacao, WeightProductsAreInTheOneLetterGroup) {
    EXPECT_EQ(Consulta("SELECT COUNT(*) FROM categorias WHERE length(codigo) = 1"), "1");
    EXPECT_NE(Consulta("SELECT COUNT(*) FROM produtos WHERE balanca = 1"), "0");
    EXPECT_EQ(Consulta("SELECT COUNT(*) FROM produtos p JOIN categorias c "
                       "ON c.id = p.categoria_id AND c.codigo = 'P' WHERE p.balanca = 1"),
              Consulta("SELECT COUNT(*) FROM produtos WHERE categoria_id <> 0"));
    EXPECT_EQ(Consulta("SELECT COUNT(*) FROM produtos WHERE balanca = 1 AND categoria_id = 0"),
              "0");
}

// A base of version 8 gains the products' category, none for every product,
// when first opened; one marked older that has it already keeps it.
TEST_F(DemoVelmoExportacao, Version8BaseGainsTheProductsCategory) {
    Executa("ALTER TABLE produtos DROP COLUMN categoria_id; PRAGMA user_version = 8;");
    Abre();
    EXPECT_EQ(Consulta("PRAGMA user_version"), std::to_string(velmo_erp::kVersaoEsquema));
    EXPECT_EQ(Consulta("SELECT COUNT(*) FROM produtos WHERE categoria_id <> 0"), "0");
    conexao_.Finaliza(&erro_);

    Executa("PRAGMA user_version = 8;");
    Abre();
    EXPECT_EQ(Consulta("PRAGMA user_version"), std::to_string(velmo_erp::kVersaoEsquema));
}

}  // namespace
