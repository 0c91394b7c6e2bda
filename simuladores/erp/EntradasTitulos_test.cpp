// The stand-in's financial position of a client (credit limit and open
// titles) through the system's own binding, on the demo company.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "plataforma/Registro.h"
#include "simuladores/erp/BaseVelmo.h"
#include "simuladores/erp/DemoVelmo.h"
#include "simuladores/erp/DemoVelmoTitulos.h"
#include "test/support/PastaTemporaria.h"
#include "vbnucleo/base/JanelaDatas.h"
#include "vbnucleo/integracao/ConexaoVelmo.h"

namespace {

using velmo_erp::kChaveVelmo;

class EntradasTitulos : public ::testing::Test {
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
    void Abre() {
        CQHDadosInicializa ini;
        ini.SetEmpresa("DEMO");
        ini.SetNumeroSessao(1);
        ASSERT_TRUE(conexao_.Inicializa(&erro_, ini)) << erro_.GetMensagemErro();
    }
    // One text of the base (a query of one value).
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
        char* erro = nullptr;
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &erro), SQLITE_OK) << (erro ? erro : "");
        sqlite3_free(erro);
        sqlite3_close(db);
    }
    // The ERP day number of "YYYY-MM-DD".
    static uint16_t Dia(const std::string& texto) {
        int a = 0, m = 0, d = 0;
        EXPECT_EQ(std::sscanf(texto.c_str(), "%d-%d-%d", &a, &m, &d), 3) << texto;
        return JanelaDatas::Atual().DiaCompacto(a, m, d).value_or(0);
    }
    bool Posicao(uint32_t cliente, CQHVQDadosPosicaoFinanceira* posicao) {
        uint8_t filtro[40] = {};
        std::memcpy(filtro, &cliente, sizeof cliente);
        return conexao_.GetPosicaoFinanceira(&erro_, filtro, posicao);
    }
    uint32_t ClienteDemo() {
        return static_cast<uint32_t>(
            std::stoul(Consulta(("SELECT id FROM clientes WHERE codigo = '" +
                                 std::string(velmo_erp::kClienteTitulosDemo) + "'")
                                    .c_str())));
    }

    PastaTemporaria pasta_;
    CConexaoVelmo conexao_;
    CQHDadosErro erro_;
};

TEST_F(EntradasTitulos, DemoClientHasItsLimitAndTwoOpenTitlesByDueDate) {
    Abre();
    CQHVQDadosPosicaoFinanceira posicao;
    ASSERT_TRUE(Posicao(ClienteDemo(), &posicao)) << erro_.GetMensagemErro();
    const auto& p = posicao.GetDados();
    EXPECT_EQ(p.VlrLimiteCredito, 50000000);
    EXPECT_EQ(p.VlrDisponivel, 50000000 - 12005000 - 8000000);
    EXPECT_EQ(p.DataValidadeLimiteCredito, Dia(Consulta("SELECT date('now', '+365 days')")));
    ASSERT_EQ(posicao.GetQuantidadeTitulo(), 2);
    const auto& vencido = posicao.GetRefTitulo(0).GetDados();
    EXPECT_STREQ(vencido.NumeroDocumento, "DUP-000101/1");
    EXPECT_EQ(vencido.VlrTitulo, 12005000);
    EXPECT_EQ(vencido.PonteiroFilial, 1u);
    EXPECT_EQ(vencido.PonteiroFormaPagto, 2u);
    EXPECT_EQ(vencido.DataEmissao, Dia(Consulta("SELECT date('now', '-40 days')")));
    EXPECT_EQ(vencido.DataVencimento, Dia(Consulta("SELECT date('now', '-10 days')")));
    EXPECT_STREQ(posicao.GetRefTitulo(1).GetDados().NumeroDocumento, "DUP-000102/1");
}

TEST_F(EntradasTitulos, ClientWithoutLimitOrTitlesAnswersZeros) {
    Abre();
    CQHVQDadosPosicaoFinanceira posicao;
    ASSERT_TRUE(Posicao(1, &posicao)) << erro_.GetMensagemErro();
    EXPECT_EQ(posicao.GetDados().VlrLimiteCredito, 0);
    EXPECT_EQ(posicao.GetDados().VlrDisponivel, 0);
    EXPECT_EQ(posicao.GetDados().DataValidadeLimiteCredito, 0u);
    EXPECT_EQ(posicao.GetQuantidadeTitulo(), 0);
}

TEST_F(EntradasTitulos, UnknownClientIsRefused) {
    Abre();
    CQHVQDadosPosicaoFinanceira posicao;
    EXPECT_FALSE(Posicao(9999, &posicao));
    EXPECT_EQ(erro_.GetCodigoErro(), velmo_erp::ERRO_CLIENTE);
}

// A base of version 7 gains the credit tables, in one step, when first opened.
TEST_F(EntradasTitulos, Version7BaseGainsTheCreditTables) {
    Executa("DROP TABLE titulos_abertos; DROP TABLE limites_credito; PRAGMA user_version = 7;");
    Abre();
    CQHVQDadosPosicaoFinanceira posicao;
    ASSERT_TRUE(Posicao(ClienteDemo(), &posicao)) << erro_.GetMensagemErro();
    EXPECT_EQ(posicao.GetQuantidadeTitulo(), 0);
    EXPECT_EQ(Consulta("PRAGMA user_version"), std::to_string(velmo_erp::kVersaoEsquema));
}

}  // namespace
