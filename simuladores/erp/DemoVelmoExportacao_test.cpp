// The demo's data for a product export layout, and the schema step that
// gives products their category.
#include "simuladores/erp/DemoVelmoExportacao.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <string>

#include "plataforma/Registro.h"
#include "simuladores/erp/BaseVelmo.h"
#include "simuladores/erp/DemoVelmo.h"
#include "test/support/PastaTemporaria.h"
#include "vbnucleo/integracao/ConexaoVelmo.h"

namespace {

using velmo_erp::kChaveVelmo;

class DemoVelmoExportacao : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("VB_REGISTRY", pasta_.Arquivo("registro").c_str(), 1);
        ASSERT_TRUE(Registro::GravaTexto(Colmeia::Maquina, kChaveVelmo, "BaseDados", Base()));
        ASSERT_TRUE(Registro::GravaTexto(Colmeia::Maquina, kChaveVelmo, "Path",
                                         std::string(VB_VBINTEGRA_DIR) + "/"));
        ASSERT_TRUE(Registro::GravaNumero(Colmeia::Maquina, kChaveVelmo, "TempoEsperaBase", 0));
        ASSERT_EQ(velmo_erp::CriaBaseDemo(Base(), {"S1", "C2", "V3"}, false),
                  velmo_erp::ResultadoDemo::Criada);
    }
    void TearDown() override {
        conexao_.Finaliza(&erro_);
        unsetenv("VB_REGISTRY");
    }
    std::string Base() const { return pasta_.Arquivo("velmo.db"); }
    std::string Consulta(const char* sql) {
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open(Base().c_str(), &db), SQLITE_OK);
        sqlite3_stmt* stmt = nullptr;
        std::string texto;
        if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW) {
            const auto* t = sqlite3_column_text(stmt, 0);
            texto = t ? reinterpret_cast<const char*>(t) : "";
        }
        sqlite3_finalize(stmt);
        sqlite3_close(db);
        return texto;
    }
    void Executa(const char* sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(Base().c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }
    void Abre() {
        CQHDadosInicializa ini;
        ini.SetEmpresa("DEMO");
        ini.SetNumeroSessao(1);
        ASSERT_TRUE(conexao_.Inicializa(&erro_, ini)) << erro_.GetMensagemErro();
    }

    PastaTemporaria pasta_;
    CConexaoVelmo conexao_;
    CQHDadosErro erro_;
};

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
