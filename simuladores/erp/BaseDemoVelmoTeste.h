#pragma once
// The fixture of the stand-in's entry-point tests: a fresh demo base in the
// test's own folder, the stand-in's settings pointing at it, and the
// system's own binding to open on it as the server does.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <string>

#include "plataforma/Registro.h"
#include "simuladores/erp/BaseVelmo.h"
#include "simuladores/erp/DemoVelmo.h"
#include "test/support/PastaTemporaria.h"
#include "vbnucleo/integracao/ConexaoVelmo.h"

class BaseDemoVelmoTeste : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("VB_REGISTRY", pasta_.Arquivo("registro").c_str(), 1);
        const char* chave = velmo_erp::kChaveVelmo;
        ASSERT_TRUE(Registro::GravaTexto(Colmeia::Maquina, chave, "BaseDados", Base()));
        ASSERT_TRUE(Registro::GravaTexto(Colmeia::Maquina, chave, "Path",
                                         std::string(VB_VBINTEGRA_DIR) + "/"));
        ASSERT_TRUE(Registro::GravaNumero(Colmeia::Maquina, chave, "TempoEsperaBase", 0));
        ASSERT_EQ(velmo_erp::CriaBaseDemo(Base(), {"S1", "C2", "V3"}, false),
                  velmo_erp::ResultadoDemo::Criada);
    }
    void TearDown() override {
        conexao_.Finaliza(&erro_);
        unsetenv("VB_REGISTRY");
    }
    std::string Base() const { return pasta_.Arquivo("velmo.db"); }

    // Opens the binding on company DEMO, session 1.
    void Abre() {
        CQHDadosInicializa ini;
        ini.SetEmpresa("DEMO");
        ini.SetNumeroSessao(1);
        ASSERT_TRUE(conexao_.Inicializa(&erro_, ini)) << erro_.GetMensagemErro();
    }
    // Runs statements on the base directly, behind the stand-in's back.
    void Executa(const char* sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(Base().c_str(), &db), SQLITE_OK);
        char* erro = nullptr;
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &erro), SQLITE_OK) << (erro ? erro : "");
        sqlite3_free(erro);
        sqlite3_close(db);
    }
    // One text of the base (a query of one value); empty when none.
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

    PastaTemporaria pasta_;
    CConexaoVelmo conexao_;
    CQHDadosErro erro_;
};
