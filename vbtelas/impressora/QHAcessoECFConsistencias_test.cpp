/*
 * Exercises the date, day-opening, Z-reduction, paper, serial-number and daylight-saving rules of
 * the printer access object against a simulated printer. The tests prepare the control record, the
 * log and the printer's clock, call the access object, and compare its dates or the code left in
 * Aviso(). Dates are yyyymmdd integers and times are hhmmss without leading zeros, so 15959 is
 * 01:59:59. Order matters, because AbreDia and FechamentoDoDia act on the printer as its clock
 * stands at that moment.
 */
#include "vbtelas/impressora/AcessoECFTeste.h"

namespace {

using Datas = CQHAcessoECF::REG_QH_DATAS_ECF;

class CQHAcessoECFConsistenciasTest : public AcessoECFTeste {
protected:
    // ASSERT_TRUE needs a function returning void and leaves only this helper, so the calling test
    // carries on after a failed start.
    void Inicializa() { ASSERT_TRUE(acesso->InicializaAcesso(false, true)) << Aviso(); }
    // Forces a fresh reading by default; with false the access object may answer from the dates it
    // already holds. EXPECT is used because a function that returns a value cannot contain ASSERT.
    Datas Calcula(bool forcar = true) {
        Datas d;
        EXPECT_TRUE(acesso->DataMovimentacao(d, forcar)) << Aviso();
        return d;
    }
};

// A printer with no movement yet: the control record's day stands in.
TEST_F(CQHAcessoECFConsistenciasTest, SemMovimentoUsaODiaDoControle) {
    // Control day 1 December gives 30 November as the last Z, so the step back has to cross the
    // month. The clock, two days ahead, is reported but does not move the movement day.
    DefineControle(0, 20261201);
    RelogioImpressora(20261203, 100000);
    Inicializa();
    Datas d = Calcula();
    EXPECT_EQ(d.DataUltimaReducaoZ.GetData(), 20261130u);
    EXPECT_EQ(d.DataMovimento.GetData(), 20261201u);
    EXPECT_EQ(d.DataHoraImpressora.GetData(), 20261203u);
    EXPECT_EQ(d.DataHoraImpressora.GetHora(), 100000u);
}

// With no control day either, the last Z stays 0 and the movement falls on the 14th, the day the
// fixture starts with, as no clock is set here.
TEST_F(CQHAcessoECFConsistenciasTest, SemDiaAlgumOMovimentoEOHojeDaImpressora) {
    DefineControle(0, 0);
    Inicializa();
    Datas d = Calcula();
    EXPECT_EQ(d.DataUltimaReducaoZ.GetData(), 0u);
    EXPECT_EQ(d.DataMovimento.GetData(), 20261214u);
}

TEST_F(CQHAcessoECFConsistenciasTest, DiaReduzidoMovimentoPassaAoDiaSeguinte) {
    Inicializa();
    AbreDia();
    ASSERT_TRUE(Driver().FechamentoDoDia()) << Driver().GetCodigoUltimoErro();
    RelogioImpressora(20261215, 80000);
    Datas d = Calcula();
    EXPECT_EQ(d.DataUltimoMovimento.GetData(), 20261214u);
    EXPECT_EQ(d.DataUltimaReducaoZ.GetData(), 20261214u);
    EXPECT_EQ(d.DataMovimento.GetData(), 20261215u);
    // The reference date for the next Z follows the movement day, the 15th, and not the day
    // already reduced.
    unsigned long referente = 0;
    EXPECT_TRUE(acesso->GetDataReferenteReducaoZ(referente));
    EXPECT_EQ(referente, 20261215u);
}

// Subtracting 1 from 20261201 as a number would give 20261200, which is no date; the last Z has to
// come out as 20261130.
TEST_F(CQHAcessoECFConsistenciasTest, MovimentoNoPrimeiroDiaDoMesAposZDaVespera) {
    RelogioImpressora(20261130, 200000);
    Inicializa();
    AbreDia();
    ASSERT_TRUE(Driver().FechamentoDoDia()) << Driver().GetCodigoUltimoErro();
    // The clock moves before the second AbreDia so that this opening belongs to 1 December.
    RelogioImpressora(20261201, 90000);
    AbreDia();
    Datas d = Calcula();
    EXPECT_EQ(d.DataMovimento.GetData(), 20261201u);
    EXPECT_EQ(d.DataUltimaReducaoZ.GetData(), 20261130u);
    unsigned long referente = 0;
    EXPECT_TRUE(acesso->GetDataReferenteReducaoZ(referente));
    EXPECT_EQ(referente, 20261201u);
}

TEST_F(CQHAcessoECFConsistenciasTest, SegundaLeituraSemForcarNaoFalaComAImpressora) {
    Inicializa();
    Datas primeira = Calcula(false);
    // With the simulated printer switched off, the unforced reading can succeed only from the
    // dates kept by the first one; the forced reading below has to fail with 9001.
    ASSERT_TRUE(controle.Desliga());
    Datas segunda = Calcula(false);
    EXPECT_EQ(segunda.DataMovimento.GetData(), primeira.DataMovimento.GetData());
    EXPECT_EQ(segunda.DataHoraImpressora.GetHora(), primeira.DataHoraImpressora.GetHora());
    Datas d;
    EXPECT_FALSE(acesso->DataMovimentacao(d, true));
    EXPECT_EQ(Aviso(), 9001u);
}

// One clock position and whether the Z is overdue there. The name becomes the suffix of the test's
// name, so it must be unique and hold only letters, digits or underscores.
struct CasoAtraso {
    const char* nome;
    uint32_t data;
    uint32_t hora;
    bool atrasada;
};

class ReducaoZAtrasada : public CQHAcessoECFConsistenciasTest,
                         public ::testing::WithParamInterface<CasoAtraso> {};

// Movement day 14th, last Z on the 13th: the Z falls due at 02:00 of the
// next day.
TEST_P(ReducaoZAtrasada, VenceAsDuasDoDiaSeguinte) {
    Inicializa();
    // The day is opened while the clock is still on the 14th; moving the clock first would open a
    // later movement day and nothing would be overdue.
    AbreDia();
    RelogioImpressora(GetParam().data, GetParam().hora);
    bool abrir = false;
    bool ok = acesso->VerificaAberturaDia(abrir, nullptr);
    if (GetParam().atrasada) {
        EXPECT_FALSE(ok);
        EXPECT_EQ(Aviso(), 40u);
    } else {
        EXPECT_TRUE(ok) << Aviso();
    }
    bool pendente = false;
    // Calculated after the clock has moved, so that d carries the case's date and time. With false
    // only an overdue Z is pending; with true an open movement is enough, even at 23:59:59 of the
    // same day.
    Datas d = Calcula();
    ASSERT_TRUE(acesso->VerificaRDZPendente(pendente, false, &d));
    EXPECT_EQ(pendente, GetParam().atrasada);
    ASSERT_TRUE(acesso->VerificaRDZPendente(pendente, true, &d));
    EXPECT_TRUE(pendente);
}

// The cases sit on both sides of the limit: 01:59:59 is in time and 02:00:00 is late. The last
// one, 00:10:00 two days on, shows that the hour alone does not decide.
INSTANTIATE_TEST_SUITE_P(Casos, ReducaoZAtrasada,
                         ::testing::Values(CasoAtraso{"MesmoDia", 20261214, 235959, false},
                                           CasoAtraso{"UmaEMeia", 20261215, 15959, false},
                                           CasoAtraso{"Duas", 20261215, 20000, true},
                                           CasoAtraso{"DoisDias", 20261216, 1000, true}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(CQHAcessoECFConsistenciasTest, SemMovimentoNadaPendenteEmNenhumSentido) {
    Inicializa();
    Datas d = Calcula();
    // Starts as true so that the test passes only if the call really writes false; the same is
    // done before the second call.
    bool pendente = true;
    ASSERT_TRUE(acesso->VerificaRDZPendente(pendente, true, &d));
    EXPECT_FALSE(pendente);
    pendente = true;
    ASSERT_TRUE(acesso->VerificaRDZPendente(pendente, false, &d));
    EXPECT_FALSE(pendente);
}

TEST_F(CQHAcessoECFConsistenciasTest, DiaAbertoPeloRegistroDeAbertura) {
    Inicializa();
    AbreDia();
    // An open day on the printer is not enough: abrir stays true until the log holds an opening
    // record for the 14th.
    bool abrir = false;
    ASSERT_TRUE(acesso->VerificaAberturaDia(abrir, nullptr)) << Aviso();
    EXPECT_TRUE(abrir);
    DefineLog(1, 1, 20261214);
    ASSERT_TRUE(acesso->VerificaAberturaDia(abrir, nullptr)) << Aviso();
    EXPECT_FALSE(abrir);
    // A failed log search must be refused with 39 and not be read as an opening that is merely
    // absent.
    dados.DefineFalha("BuscaLogCOO", -2147221504L);
    EXPECT_FALSE(acesso->VerificaAberturaDia(abrir, nullptr));
    EXPECT_EQ(Aviso(), 39u);
}

TEST_F(CQHAcessoECFConsistenciasTest, DiaJaReduzidoRecusaAberturaEDocumentoNaoFiscal) {
    Inicializa();
    AbreDia();
    ASSERT_TRUE(Driver().FechamentoDoDia());
    // The movement day equal to the last Z: the printer's date is that day.
    DefineControle(0, 20261214);
    bool abrir = false;
    EXPECT_FALSE(acesso->VerificaAberturaDia(abrir, nullptr));
    EXPECT_EQ(Aviso(), 45u);
    EXPECT_FALSE(acesso->PodeEmitirDocumentoNaoFiscal());
    EXPECT_EQ(Aviso(), 45u);
}

// The argument picks the direction: true demands that the day is not opened yet (47 otherwise),
// false demands that it is (46 otherwise).
TEST_F(CQHAcessoECFConsistenciasTest, AberturaDoDiaNosDoisSentidos) {
    Inicializa();
    ASSERT_EQ(acesso->ValidaNumeroSeriePAF(kSerie), 1);
    EXPECT_TRUE(acesso->AplicarConsistenciaAberturaDia(true)) << Aviso();
    EXPECT_FALSE(acesso->AplicarConsistenciaAberturaDia(false));
    EXPECT_EQ(Aviso(), 46u);
    AbreDia();
    DefineLog(1, 1, 20261214);
    EXPECT_FALSE(acesso->AplicarConsistenciaAberturaDia(true));
    EXPECT_EQ(Aviso(), 47u);
    EXPECT_TRUE(acesso->AplicarConsistenciaAberturaDia(false)) << Aviso();
}

TEST_F(CQHAcessoECFConsistenciasTest, ReducaoZSoComDiaAbertoESemCupom) {
    Inicializa();
    ASSERT_EQ(acesso->ValidaNumeroSeriePAF(kSerie), 1);
    EXPECT_FALSE(acesso->AplicaConsistenciaReducaoZ());
    EXPECT_EQ(Aviso(), 45u);
    // The refusal above worked with the day still closed; without the new start below, the second
    // check could still judge by those dates.
    AbreDia();
    DefineLog(1, 1, 20261214);
    acesso->InicializaAcesso(false, true);  // empties the date cache
    EXPECT_TRUE(acesso->AplicaConsistenciaReducaoZ()) << Aviso();
}

// Low paper is refused, with 392, only when the argument is true; missing paper is refused with 79
// even when it is false.
TEST_F(CQHAcessoECFConsistenciasTest, PapelAcabandoSoRecusaQuandoPedido) {
    Inicializa();
    EXPECT_TRUE(acesso->VerificaPapel(true));
    ASSERT_TRUE(controle.DefinePapel(ControleSimulador::Papel::PoucoPapel));
    EXPECT_TRUE(acesso->VerificaPapel(false));
    EXPECT_FALSE(acesso->VerificaPapel(true));
    EXPECT_EQ(Aviso(), 392u);
    ASSERT_TRUE(controle.DefinePapel(ControleSimulador::Papel::SemPapel));
    EXPECT_FALSE(acesso->VerificaPapel(false));
    EXPECT_EQ(Aviso(), 79u);
}

TEST_F(CQHAcessoECFConsistenciasTest, SeriePAFCriadaNaPrimeiraPartidaDepoisSoComparada) {
    ASSERT_TRUE(acesso->InicializaAcesso(true, true));
    EXPECT_FALSE(Driver().ExisteRegistryPAF_NumeroSerie());
    // A serial that does not match gives 0 and must leave the registry without a copy; only the
    // matching one creates the serial and the total, which starts at 0.
    EXPECT_EQ(acesso->ValidaNumeroSeriePAF("OUTRA"), 0);
    EXPECT_FALSE(Driver().ExisteRegistryPAF_NumeroSerie());

    EXPECT_EQ(acesso->ValidaNumeroSeriePAF(kSerie), 1);
    EXPECT_TRUE(ConfiguracaoDriver::PAF_NumeroSerie().has_value());
    ASSERT_TRUE(ConfiguracaoDriver::PAF_GT().has_value());
    EXPECT_EQ(ConfiguracaoDriver::PAF_GT()->int64, 0);
    EXPECT_EQ(acesso->ValidaTotalizadorGeralPAF(), 1);

    // Later starts only compare: a changed copy is not written over.
    ASSERT_TRUE(ConfiguracaoDriver::GravaPAF_GT(CyDe(990000)));
    ASSERT_TRUE(ConfiguracaoDriver::GravaNumeroSerie("OUTRA"));
    EXPECT_EQ(acesso->ValidaNumeroSeriePAF(kSerie), 1);
    EXPECT_EQ(ConfiguracaoDriver::PAF_GT()->int64, 990000);
    EXPECT_EQ(*ConfiguracaoDriver::NumeroSerie(), "OUTRA");
    // Without a total the stored 99.00 (990000 in CURRENCY's four decimals) is compared with the
    // printer's 0 and differs; a total passed in is compared instead, and matches.
    CY gt{};
    EXPECT_EQ(acesso->ValidaTotalizadorGeralPAF(&gt), 0);
    EXPECT_EQ(gt.int64, 0);
    EXPECT_EQ(acesso->ValidaTotalizadorGeralPAF(CyDe(990000)), 1);
}

// Daylight saving from 1 November 2026 to 28 February 2027, adopted in both the master and the
// branch record. The records are stored before Inicializa so that the start finds them.
class HorarioVerao : public CQHAcessoECFConsistenciasTest {
protected:
    void SetUp() override {
        CQHAcessoECFConsistenciasTest::SetUp();
        CQHDadosMestre mestre;
        mestre.SetAdereHorarioVerao(1);
        mestre.SetDataInicioHorarioVerao(20261101);
        mestre.SetDataTerminoHorarioVerao(20270228);
        dados.DefineRegistro(0u, mestre);
        CQHDadosMestreFilial mestreFilial;
        mestreFilial.SetAdereHorarioVerao(1);
        dados.DefineRegistro(kFilial, mestreFilial);
        Inicializa();
    }
};

TEST_F(HorarioVerao, SairSoUmaHoraDepoisDaReducaoDoMesmoDia) {
    EXPECT_TRUE(acesso->PermiteFazerControleHorarioVerao());  // mode off
    ASSERT_TRUE(acesso->EfetuaControleHorarioVerao(false)) << Driver().GetCodigoUltimoErro();
    REG_VBDRIVER_STATUS_IMPRESSORA status{};
    ASSERT_TRUE(Driver().VerificaEstadoImpressora(status));
    // Without the mode really on, the refusal expected below could not occur, since leaving is
    // always allowed with it off.
    ASSERT_TRUE(status.HorarioVerao);
    RelogioImpressora(20261214, 100000);
    ASSERT_TRUE(Driver().FechamentoDoDia()) << Driver().GetCodigoUltimoErro();
    // Leaving the mode sets the clock back an hour: at 10:59 it would return to 09:59, before the
    // Z made at 10:00. From 11:00, or on the next day even at 00:30, that no longer happens.
    RelogioImpressora(20261214, 105900);
    EXPECT_FALSE(acesso->PermiteFazerControleHorarioVerao());
    RelogioImpressora(20261214, 110000);
    EXPECT_TRUE(acesso->PermiteFazerControleHorarioVerao());
    RelogioImpressora(20261215, 3000);
    EXPECT_TRUE(acesso->PermiteFazerControleHorarioVerao());
}

TEST_F(HorarioVerao, ForaDoPeriodoSaiSoQuandoPermitido) {
    ASSERT_TRUE(acesso->EfetuaControleHorarioVerao(false));
    // The day after the period ends. With false the call still succeeds but leaves the mode on;
    // only true lets it switch off.
    RelogioImpressora(20270301, 100000);
    REG_VBDRIVER_STATUS_IMPRESSORA status{};
    ASSERT_TRUE(acesso->EfetuaControleHorarioVerao(false));
    ASSERT_TRUE(Driver().VerificaEstadoImpressora(status));
    EXPECT_TRUE(status.HorarioVerao);
    ASSERT_TRUE(acesso->EfetuaControleHorarioVerao(true)) << Driver().GetCodigoUltimoErro();
    ASSERT_TRUE(Driver().VerificaEstadoImpressora(status));
    EXPECT_FALSE(status.HorarioVerao);
}

}  // namespace
