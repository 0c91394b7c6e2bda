/*
 * Checks the control panel against a real engine and coupon: which controls each coupon state
 * enables, and what a choice or a cancel leaves in the engine. Every test builds its own panel
 * over the shared window, opens it, and then reads the flags, the next activity and the current
 * window. The coupon must be set up before Abre, since the flags are computed there.
 */
#include "vbtelas/venda/ModeloPainelControle.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "vbnucleo/registros/QHDadosMestreFilial.h"
#include "vbtelas/kit/FabricaTelas.h"
#include "vbtelas/venda/PainelVendaTeste.h"

namespace {

using C = CQHControleEmissaoCupomFiscal;
using M = ModeloPainelControle;

// Starts with both PV and DAV permitted, so those buttons depend on the coupon alone unless a test
// changes the branch.
class ModeloPainelControleTest : public PainelVendaTeste {
protected:
    void SetUp() override {
        PainelVendaTeste::SetUp();
        Inicia();
        // The branch record is reached through the engine, so Inicia has to come first.
        Filial().SetConfiguracaoPAF_EmitePV(1);
        Filial().SetConfiguracaoPAF_EmiteDAV(1);
    }
    CQHDadosMestreFilial& Filial() { return *motor->GetDadosMestreFilial(); }
    // Gathers the enabled ids into a set, so a row compares the whole panel at once and an extra
    // enabled button fails as surely as a missing one.
    std::set<int> Habilitados(const M& painel) {
        std::set<int> h;
        for (const auto& b : M::Botoes())
            if (painel.Habilitado(b.controle)) h.insert(b.controle);
        if (painel.Habilitado(M::IDC_CANCELAR)) h.insert(M::IDC_CANCELAR);
        return h;
    }
};

// Each row changes the facts that drive the enabling: COO 55 or the printer's flag alone opens the
// coupon, key 99 marks a PV/DAV, and the last row uses 2 and 0 to show that only 1 grants a
// permission.
TEST_F(ModeloPainelControleTest, TabelaDeHabilitacao) {
    struct Caso {
        const char* nome;
        uint32_t coo;
        uint8_t abertoNaImpressora;
        int64_t recebido;
        uint64_t pvdav;
        uint8_t concluido;
        uint8_t emitePV;
        uint8_t emiteDAV;
        std::set<int> habilitados;
    };
    const Caso casos[] = {
        {"sem cupom", 0, 0, 0, 0, 0, 1, 1,
         {M::IDC_BTN_PARAMETROS, M::IDC_BTN_CPF_CNPJ, M::IDC_BTN_CANCELA_CUPOM, M::IDC_BTN_PRE_VENDA,
          M::IDC_BTN_DAV, M::IDC_BTN_IMPRESSAO_DAV, M::IDC_BTN_ADMINISTRATIVO, M::IDC_CANCELAR}},
        {"cupom com itens", 55, 0, 0, 0, 0, 1, 1,
         {M::IDC_BTN_PARAMETROS, M::IDC_BTN_CANCELA_CUPOM, M::IDC_BTN_CANCELAR_ITEM,
          M::IDC_BTN_DESCONTO_ITEM, M::IDC_BTN_FINALIZA_VENDA, M::IDC_CANCELAR}},
        {"pagamento recebido", 55, 0, 10000, 0, 0, 1, 1,
         {M::IDC_BTN_PARAMETROS, M::IDC_BTN_CANCELA_CUPOM, M::IDC_BTN_FINALIZA_VENDA}},
        {"PV/DAV pendente", 55, 0, 0, 99, 0, 1, 1,
         {M::IDC_BTN_PARAMETROS, M::IDC_BTN_CANCELA_CUPOM}},
        {"PV/DAV concluido", 55, 0, 0, 99, 1, 1, 1,
         {M::IDC_BTN_PARAMETROS, M::IDC_BTN_CANCELA_CUPOM, M::IDC_BTN_FINALIZA_VENDA}},
        {"aberto sem COO", 0, 1, 0, 0, 0, 1, 1,
         {M::IDC_BTN_PARAMETROS, M::IDC_BTN_CANCELA_CUPOM, M::IDC_BTN_CANCELAR_ITEM,
          M::IDC_BTN_DESCONTO_ITEM, M::IDC_BTN_FINALIZA_VENDA, M::IDC_CANCELAR}},
        {"filial sem PV nem DAV", 0, 0, 0, 0, 0, 2, 0,
         {M::IDC_BTN_PARAMETROS, M::IDC_BTN_CPF_CNPJ, M::IDC_BTN_CANCELA_CUPOM,
          M::IDC_BTN_IMPRESSAO_DAV, M::IDC_BTN_ADMINISTRATIVO, M::IDC_CANCELAR}},
    };
    for (const Caso& c : casos) {
        // One engine serves all the rows, so the coupon is cleared and every field behind the
        // facts is written again.
        Cupom().Limpar();
        Cupom().SetNumeroCOO(c.coo);
        Cupom().SetCupomFiscalAberto(c.abertoNaImpressora);
        Cupom().SetVlrTotalRecebido(CyDe(c.recebido));
        Cupom().SetChaveCompostaPVDAV(c.pvdav);
        Cupom().SetEmissaoConcluidaPVDAV(c.concluido);
        Filial().SetConfiguracaoPAF_EmitePV(c.emitePV);
        Filial().SetConfiguracaoPAF_EmiteDAV(c.emiteDAV);
        M painel(*motor);
        painel.Abre(Janela());
        EXPECT_EQ(Habilitados(painel), c.habilitados) << c.nome;
        // Cancela pops the window only where Cancel is enabled. In the rows with a payment or a
        // PV/DAV it refuses, and the explicit pop below removes the window before the next row.
        painel.Cancela();
        motor->DesempilhaWndAtual();
    }
}

TEST_F(ModeloPainelControleTest, AberturaEmpilhaAJanelaEMarcaAOperacao) {
    M painel(*motor);
    painel.Abre(Janela());
    EXPECT_EQ(motor->GetOperacaoExecutada(), C::OperacaoPainelControle);
    EXPECT_EQ(motor->GetWndAtual(), Janela());
}

TEST_F(ModeloPainelControleTest, EstadosCalculadosUmaVezNaAbertura) {
    M painel(*motor);
    painel.Abre(Janela());
    // Computed now, COO 55 would disable CPF/CNPJ and enable item cancelling; the flags still show
    // the panel as it opened.
    Cupom().SetNumeroCOO(55);
    EXPECT_TRUE(painel.Habilitado(M::IDC_BTN_CPF_CNPJ));
    EXPECT_FALSE(painel.Habilitado(M::IDC_BTN_CANCELAR_ITEM));
}

TEST_F(ModeloPainelControleTest, BotaoHabilitadoDefineAtividadeEFecha) {
    M painel(*motor);
    painel.Abre(Janela());
    ASSERT_TRUE(painel.Escolhe(M::IDC_BTN_CPF_CNPJ));
    EXPECT_EQ(motor->GetProximaAtividade(), C::AtividadeCpfCnpj);
    EXPECT_EQ(motor->GetWndAtual(), nullptr);
}

TEST_F(ModeloPainelControleTest, BotaoDesabilitadoNaoFazNada) {
    M painel(*motor);
    painel.Abre(Janela());
    motor->SetProximaAtividade(C::AtividadeNenhuma);
    // With no coupon there is nothing to finish, so this button is disabled; the engine must keep
    // both its activity and its window.
    EXPECT_FALSE(painel.Escolhe(M::IDC_BTN_FINALIZA_VENDA));
    EXPECT_EQ(motor->GetProximaAtividade(), C::AtividadeNenhuma);
    EXPECT_EQ(motor->GetWndAtual(), Janela());
}

TEST_F(ModeloPainelControleTest, EscapeSoComCancelarHabilitado) {
    Cupom().SetNumeroCOO(55);
    Cupom().SetVlrTotalRecebido(CyDe(10000));
    M recebido(*motor);
    recebido.Abre(Janela());
    // An accepted cancel would write AtividadeNenhuma, so a different activity is planted to
    // reveal any write by the refused one.
    motor->SetProximaAtividade(C::AtividadeFinalizacaoVenda);
    EXPECT_FALSE(recebido.Cancela());
    EXPECT_EQ(motor->GetProximaAtividade(), C::AtividadeFinalizacaoVenda);
    EXPECT_EQ(motor->GetWndAtual(), Janela());
    // The refused panel still has its window on the stack; left there, it would spoil the null
    // check at the end.
    motor->DesempilhaWndAtual();

    // Only the payment goes; COO 55 stays, so this also shows that Cancel works with a coupon
    // open.
    Cupom().SetVlrTotalRecebido(CY{});
    M livre(*motor);
    livre.Abre(Janela());
    EXPECT_TRUE(livre.Cancela());
    EXPECT_EQ(motor->GetProximaAtividade(), C::AtividadeNenhuma);
    EXPECT_EQ(motor->GetWndAtual(), nullptr);
}

// The PV/DAV buttons hand over to the activity, whose dialog the till has
// registered: no warning, the panel closes.
TEST_F(ModeloPainelControleTest, BotoesPVDAVPassamAAtividade) {
    struct Caso {
        int botao;
        C::QHAtividadeEmissaoCupomFiscal atividade;
    };
    // No coupon is open and SetUp granted both permissions, so all three buttons are enabled.
    for (const Caso& c :
         {Caso{M::IDC_BTN_PRE_VENDA, C::AtividadePreVenda}, Caso{M::IDC_BTN_DAV, C::AtividadeDAV},
          Caso{M::IDC_BTN_IMPRESSAO_DAV, C::AtividadeImpressaoDAV}}) {
        M painel(*motor);
        painel.Abre(Janela());
        // Emptied after opening, so the check below covers only boxes shown by the choice itself.
        apresentador.caixas.clear();
        EXPECT_TRUE(painel.Escolhe(c.botao)) << c.botao;
        EXPECT_TRUE(apresentador.caixas.empty());
        EXPECT_EQ(motor->GetProximaAtividade(), c.atividade);
        EXPECT_EQ(motor->GetWndAtual(), nullptr);
    }
}

// Comparing sets ignores the order of the buttons but still catches a repeated command: ten
// buttons with a duplicate would give only nine entries.
TEST_F(ModeloPainelControleTest, AtalhosDaTela8) {
    std::set<uint32_t> comandos;
    for (const auto& b : M::Botoes()) comandos.insert(b.comando);
    EXPECT_EQ(comandos, (std::set<uint32_t>{15, 16, 17, 18, 19, 20, 21, 22, 23, 39}));
}

}  // namespace
