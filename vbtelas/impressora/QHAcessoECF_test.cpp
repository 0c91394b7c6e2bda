/*
 * Opens, updates and closes the fiscal printer access from the shared fixture, then checks the
 * records it holds, the last warning and the calls that reached the fake data back end.
 * InicializaAcesso comes first where records are expected. The failure cases switch the printer
 * off, arm a driver failure or name an unusable library before the call under test.
 */
#include "vbtelas/impressora/QHAcessoECF.h"

#include "plataforma/DriverImpressora.h"
#include "vbtelas/impressora/AcessoECFTeste.h"

namespace {

using CQHAcessoECFTest = AcessoECFTeste;

TEST_F(CQHAcessoECFTest, InicializaCarregaRegistrosEFormasDaImpressora) {
    ASSERT_TRUE(acesso->InicializaAcesso(false, true)) << Aviso();
    EXPECT_TRUE(acesso->GetAcessoInicializado());
    EXPECT_EQ(acesso->GetDadosEmissorECF()->GetPonteiroECF(), kPonteiroECF);
    EXPECT_EQ(acesso->GetDadosFilial()->GetCnpjCpf(), "12.345.678/0001-95");
    EXPECT_EQ(dados.Chamadas("LeMestreFilial"), 1);
    EXPECT_EQ(dados.UltimosNumeros("LeMestreFilial"), (std::vector<uint64_t>{kFilial, 1}));
    EXPECT_EQ(dados.UltimosNumeros("LeEmissorECFFromSerial"), (std::vector<uint64_t>{255}));
    ASSERT_EQ(acesso->GetFormasPagamentoProgramadas().size(), 1u);
    EXPECT_EQ(acesso->GetFormasPagamentoProgramadas()[0], "Dinheiro");
    EXPECT_TRUE(acesso->VerificaFormaPagamentoValida("Dinheiro"));
    // Payment form names are matched with regard to case.
    EXPECT_FALSE(acesso->VerificaFormaPagamentoValida("dinheiro"));
}

TEST_F(CQHAcessoECFTest, SomenteNumeroSerieNaoLeDadosEAindaCarregaFormas) {
    ASSERT_TRUE(acesso->InicializaAcesso(true, true)) << Aviso();
    EXPECT_EQ(acesso->GetDadosEmissorECF()->GetNumeroSerial(), kSerie);
    EXPECT_EQ(acesso->GetDadosEmissorECF()->GetPonteiroECF(), 0u);
    EXPECT_TRUE(acesso->GetDadosFilial()->GetCnpjCpf().empty());
    // With the first argument true the serial still comes from the printer, but no record is read,
    // so the ECF pointer stays 0 and the CNPJ empty.
    EXPECT_EQ(dados.TotalChamadas(), 0);
    EXPECT_EQ(acesso->GetFormasPagamentoProgramadas().size(), 1u);
}

TEST_F(CQHAcessoECFTest, RegistroECFDeOutraSerieDaAviso173) {
    CQHDadosEmissorECF outro;
    outro.SetNumeroSerial("zv2026ecf00000000001");  // same serial, other case
    // The record is filed under kSerie but carries the lower-case serial, so it is found and then
    // refused with warning 173 by a comparison that regards case.
    dados.DefineRegistroCodigo(kSerie, outro);
    EXPECT_FALSE(acesso->InicializaAcesso(false, false));
    EXPECT_EQ(Aviso(), 173u);
    EXPECT_FALSE(acesso->GetAcessoInicializado());
}

TEST_F(CQHAcessoECFTest, ImpressoraDesligadaDaOAvisoDoDriver) {
    ASSERT_TRUE(controle.Desliga());
    EXPECT_FALSE(acesso->InicializaAcesso(false, true));
    EXPECT_EQ(Aviso(), 9001u);
    EXPECT_EQ(acesso->GetConexoes()->GetUltimoErro()->GetTipoErro(), CQHDadosErro::kAviso);
}

TEST_F(CQHAcessoECFTest, BibliotecaInutilizavelDaMensagemNumeradaSemFalhar) {
    // The library name is written before outro is created, and outro, not the fixture's object,
    // has to meet it.
    ASSERT_TRUE(Registro::GravaTexto(Colmeia::Maquina, DriverImpressora::kChave,
                                     DriverImpressora::kNomeBiblioteca, "libvbdriver.so"));
    CQHAcessoECF outro;
    outro.SetBaseLocal(true);
    ASSERT_EQ(outro.Inicializa("EMP01", 1, 1), 0);
    EXPECT_FALSE(outro.InicializaAcesso(false, true));
    EXPECT_EQ(outro.GetConexoes()->GetUltimoErro()->GetCodigoErro(),
              DriverImpressora::kErroBibliotecaNaoCarregada);
    EXPECT_EQ(outro.GetDataAtualImpressora(), 0u);
}

TEST_F(CQHAcessoECFTest, FinalizaRecusadaPeloDriverMantemRegistros) {
    ASSERT_TRUE(acesso->InicializaAcesso(false, true));
    // The armed failure hits the first FinalizaAcesso below and not the second, so one test covers
    // both the refusal and the retry.
    ASSERT_TRUE(controle.FalhaNaChamada("LiberarImpressora", 1, 9001));
    EXPECT_FALSE(acesso->FinalizaAcesso());
    EXPECT_TRUE(acesso->GetAcessoInicializado());
    EXPECT_EQ(acesso->GetDadosEmissorECF()->GetPonteiroECF(), kPonteiroECF);
    EXPECT_TRUE(acesso->FinalizaAcesso());
    EXPECT_FALSE(acesso->GetAcessoInicializado());
    // The records are cleared only once the driver has released the printer; after a refusal the
    // access is still open and usable.
    EXPECT_EQ(acesso->GetDadosEmissorECF()->GetPonteiroECF(), 0u);
    EXPECT_TRUE(acesso->GetFormasPagamentoProgramadas().empty());
}

TEST_F(CQHAcessoECFTest, AtualizaInformacoesEntregaIdentificacaoDaImpressora) {
    ASSERT_TRUE(acesso->InicializaAcesso(false, false));
    // The record the back end answers the update with.
    dados.DefineRegistro(0u, *acesso->GetDadosEmissorECF());
    EXPECT_TRUE(acesso->AtualizaInformacoesEmissorECF()) << Aviso();
    EXPECT_EQ(dados.Chamadas("AtualizaEmissorECF"), 2);  // local and server base
    EXPECT_EQ(dados.inicializacoes, 2);
    // The server base comes last of the two updates, so the last access seen is not local.
    EXPECT_FALSE(dados.ultimoLocal);
}

}  // namespace
