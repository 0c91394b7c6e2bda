// The import of registers and the synchronisation monitor without a window.
#include <gtest/gtest.h>

#include <cstring>

#include "test/support/AcessoTeste.h"
#include "vbnucleo/registros/QHDadosEmissorECF.h"
#include "vbnucleo/registros/QHDadosFilial.h"
#include "vbnucleo/regras/QHTrataDados.h"
#include "vbtelas/cadastros/LogicaImportarRegistros.h"
#include "vbtelas/cadastros/LogicaMonitoramentoSincronizacao.h"

namespace {

using I = LogicaImportarRegistros;
using M = LogicaMonitoramentoSincronizacao;

// Opens a connection for each test over the test data access, so call counts and planned failures
// do not leak from one test to the next. The ASSERT in SetUp stops a test whose connection did not
// open.
class Conexao : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(conexao.Inicializa("EMP01", 1, 1), 0); }
    CQHBufferDados* Conexoes() { return conexao.GetConexoes(); }
    CDadosAcessoTeste& Dados() { return instala.Dados(); }

    // Declared before the connection on purpose of order: members are built from top to bottom and
    // destroyed in reverse, so the test access is in place before the connection exists and
    // outlasts it.
    CInstalaAcessoTeste instala;
    CQHTrataDados conexao;
};

using LogicaImportarRegistrosTest = Conexao;

TEST_F(LogicaImportarRegistrosTest, RotulosEMarcarTodosSemManuvel) {
    CQHDadosMestre mestre;
    mestre.SetDataAtualizacaoClientes(20260314);
    // The time is a plain number hhmmss, so 93005 has lost its leading zero and must still show as
    // 09:30:05.
    mestre.SetHoraAtualizacaoClientes(93005);
    I logica;
    logica.Mostra(mestre, false);
    EXPECT_EQ(logica.Valores().Texto(13016), "14/03/2026 - 09:30:05");
    EXPECT_EQ(logica.Valores().Texto(13014), "") << "never imported";
    logica.MarcarTodos();
    EXPECT_FALSE(logica.Valores().Marcado(I::IDC_EQUIPAMENTOS));
    EXPECT_FALSE(logica.Valores().Habilitado(I::IDC_EQUIPAMENTOS));
    // The twelve other tables fill bits 0x0001 to 0x0800, which add up to 0x0FFF. The equipment
    // bit 0x2000 stays out without the module.
    EXPECT_EQ(logica.BitsMarcados(), 0x0FFFu);
}

TEST_F(LogicaImportarRegistrosTest, NadaMarcadoNaoChamaAImportacao) {
    I logica;
    logica.Mostra(CQHDadosMestre(), true);
    const I::Resultado r = logica.Importa(Conexoes());
    EXPECT_EQ(r.mensagem, 638u);
    EXPECT_FALSE(r.fecha);
    // The refusal has to come before the back end is reached, not from its answer.
    EXPECT_EQ(Dados().Chamadas("AtualizarBaseDados"), 0);
}

TEST_F(LogicaImportarRegistrosTest, FalhaMostra14ENaoCarimba) {
    I logica;
    logica.Mostra(CQHDadosMestre(), true);
    logica.Valores().Marca(13006, true);
    // As a signed 32-bit number this code is negative, which is what Importa takes as a failure.
    Dados().DefineFalha("AtualizarBaseDados", static_cast<int32_t>(0x80040700u));
    const I::Resultado r = logica.Importa(Conexoes());
    // Message 14 is the fallback for an error without a text of its own; with a text, mensagem
    // would be 0 and texto would carry it.
    EXPECT_EQ(r.mensagem, 14u);
    EXPECT_FALSE(r.fecha);
    EXPECT_EQ(Dados().Chamadas("GravaDataAtualizacoes"), 0);
}

// Regression: a local connection's warning 307 read as success, so the
// dates were stamped and 15 shown though nothing was imported.
TEST_F(LogicaImportarRegistrosTest, Aviso307MostraOAvisoENaoCarimba) {
    I logica;
    logica.Mostra(CQHDadosMestre(), true);
    logica.Valores().Marca(13006, true);
    // The call itself succeeds and only the error code is set, so a check of the status alone
    // would go on to stamp the dates.
    Dados().DefineAviso("AtualizarBaseDados", 307);
    const I::Resultado r = logica.Importa(Conexoes());
    EXPECT_EQ(r.mensagem, 307u);
    EXPECT_FALSE(r.fecha);
    EXPECT_EQ(Dados().Chamadas("GravaDataAtualizacoes"), 0);
}

TEST_F(LogicaImportarRegistrosTest, SucessoCarimbaAsTabelasEscolhidas) {
    I logica;
    logica.Mostra(CQHDadosMestre(), true);
    logica.Valores().Marca(13006, true);
    logica.Valores().Marca(I::IDC_EQUIPAMENTOS, true);
    const I::Resultado r = logica.Importa(Conexoes());
    EXPECT_EQ(r.mensagem, 15u);
    EXPECT_TRUE(r.fecha);
    // Clients 0x0004 and equipment 0x2000 combine to 0x2004. The stamping must get the same bits
    // as the import, or a table would show a date for an import it never had.
    EXPECT_EQ(Dados().UltimosNumeros("AtualizarBaseDados"), (std::vector<uint64_t>{0x2004}));
    EXPECT_EQ(Dados().UltimosNumeros("GravaDataAtualizacoes"), (std::vector<uint64_t>{0x2004}));
}

