// A day on the software printer through the access object: the day opened,
// a coupon with a discounted item, a cancelled item and two payment forms,
// then a cancelled coupon. The control-log records the facade received must
// carry the printer's counters and totals, and the tape must show them.
// (Over the test back end; the same day over the local back end comes with
// it.)

#include <cstdio>

#include "vbtelas/impressora/AcessoECFTeste.h"

namespace {

struct Contadores {
    unsigned long coo = 0, ccf = 0, gnf = 0;
    CY gt{}, vendaBruta{};
};

class CQHAcessoECFFimAFimTest : public AcessoECFTeste {
protected:
    Contadores Le() {
        Contadores c;
        EXPECT_TRUE(Driver().NumeroOrdemOperacao(c.coo));
        EXPECT_TRUE(Driver().NumeroCupomFiscal(c.ccf));
        EXPECT_TRUE(Driver().NumeroOperacoesNaoFiscais(c.gnf));
        EXPECT_TRUE(Driver().GrandeTotal(c.gt));
        EXPECT_TRUE(Driver().VendaBruta(c.vendaBruta));
        return c;
    }
    // The data layer's view after each step: the last record is the control
    // record, every record is in the COO log.
    void EspelhaControle() {
        const auto& gravados = dados.Gravados<CQHDadosControleEmissorECF>();
        for (size_t i = 0; i < gravados.size(); ++i) {
            dados.DefineRegistro(static_cast<uint32_t>(i + 1), gravados[i]);
        }
        SegueControle();
    }
    void Confere(const CQHDadosControleEmissorECF& r, uint16_t operacao, const Contadores& c) {
        SCOPED_TRACE(operacao);
        EXPECT_EQ(r.GetTipoOperacao(), operacao);
        EXPECT_EQ(r.GetNumeroCOO(), c.coo);
        EXPECT_EQ(r.GetNumeroCCF(), c.ccf);
        EXPECT_EQ(r.GetNumeroGNF(), c.gnf);
        EXPECT_EQ(r.GetGrandeTotal().int64, c.gt.int64);
        EXPECT_EQ(r.GetVendaBrutaAtual().int64, c.vendaBruta.int64);
        EXPECT_EQ(r.GetDataMovimentacao(), 20261214u);
        EXPECT_EQ(r.GetNumeroSerial(), kSerie);
        char coo[16];
        std::snprintf(coo, sizeof coo, "COO:%06lu", c.coo);
        EXPECT_NE(Bobina().find(coo), std::string::npos) << coo;
    }
};

TEST_F(CQHAcessoECFFimAFimTest, ControleAcompanhaContadoresEBobina) {
    PreparaVenda();
    dados.RemoveRegistros<CQHDadosControleEmissorECF>();
    DefineControle(0, 20261213);
    // The day: already opened on the printer by PreparaVenda; its log record.
    ASSERT_TRUE(acesso->GravaLogOperacao(1)) << Aviso();
    Contadores abertura = Le();
    EspelhaControle();

    // Coupon 1.
    RelogioImpressora(20261214, 100000);
    CQHDadosCupom cupom;
    cupom.SetVlrTotalAPagar(CyDe(270000));
    bool aberto = false;
    ASSERT_TRUE(acesso->AbrirCupomFiscal(&cupom, aberto)) << Aviso();
    Contadores aberturaCupom = Le();
    EspelhaControle();
    CQHDadosCupomItem arroz = Item(1, 2000, 1500, 300);  // 30.00 less 3.00
    ASSERT_TRUE(acesso->VenderItem(&arroz)) << Aviso();
    ASSERT_TRUE(acesso->EfetuaAcrescimoDescontoItem(&arroz)) << Aviso();
    CQHDadosCupomItem feijao = Item(2, 1000, 800);
    ASSERT_TRUE(acesso->VenderItem(&feijao)) << Aviso();
    ASSERT_TRUE(acesso->CancelarItemCupomFiscal(2)) << Aviso();
    cupom.AdicionaItem(arroz);
    Paga(cupom, {{2, 1700, true}, {1, 1000, false}});
    ASSERT_TRUE(acesso->FinalizaVenda(&cupom)) << Aviso();
    Contadores fechamento = Le();
    EspelhaControle();
    EXPECT_EQ(fechamento.ccf, aberturaCupom.ccf);
    EXPECT_EQ(fechamento.gt.int64 - aberturaCupom.gt.int64, 380000);  // 30.00 + 8.00 gross

    // Coupon 2, cancelled.
    CQHDadosCupom segundo;
    ASSERT_TRUE(acesso->AbrirCupomFiscal(&segundo, aberto)) << Aviso();
    Contadores aberturaSegundo = Le();
    EspelhaControle();
    CQHDadosCupomItem leite = Item(1, 1000, 450);
    ASSERT_TRUE(acesso->VenderItem(&leite)) << Aviso();
    ASSERT_TRUE(acesso->CancelarCupomFiscal(&segundo)) << Aviso();
    Contadores cancelamento = Le();

    const auto& r = dados.Gravados<CQHDadosControleEmissorECF>();
    ASSERT_EQ(r.size(), 5u);
    Confere(r[0], 1, abertura);
    Confere(r[1], 5, aberturaCupom);
    Confere(r[2], 11, fechamento);
    Confere(r[3], 5, aberturaSegundo);
    Confere(r[4], 7, cancelamento);
    EXPECT_EQ(aberturaSegundo.ccf, aberturaCupom.ccf + 1);
    EXPECT_EQ(r[4].GetHoraRegistro(), 100000u);

    // The PAF copy follows the last GT and the printer is still usable.
    EXPECT_EQ(acesso->ValidaTotalizadorGeralPAF(), 1);
    EXPECT_TRUE(acesso->AplicarConsistenciasUtilizacao(true)) << Aviso();
    std::string bobina = Bobina();
    EXPECT_NE(bobina.find("CUPOM FISCAL CANCELADO"), std::string::npos);
    EXPECT_LT(bobina.find("Dinheiro"), bobina.rfind("Cartao"));
}

}  // namespace
