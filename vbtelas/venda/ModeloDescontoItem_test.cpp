/*
 * Exercises the item discount dialog against a real engine with fixture data, from the settings
 * that shape its opening to the discount stored in the coupon. The tests write their settings
 * records before or after starting the engine, sell items, open the dialog on a fake window and
 * then look at the coupon, the current window and the errors shown. They cover both modes, the
 * grid's filters, an empty coupon, a refusal by the engine and unreadable settings.
 */
#include "vbtelas/venda/ModeloDescontoItem.h"

#include <gtest/gtest.h>

#include "vbnucleo/registros/QHDadosMestre.h"
#include "vbnucleo/registros/QHDadosMestreFilial.h"
#include "vbnucleo/registros/QHDadosUsuarioPermissao.h"
#include "vbtelas/venda/PainelVendaTeste.h"

namespace {

using C = CQHControleEmissaoCupomFiscal;
using M = ModeloDescontoItem;

class ModeloDescontoItemTest : public PainelVendaTeste {
protected:
    void PermiteServico(bool permite) {
        CQHDadosMestreFilial filial;
        filial.SetUtilizaDescontoDiferenciado(1);
        filial.SetPermiteDescontoItemServico(permite ? 1 : 0);
        dados.DefineRegistro(kFilial, filial);
    }
    // The general settings are stored under key 0, whereas PermiteServico stores a branch record
    // under kFilial.
    void SugerePorcentagem(uint8_t sugere) {
        mestre.SetSugerirDescontoPorcentagem(sugere);
        dados.DefineRegistro(0u, mestre);
    }
};

TEST_F(ModeloDescontoItemTest, ModosDescontoEValorUnitario) {
    SugerePorcentagem(1);
    Inicia();
    Vende(1);
    M d(*motor);
    d.Abre(Janela());
    EXPECT_EQ(motor->GetOperacaoExecutada(), C::OperacaoSelecaoItem);
    EXPECT_EQ(d.GetModo(), M::Modo::Desconto);
    EXPECT_STREQ(d.GetRotuloValor(), "Desconto:");
    EXPECT_TRUE(d.GetPercentual());
    EXPECT_TRUE(d.PercentualHabilitado());

    // A value is typed first so that the zero checked below shows that the mode change discarded
    // it.
    d.SetValor(CyDe(50000));
    d.EntraModoValorUnitario();
    EXPECT_STREQ(d.GetRotuloValor(), "Vlr. Unit:");
    EXPECT_FALSE(d.GetPercentual());
    EXPECT_FALSE(d.PercentualHabilitado());
    EXPECT_EQ(d.GetValor().int64, 0);
    // Command 43 does nothing in unit-value mode.
    d.AlternaTipoDesconto();
    EXPECT_FALSE(d.GetPercentual());
    // SetPercentual combines the request with the enabled flag, so asking for true still gives
    // false here.
    d.SetPercentual(true);
    EXPECT_FALSE(d.GetPercentual());

    d.SetValor(CyDe(50000));
    d.EntraModoDesconto();
    EXPECT_TRUE(d.GetPercentual());
    EXPECT_EQ(d.GetValor().int64, 0);
    d.AlternaTipoDesconto();
    EXPECT_FALSE(d.GetPercentual());
    d.AlternaTipoDesconto();
    EXPECT_TRUE(d.GetPercentual());
}

TEST_F(ModeloDescontoItemTest, SemSugestaoPorcentagemComecaDesmarcado) {
    SugerePorcentagem(0);
    Inicia();
    M d(*motor);
    d.Abre(Janela());
    EXPECT_FALSE(d.GetPercentual());
}

TEST_F(ModeloDescontoItemTest, ItensJaDescontadosEServicosConformeAsRegras) {
    for (bool servicos : {false, true}) {
        PermiteServico(servicos);
        Inicia();
        Vende(2);
        VendeServico();
        // Items 1 and 2 are products and item 3 is a service. Discounting item 1 by 0,10 removes
        // it from the grid, which leaves item 2, plus item 3 when services are allowed.
        ASSERT_TRUE(motor->EfetuarAcrescimoDescontoItemCupomFiscal(1, 0, 0, CyDe(1000)))
            << Aviso();
        M d(*motor);
        d.Abre(Janela());
        std::vector<uint32_t> numeros;
        for (int l = 0; l < d.Grade().GetQuantidadeLinhas(); ++l)
            numeros.push_back(d.Grade().NumeroItem(l));
        EXPECT_EQ(numeros, servicos ? (std::vector<uint32_t>{2, 3}) : (std::vector<uint32_t>{2}));
        EXPECT_EQ(d.GetNumeroItem(), 2u);
        // Each pass needs a coupon numbered from 1 again, so this one is cancelled and the engine
        // dropped before the next Inicia.
        ASSERT_TRUE(motor->CancelarCupomFiscal()) << Aviso();
        motor.reset();
    }
}

TEST_F(ModeloDescontoItemTest, SemItensOkNaoFazNada) {
    Inicia();
    M d(*motor);
    d.Abre(Janela());
    EXPECT_FALSE(d.OkHabilitado());
    EXPECT_FALSE(d.Confirma());
    // Confirma returns before it reaches the engine, so there is no error to show and the window
    // stays current.
    EXPECT_TRUE(tela.erros.empty());
    EXPECT_EQ(motor->GetWndAtual(), Janela());
}

TEST_F(ModeloDescontoItemTest, DescontoEValorUnitarioChegamAoMotor) {
    SugerePorcentagem(0);
    Inicia();
    Vende(2);
    // A known starting value lets the later check show that confirming did not send the user to
    // the control panel, as Cancela does.
    motor->SetProximaAtividade(C::AtividadeNenhuma);
    M d(*motor);
    d.Abre(Janela());
    d.SetValor(CyDe(1000));  // 0,10
    ASSERT_TRUE(d.Confirma()) << Aviso();
    EXPECT_EQ(Cupom().GetRefItem(0).GetVlrDescontoUnitario().int64, 1000);
    EXPECT_EQ(motor->GetProximaAtividade(), C::AtividadeNenhuma);
    EXPECT_EQ(motor->GetWndAtual(), nullptr);

    M v(*motor);
    v.Abre(Janela());
    EXPECT_EQ(v.GetNumeroItem(), 2u);  // the discounted item is not offered
    v.EntraModoValorUnitario();
    v.SetValor(CyDe(15000));  // new unit value 1,50
    const int64_t unitario = Cupom().GetRefItem(1).GetVlrUnitario().int64;
    ASSERT_TRUE(v.Confirma()) << Aviso();
    // The engine stores a new unit value as a discount per unit: for a price of 1,99 that is 19900
    // - 15000 = 4900, or 0,49.
    EXPECT_EQ(Cupom().GetRefItem(1).GetVlrDescontoUnitario().int64, unitario - 15000);
}

TEST_F(ModeloDescontoItemTest, RecusaDoMotorMostraOErroEFicaAberto) {
    Inicia();
    Vende(1);
    M d(*motor);
    d.Abre(Janela());
    d.SetValor(CyDe(1000000));  // 100,00 over a 1,99 item
    EXPECT_FALSE(d.Confirma());
    EXPECT_EQ(tela.erros.size(), 1u);
    // The typed value must survive the refusal so that the user can correct it.
    EXPECT_EQ(d.GetValor().int64, 1000000);
    EXPECT_EQ(motor->GetWndAtual(), Janela());
    d.Cancela();
    EXPECT_EQ(motor->GetProximaAtividade(), C::AtividadePainelControle);
    EXPECT_EQ(motor->GetWndAtual(), nullptr);
}

TEST_F(ModeloDescontoItemTest, ConfiguracoesIlegiveisSaoErroFatal) {
    Inicia();
    M d(*motor);
    motor->GetConexoes()->LimparBuffer();
    // The negative result makes EntraModoDesconto report a fatal error, which in these tests
    // arrives as a SaidaDoProcesso exception instead of ending the process.
    dados.DefineFalha("LeMestre", -5);
    try {
        d.Abre(Janela());
        FAIL() << "no fatal report";
    } catch (const SaidaDoProcesso& s) {
        EXPECT_EQ(s.codigo, 3);
    }
    ASSERT_EQ(apresentador.fatais.size(), 1u);
    EXPECT_NE(apresentador.fatais[0].texto.find("386910"), std::string::npos);
}

}  // namespace
