/*
 * Checks the control log records that the access object hands to the data layer. Each test
 * initialises the access object, sets up the software printer or the scripted data layer, runs one
 * log operation and then inspects the last records written or the warning left. The cases cover
 * records read from the printer, records copied from the last one, the GT kept for a refused Z,
 * and failures of the data layer. Initialisation has to come before any log call.
 */
#include "vbtelas/impressora/AcessoECFTeste.h"

namespace {

using CQHAcessoECFLogTest = AcessoECFTeste;

TEST_F(CQHAcessoECFLogTest, RegistroLevaContadoresDaImpressoraLogoAposOPasso) {
    ASSERT_TRUE(acesso->InicializaAcesso(false, true));
    AbreDia();
    // A fixed clock makes the record's date and time exact values to compare with.
    RelogioImpressora(20261214, 101500);
    ASSERT_TRUE(acesso->GravaLogOperacao(2)) << Aviso();
    const auto& gravados = dados.Gravados<CQHDadosControleEmissorECF>();
    ASSERT_EQ(gravados.size(), 1u);
    const CQHDadosControleEmissorECF& r = gravados.back();
    // Read after the record was written: the values match because logging does not advance the
    // printer's counters.
    unsigned long coo = 0, gnf = 0, cro = 0;
    ASSERT_TRUE(Driver().NumeroOrdemOperacao(coo));
    ASSERT_TRUE(Driver().NumeroOperacoesNaoFiscais(gnf));
    ASSERT_TRUE(Driver().NumeroIntervencoesTecnicas(cro));
    EXPECT_EQ(r.GetTipoOperacao(), 2);
    EXPECT_EQ(r.GetNumeroCOO(), coo);
    EXPECT_EQ(r.GetNumeroGNF(), gnf);
    EXPECT_EQ(r.GetNumeroCRO(), cro);
    EXPECT_EQ(r.GetPonteiroECF(), kPonteiroECF);
    EXPECT_EQ(r.GetNumeroSerial(), kSerie);
    EXPECT_EQ(r.GetDataMovimentacao(), 20261214u);
    EXPECT_EQ(r.GetDataRegistro(), 20261214u);
    EXPECT_EQ(r.GetHoraRegistro(), 101500u);
    EXPECT_EQ(r.GetOrigemBaseCentral(), 0);
}

TEST_F(CQHAcessoECFLogTest, ReducaoRecusadaComGTZeroLevaOGTAnterior) {
    ASSERT_TRUE(acesso->InicializaAcesso(false, true));
    CQHDadosControleEmissorECF anterior;
    anterior.SetNumeroSerial(kSerie);
    anterior.SetGrandeTotal(CyDe(12345600));
    dados.DefineRegistroCodigo(kSerie, anterior);
    // Both records meet a printer whose GT is 0. Operation 14 takes 12345600 (1234.56) from the
    // last record; operation 13 keeps the 0.
    ASSERT_TRUE(acesso->GravaLogOperacao(14)) << Aviso();
    ASSERT_TRUE(acesso->GravaLogOperacao(13)) << Aviso();
    const auto& gravados = dados.Gravados<CQHDadosControleEmissorECF>();
    ASSERT_EQ(gravados.size(), 2u);
    EXPECT_EQ(gravados[0].GetGrandeTotal().int64, 12345600);
    EXPECT_EQ(gravados[1].GetGrandeTotal().int64, 0);
    // Operation 13 refreshes the PAF copy of the GT; 14 does not.
    EXPECT_TRUE(Driver().ComparaRegistryPAF_GT(CyDe(0)));
}

TEST_F(CQHAcessoECFLogTest, CopiaNaoFalaComAImpressora) {
    ASSERT_TRUE(acesso->InicializaAcesso(false, true));
    CQHDadosControleEmissorECF anterior;
    anterior.SetNumeroSerial(kSerie);
    anterior.SetTipoOperacao(11);
    anterior.SetNumeroCOO(41);
    anterior.SetDataRegistro(20261213);
    anterior.SetHoraRegistro(175959);
    anterior.SetGrandeTotal(CyDe(5000000));
    dados.DefineRegistroCodigo(kSerie, anterior);
    // Switched off before the copy, so a counter read from the printer would make it fail; the
    // last check confirms that it was still off.
    ASSERT_TRUE(controle.Desliga());
    ASSERT_TRUE(acesso->CopiaLogOperacao(21)) << Aviso();
    const CQHDadosControleEmissorECF& r = dados.Gravados<CQHDadosControleEmissorECF>().back();
    EXPECT_EQ(r.GetTipoOperacao(), 21);
    EXPECT_EQ(r.GetNumeroCOO(), 41u);
    EXPECT_EQ(r.GetDataRegistro(), 20261213u);
    EXPECT_EQ(r.GetHoraRegistro(), 175959u);
    EXPECT_FALSE(Driver().VerificarImpressoraLigada());
}

TEST_F(CQHAcessoECFLogTest, NaBaseDoServidorOrigemCentral) {
    // A separate access object, because the fixture's own works on the local base. The base is
    // chosen before Inicializa.
    CQHAcessoECF remoto;
    remoto.SetBaseLocal(false);
    ASSERT_EQ(remoto.Inicializa("EMP01", 1, 1), 0);
    ASSERT_TRUE(remoto.InicializaAcesso(false, true));
    ASSERT_TRUE(remoto.GravaLogOperacao(5));
    EXPECT_EQ(dados.Gravados<CQHDadosControleEmissorECF>().back().GetOrigemBaseCentral(), 1);
}

TEST_F(CQHAcessoECFLogTest, FalhasDeLeituraEGravacaoDoControle) {
    ASSERT_TRUE(acesso->InicializaAcesso(false, true));
    // The facade signals failure by a negative result, which is what the log code tests for.
    dados.DefineFalha("GravaControleECF", -2147221504L);
    EXPECT_FALSE(acesso->GravaLogOperacao(2));
    EXPECT_EQ(Aviso(), 38u);
    // Drops the write fault, so that the second half meets the read fault alone.
    dados.LimpaRoteiro();
    dados.DefineFalha("LeControleECF", -2147221504L);
    EXPECT_FALSE(acesso->CopiaLogOperacao(21));
    EXPECT_EQ(Aviso(), 39u);
}

TEST_F(CQHAcessoECFLogTest, UltimaOperacaoNuncaGravadaDeixaORegistro) {
    ASSERT_TRUE(acesso->InicializaAcesso(false, true));
    CQHDadosControleEmissorECF r;
    // 77 is a marker: it must survive an empty lookup and be overwritten once a record exists.
    r.SetNumeroCOO(77);
    EXPECT_TRUE(acesso->GetDadosUltimaOperacao(34, &r));
    EXPECT_EQ(r.GetNumeroCOO(), 77u);
    DefineLog(1, 34, 20261214);
    EXPECT_TRUE(acesso->GetDadosUltimaOperacao(34, &r));
    // The logged record has no COO set, so 0 in place of 77 shows that it was copied over.
    EXPECT_EQ(r.GetNumeroCOO(), 0u);
    EXPECT_EQ(r.GetTipoOperacao(), 34);
}

}  // namespace
