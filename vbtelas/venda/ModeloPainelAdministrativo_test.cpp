#include "vbtelas/venda/ModeloPainelAdministrativo.h"

#include <gtest/gtest.h>

#include <functional>

#include "vbtelas/venda/AdministrativoTeste.h"

namespace {

using C = CQHControleEmissaoCupomFiscal;
using M = ModeloPainelAdministrativo;
using D = CQHTelaEmissaoCupom::Dialogo;

class ModeloPainelAdministrativoTest : public AdministrativoTeste {
protected:
    void SetUp() override {
        AdministrativoTeste::SetUp();
        if (HasFatalFailure()) return;
        CQHDadosUsuarioPermissao p = dados.Armazem<CQHDadosUsuarioPermissao>().porNumero.at(kUsuario);
        p.SetPermissao_EfetuarTrocaOperador(1);
        p.SetPermissao_EfetuarAberturaGaveta(1);
        dados.DefineRegistro(kUsuario, p);
        // No scripted dialog is opened as a real one.
        tela.aoAbrirDialogo = nullptr;
        Inicia();
    }
};

// Each button: the dialogs the engine opened, the boxes shown, whether the
// panel stays and the next activity left (a request made before the panel
// opened must never survive an operation).
struct CasoBotao {
    const char* nome;
    int controle;
    std::vector<int> dialogos;
    std::vector<int32_t> caixas;
    bool fica;
    C::QHAtividadeEmissaoCupomFiscal proxima;
};

class Botao : public ModeloPainelAdministrativoTest,
              public ::testing::WithParamInterface<CasoBotao> {};

TEST_P(Botao, Tabela) {
    const CasoBotao& caso = GetParam();
    M painel(*motor);
    painel.Abre(Janela());
    EXPECT_EQ(motor->GetOperacaoExecutada(), C::OperacaoPainelAdministrativo);
    motor->SetProximaAtividade(C::AtividadeDescontoItem);
    const std::string antes = Bobina();
    EXPECT_EQ(painel.Escolhe(caso.controle), !caso.fica);
    EXPECT_EQ(tela.dialogos, caso.dialogos);
    EXPECT_EQ(Caixas(), caso.caixas);
    EXPECT_EQ(motor->GetWndAtual(), caso.fica ? Janela() : nullptr);
    if (!caso.fica) {
        EXPECT_EQ(motor->GetProximaAtividade(), caso.proxima);
    }
    if (caso.controle != M::IDC_BTN_GAVETA) {
        EXPECT_EQ(Bobina(), antes);
    }
}

INSTANTIATE_TEST_SUITE_P(
    ModeloPainelAdministrativo, Botao,
    ::testing::Values(
        // The day is open already: the engine's warning 47, then close.
        CasoBotao{"AberturaComDiaAberto", M::IDC_BTN_ABERTURA, {}, {47}, false,
                  C::AtividadeNenhuma},
        // Question 287 answered by its default (No): nothing printed.
        CasoBotao{"FechamentoRespondidoNao", M::IDC_BTN_FECHAMENTO, {}, {287}, false,
                  C::AtividadeNenhuma},
        CasoBotao{"Suprimento", M::IDC_BTN_SUPRIMENTO, {static_cast<int>(D::Suprimento)}, {},
                  false, C::AtividadeNenhuma},
        CasoBotao{"Sangria", M::IDC_BTN_SANGRIA, {static_cast<int>(D::SangriaDinheiro)}, {}, false,
                  C::AtividadeNenhuma},
        CasoBotao{"RetiradaCheque", M::IDC_BTN_RETIRADA_CHEQUE,
                  {static_cast<int>(D::SangriaCheque)}, {}, false, C::AtividadeNenhuma},
        // The card-manager and printer screens are not there yet: a plain
        // warning, the panel stays.
        CasoBotao{"TefSemTela", M::IDC_BTN_TEF, {}, {0}, true, C::AtividadeNenhuma},
        CasoBotao{"ImpressoraSemTela", M::IDC_BTN_IMPRESSORA, {}, {0}, true, C::AtividadeNenhuma},
        CasoBotao{"Gaveta", M::IDC_BTN_GAVETA, {}, {}, false, C::AtividadeNenhuma},
        // The new operator's sign-in is cancelled: 398 and the panel stays.
        CasoBotao{"TrocaOperadorRecusada", M::IDC_BTN_TROCA_OPERADOR, {}, {398}, true,
                  C::AtividadeNenhuma}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(ModeloPainelAdministrativoTest, Pergunta287TrazADataDaReducaoZ) {
    M painel(*motor);
    painel.Abre(Janela());
    apresentador.respostas = {IDNO};
    EXPECT_TRUE(painel.Escolhe(M::IDC_BTN_FECHAMENTO));
    ASSERT_EQ(apresentador.caixas.size(), 1u);
    EXPECT_EQ(apresentador.caixas[0].texto, "Mensagem 287 [14/12/2026]");
    EXPECT_EQ(apresentador.caixas[0].estilo & MB_DEFBUTTON2, MB_DEFBUTTON2);
    // Owned by the panel, the engine's current window.
    EXPECT_EQ(apresentador.caixas[0].dono, Janela());
    EXPECT_EQ(EstadoImpressora().crz, 0u);
}

TEST_F(ModeloPainelAdministrativoTest, ErroDaOperacaoTemOPainelComoDono) {
    M painel(*motor);
    painel.Abre(Janela());
    EXPECT_TRUE(painel.Escolhe(M::IDC_BTN_ABERTURA));
    ASSERT_EQ(apresentador.caixas.size(), 1u);
    EXPECT_EQ(apresentador.caixas[0].dono, Janela());
}

TEST_F(ModeloPainelAdministrativoTest, OkZeraECancelarVoltaAoPainelDeControle) {
    M painel(*motor);
    painel.Abre(Janela());
    motor->SetProximaAtividade(C::AtividadeSuprimento);
    painel.Fecha();
    EXPECT_EQ(motor->GetProximaAtividade(), C::AtividadeNenhuma);
    EXPECT_EQ(motor->GetWndAtual(), nullptr);
    M outro(*motor);
    outro.Abre(Janela());
    outro.Cancela();
    EXPECT_EQ(motor->GetProximaAtividade(), C::AtividadePainelControle);
    EXPECT_EQ(motor->GetWndAtual(), nullptr);
}

}  // namespace
