// The engine's DAV report made by the fiscal reports' DAV management report
// on the connection the engine hands it.
#include "vbtelas/venda/QHRelatorioDAVAdaptador.h"

#include <gtest/gtest.h>

#include "test/support/AcessoTeste.h"
#include "vbnucleo/acesso/QHBaseParaRotinas.h"
#include "vbnucleo/registros/QHDadosCupomNaoFiscal.h"
#include "vbnucleo/registros/QHDadosMarcaModelo.h"
#include "vbnucleo/registros/QHDadosPVDAVInfoOS.h"

namespace {

// Shows that the adapter reads through the connection it is handed: the brand registered under key
// 3 must turn up in the text as "Marca: VW".
TEST(CQHRelatorioDAVAdaptador, ReadsThroughTheEnginesConnection) {
    CInstalaAcessoTeste instala;
    CQHDadosMarcaModelo marca;
    marca.SetDescricao("VW");
    instala.Dados().DefineRegistro(3u, marca);
    CQHBaseParaRotinas motor;
    ASSERT_EQ(motor.Inicializa("DEMO", 1, 1), 0);
    CQHBufferDados* conexoes = motor.GetConexoes();
    // Counted after the engine's own start, so the comparison at the end covers only what the
    // adapter does; an equal count means it created no back end of its own.
    const int criados = instala.Dados().backEndsCriados;

    CQHDadosPVDAVInfoOS info;
    info.SetTipoItemConserto(CQHDadosPVDAVInfoOS::kConsertoVeiculo);
    info.SetPonteiroMarca(3);
    CQHDadosCupomNaoFiscal documento;
    documento.SetEhDAVOS(true);
    documento.SetNumeroSequencial(5);
    documento.SetInfoOS(info);
    CQHRelatorioDAVAdaptador adaptador;
    ASSERT_EQ(adaptador.Inicializa(conexoes, "DEMO", 1, 1), 0);
    std::vector<std::string> linhas;
    ASSERT_TRUE(adaptador.GerarRelatorio(documento, linhas));
    ASSERT_EQ(linhas.size(), 6u);
    // The sequence number 5 is printed padded with zeros to 13 digits.
    EXPECT_EQ(linhas[3].substr(0, 30), "Número DAV-OS: 0000000000005\r\n");
    EXPECT_NE(linhas[5].find("Marca: VW\r\n"), std::string::npos);
    EXPECT_EQ(instala.Dados().backEndsCriados, criados);
}

// Model 9 is never registered in the test data, so reading it has to fail. GerarRelatorio must
// return false and leave the reason, a negative code, in the last error of the engine's own
// connections, where the engine looks for it.
TEST(CQHRelatorioDAVAdaptador, AFailedReadReachesTheEngine) {
    CInstalaAcessoTeste instala;
    CQHBaseParaRotinas motor;
    ASSERT_EQ(motor.Inicializa("DEMO", 1, 1), 0);
    CQHDadosPVDAVInfoOS info;
    info.SetPonteiroModelo(9);
    CQHDadosCupomNaoFiscal documento;
    documento.SetEhDAVOS(true);
    documento.SetInfoOS(info);
    CQHRelatorioDAVAdaptador adaptador;
    ASSERT_EQ(adaptador.Inicializa(motor.GetConexoes(), "DEMO", 1, 1), 0);
    std::vector<std::string> linhas;
    EXPECT_FALSE(adaptador.GerarRelatorio(documento, linhas));
    EXPECT_LT(motor.GetConexoes()->GetUltimoErro()->GetHr(), 0);
}

}  // namespace