using LogicaMonitoramentoTest = Conexao;

TEST_F(LogicaMonitoramentoTest, FiltroSoComOECF) {
    const auto filtro = M::Filtro(77);
    _REG_QH_FILTRO_MONITORAMENTO_SINCRONIZACAOPS esperado{};
    esperado.PonteiroECF = 77;
    // Compares the whole record, so a condition set in any other field would fail the test as
    // well.
    EXPECT_EQ(std::memcmp(&filtro, &esperado, sizeof filtro), 0);
}

TEST_F(LogicaMonitoramentoTest, RaizEFilialNaoConsultam) {
    M logica;
    // The three calls each break one condition: an item with children, a leaf whose value is 0,
    // and no item at all although a value is given.
    EXPECT_EQ(logica.Seleciona(true, true, 5, Conexoes()), 0);
    EXPECT_EQ(logica.Seleciona(true, false, 0, Conexoes()), 0);
    EXPECT_EQ(logica.Seleciona(false, false, 5, Conexoes()), 0);
    EXPECT_EQ(Dados().Chamadas("BuscaMonitoramentoSincronizacao"), 0);
    EXPECT_EQ(logica.versoes.GetQuantidade(), 0);
}

TEST_F(LogicaMonitoramentoTest, CaixaMostraORegistroDoServidor) {
    CQHDadosEmissorECF ecf;
    // Starts the chain of lookups: the monitoring record names ECF 77, the ECF names branch 3, and
    // the branch gives the city and state.
    ecf.SetPonteiroFilial(3);
    ecf.SetNroCaixa(2);
    ecf.SetNumeroSerial("SERIE01");
    Dados().DefineRegistro(77u, ecf);
    CQHDadosFilial filial;
    filial.SetCidade("Belo Horizonte");
    filial.SetEstado("MG");
    Dados().DefineRegistro(3u, filial);
    CQHDadosMonitoramentoSincronizacao registro;
    registro.SetPonteiroECF(77);
    registro.SetDataAtualizacaoBaseCentral(20260315);
    // The date is valid, but without a time the pair counts as never synchronised and both texts
    // stay empty.
    registro.SetHoraAtualizacaoBaseCentral(0);  // a date without its time
    registro.SetDataUltimoMovimento(20260314);
    registro.SetDataAtualizacaoCliente(20260301);
    registro.SetHoraAtualizacaoCliente(120000);
    Dados().DefineRegistro(1u, registro);

    M logica;
    ASSERT_EQ(logica.Seleciona(true, false, 77, Conexoes()), 0);
    EXPECT_EQ(logica.caixa, 2u);
    EXPECT_EQ(logica.serial, "SERIE01");
    EXPECT_EQ(logica.municipio, "Belo Horizonte");
    EXPECT_EQ(logica.uf, "MG");
    EXPECT_EQ(logica.dataSincronizacao, "");
    EXPECT_EQ(logica.horaSincronizacao, "");
    EXPECT_EQ(logica.dataMapa, "14/03/2026");
    ASSERT_EQ(logica.versoes.GetQuantidade(), 9);
    std::string texto;
    ASSERT_TRUE(M::TextoColuna(logica.versoes.GetRef(0), 1, texto));
    // Row 0 is the clients group, filled from the client date set above.
    EXPECT_EQ(texto, "01/03/2026");
    ASSERT_TRUE(M::TextoColuna(logica.versoes.GetRef(8), 0, texto));
    EXPECT_EQ(texto, "Arquivos de Controle");
    ASSERT_TRUE(M::TextoColuna(logica.versoes.GetRef(8), 1, texto));
    // A group without dates still shows its zeros, unlike the synchronisation date above, which
    // goes empty.
    EXPECT_EQ(texto, "00/00/0000");
    ASSERT_TRUE(M::TextoColuna(logica.versoes.GetRef(8), 2, texto));
    EXPECT_EQ(texto, "00:00:00");

    // Called directly with both parts set, to show that the same fields are filled once the time
    // is there.
    logica.SetDataHoraUltimaSincronizacao(20260315, 101500);
    EXPECT_EQ(logica.dataSincronizacao, "15/03/2026");
    EXPECT_EQ(logica.horaSincronizacao, "10:15:00");
}

TEST_F(LogicaMonitoramentoTest, FalhaDaBuscaVolta) {
    Dados().DefineFalha("BuscaMonitoramentoSincronizacao", static_cast<int32_t>(0x80040700u));
    M logica;
    // Only the sign matters here: the caller learns of the failure from the status, since
    // Seleciona reports nothing itself.
    EXPECT_LT(logica.Seleciona(true, false, 77, Conexoes()), 0);
}

}  // namespace
