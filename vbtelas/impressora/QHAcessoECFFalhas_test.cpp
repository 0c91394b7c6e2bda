// The stand-in's fault injection against the printer access: each case
// prepares a fault on the real software printer and names the operation that
// must refuse and the warning it must leave.

#include "vbtelas/impressora/AcessoECFTeste.h"

namespace {

// Declared ahead because CasoFalha's function pointers take the fixture by reference, while the
// fixture in turn names CasoFalha as its parameter type.
class FalhasImpressora;

// One row of the table: prepara puts the fault in place, executa runs the operation and returns
// its result, which is compared with esperado. Both are plain pointers to static members, so rows
// can be built before a fixture object exists; the running fixture is passed in.
struct CasoFalha {
    const char* nome;
    void (*prepara)(FalhasImpressora&);
    bool (*executa)(FalhasImpressora&);
    bool esperado;
    uint32_t aviso;  // 0: none looked at
};

class FalhasImpressora : public AcessoECFTeste, public ::testing::WithParamInterface<CasoFalha> {
public:
    // Preparations.
    static void Nada(FalhasImpressora&) {}
    // A failed ASSERT inside a preparation leaves that function alone: the test body still goes on
    // to run the operation.
    static void Desligada(FalhasImpressora& t) { ASSERT_TRUE(t.controle.Desliga()); }
    static void SemPapel(FalhasImpressora& t) {
        ASSERT_TRUE(t.controle.DefinePapel(ControleSimulador::Papel::SemPapel));
    }
    static void PoucoPapel(FalhasImpressora& t) {
        ASSERT_TRUE(t.controle.DefinePapel(ControleSimulador::Papel::PoucoPapel));
    }
    static void SegundoItemSemResposta(FalhasImpressora& t) {
        // The fault is set for the second call, so DoisItens gets its first item through and meets
        // 9001 on the next one.
        ASSERT_TRUE(t.controle.FalhaNaChamada("VenderItem", 2, 9001));
    }
    static void GavetaAberta(FalhasImpressora& t) {
        // Works on a copy of the emitter record and stores it back under the same serial. The case
        // sets both sides: the drawer flag in the record and the open drawer on the printer.
        CQHDadosEmissorECF emissor = *t.acesso->GetDadosEmissorECF();
        emissor.SetAbreGaveta(1);
        t.dados.DefineRegistroCodigo(kSerie, emissor);
        ASSERT_TRUE(t.controle.DefineGaveta(true));
    }
    // The printer answers with another serial; the ECF record found for it
    // is the original printer's.
    static void ImpressoraDeOutraSerie(FalhasImpressora& t) {
        t.dados.DefineRegistroCodigo("ZV2026ECF00000000002", *t.acesso->GetDadosEmissorECF());
        ASSERT_TRUE(Registro::GravaTexto(Colmeia::Maquina, ConfiguracaoDriver::kChaveSimulador,
                                         "NumeroSerie", "ZV2026ECF00000000002"));
        // Comes last, so that the access object initialises again with the other serial and its
        // record already in place.
        t.acesso->InicializaAcesso(true, false);
    }
    static void ControleDeOutraSerie(FalhasImpressora& t) {
        CQHDadosControleEmissorECF c;
        // The record is filed under the expected serial but carries another one inside, so the
        // lookup finds it and the mismatch lies in its content.
        c.SetNumeroSerial("ZV2026ECF00000000009");
        t.dados.DefineRegistroCodigo(kSerie, c);
    }
    static void ControleEmMinusculas(FalhasImpressora& t) {
        CQHDadosControleEmissorECF c;
        // Counterpart of the case above: a serial that differs in letter case must be accepted, so
        // this row expects true.
        c.SetNumeroSerial("zv2026ecf00000000001");
        t.dados.DefineRegistroCodigo(kSerie, c);
    }
    static void SerieGuardadaOutra(FalhasImpressora&) {
        // Here the other serial is in the driver's configuration, not in the control record, and
        // the warning differs too: 165 instead of 36.
        ASSERT_TRUE(ConfiguracaoDriver::GravaNumeroSerie("ZV2026ECF00000000009"));
    }
    static void GTDiferenteDaCopiaPAF(FalhasImpressora& t) {
        // CyDe takes the raw CY value, in ten-thousandths: 100 is 0.0100. The 999 left below must
        // be replaced by 655, or the case fails.
        ASSERT_TRUE(ConfiguracaoDriver::GravaPAF_GT(CyDe(100)));
        t.acesso->GetConexoes()->GetUltimoErro()->SetAviso(999, 0);  // stale message
    }

    // Operations.
    static bool AbreCupom(FalhasImpressora& t) {
        CQHDadosCupom cupom;
        bool aberto = false;
        return t.acesso->AbrirCupomFiscal(&cupom, aberto);
    }
    static bool Papel(FalhasImpressora& t) { return t.acesso->VerificaPapel(true); }
    // Sells two items and returns the second sale's result. An earlier failure returns true, which
    // the table's expected false turns into a test failure, so a broken setup cannot pass for the
    // refusal under test.
    static bool DoisItens(FalhasImpressora& t) {
        CQHDadosCupom cupom;
        bool aberto = false;
        if (!t.acesso->AbrirCupomFiscal(&cupom, aberto)) return true;  // not what is tried
        // Quantity is in thousandths and price in cents: 1.000 at 5.00, then 1.000 at 7.00.
        CQHDadosCupomItem primeiro = Item(1, 1000, 500), segundo = Item(2, 1000, 700);
        if (!t.acesso->VenderItem(&primeiro)) return true;
        bool ok = t.acesso->VenderItem(&segundo);
        // The stored status must follow the last sale even when it was refused.
        EXPECT_EQ(t.acesso->GetStatusVendaUltimoItem(), ok);
        return ok;
    }
    static bool Consistencias(FalhasImpressora& t) {
        return t.acesso->AplicarConsistenciasUtilizacao(false);
    }
    static bool ConsistenciasComGT(FalhasImpressora& t) {
        return t.acesso->AplicarConsistenciasUtilizacao(true);
    }
};

TEST_P(FalhasImpressora, OperacaoRecusaComOAvisoDaFalha) {
    // The normal sale state comes first: preparations read the emitter record from the access
    // object and then spoil one thing in it.
    PreparaVenda();
    GetParam().prepara(*this);
    EXPECT_EQ(GetParam().executa(*this), GetParam().esperado);
    if (GetParam().aviso != 0) {
        EXPECT_EQ(Aviso(), GetParam().aviso);
    }
}

using F = FalhasImpressora;
// Nada rows are the controls: they show that the same operation succeeds without a fault. The nome
// of each row becomes part of the test name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Casos, FalhasImpressora,
    ::testing::Values(
        CasoFalha{"SemFalha", F::Nada, F::AbreCupom, true, 0},
        CasoFalha{"Desligada", F::Desligada, F::AbreCupom, false, 9001},
        CasoFalha{"SemPapelNoCupom", F::SemPapel, F::AbreCupom, false, 79},
        CasoFalha{"SemPapel", F::SemPapel, F::Papel, false, 79},
        CasoFalha{"PoucoPapel", F::PoucoPapel, F::Papel, false, 392},
        CasoFalha{"SegundoItemSemResposta", F::SegundoItemSemResposta, F::DoisItens, false, 9001},
        CasoFalha{"GavetaAberta", F::GavetaAberta, F::AbreCupom, false, 195},
        CasoFalha{"ImpressoraDeOutraSerie", F::ImpressoraDeOutraSerie, F::Consistencias, false,
                  173},
        CasoFalha{"ControleDeOutraSerie", F::ControleDeOutraSerie, F::Consistencias, false, 36},
        CasoFalha{"ControleEmMinusculas", F::ControleEmMinusculas, F::Consistencias, true, 0},
        CasoFalha{"SerieGuardadaOutra", F::SerieGuardadaOutra, F::Consistencias, false, 165},
        CasoFalha{"MesmaSerie", F::Nada, F::ConsistenciasComGT, true, 0},
        CasoFalha{"GTDiferenteDaCopiaPAF", F::GTDiferenteDaCopiaPAF, F::ConsistenciasComGT, false,
                  655}),
    [](const auto& info) { return std::string(info.param.nome); });

// A printer that does not answer the subtotal: five tries 500 ms apart, all
// waited on the clock seam, never in real time.
TEST_F(AcessoECFTeste, SubTotalDesisteDepoisDeCincoTentativas) {
    PreparaVenda();
    CQHDadosCupom cupom;
    bool aberto = false;
    ASSERT_TRUE(acesso->AbrirCupomFiscal(&cupom, aberto));
    // Each call arms one failure for the next SubTotal, so five of them make five reads in a row
    // fail.
    for (uint32_t n = 1; n <= 5; ++n) ASSERT_TRUE(controle.FalhaNaChamada("SubTotal", 1, 9001));
    CY valor{};
    const uint32_t antes = relogio.Ticks();
    EXPECT_FALSE(acesso->GetSubTotal(valor));
    // The wait also follows the fifth failed try: 5 x 500 ms = 2500 ms.
    EXPECT_EQ(relogio.chamadasDorme, 5);
    EXPECT_EQ(relogio.Ticks() - antes, 2500u);

    // Four failures leave the fifth try to succeed. The wait counter runs on from the first part:
    // 5 + 4 = 9.
    for (uint32_t n = 1; n <= 4; ++n) ASSERT_TRUE(controle.FalhaNaChamada("SubTotal", 1, 9001));
    EXPECT_TRUE(acesso->GetSubTotal(valor));
    EXPECT_EQ(relogio.chamadasDorme, 9);

    // An item whose subtotal reads keep failing: the driver's message.
    for (uint32_t n = 1; n <= 5; ++n) ASSERT_TRUE(controle.FalhaNaChamada("SubTotal", 1, 9001));
    // The sale reads the subtotal too, so five failures refuse the item, and its status must be
    // false.
    CQHDadosCupomItem item = Item(1, 1000, 500);
    EXPECT_FALSE(acesso->VenderItem(&item));
    EXPECT_EQ(Aviso(), 9001u);
    EXPECT_FALSE(acesso->GetStatusVendaUltimoItem());
}

// A slow printer: the subtotal waits, but the sale goes on.
TEST_F(AcessoECFTeste, ImpressoraLentaNaoImpedeAVenda) {
    PreparaVenda();
    ASSERT_TRUE(controle.DefineAtraso("VenderItem", 3000));
    CQHDadosCupom cupom;
    bool aberto = false;
    ASSERT_TRUE(acesso->AbrirCupomFiscal(&cupom, aberto));
    const uint32_t antes = relogio.Ticks();
    CQHDadosCupomItem item = Item(1, 1000, 500);
    EXPECT_TRUE(acesso->VenderItem(&item)) << Aviso();
    // Exactly the 3000 ms of the delayed call: a subtotal retry would have added 500 ms more.
    EXPECT_EQ(relogio.Ticks() - antes, 3000u);
}

}  // namespace
