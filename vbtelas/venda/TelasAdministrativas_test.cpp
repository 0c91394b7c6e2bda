// The day and cash flows of the till through the administrative screens'
// logic, on the software printer: the engine opens each screen through its
// seam, and the scripted screen runs the same logic the wx dialogs run.
#include <gtest/gtest.h>

#include <deque>

#include "vbtelas/venda/AdministrativoTeste.h"
#include "vbtelas/venda/ModeloPainelAdministrativo.h"
#include "vbtelas/venda/ModeloSangria.h"
#include "vbtelas/venda/ModeloSuprimento.h"

namespace {

using C = CQHControleEmissaoCupomFiscal;
using D = CQHTelaEmissaoCupom::Dialogo;
using M = ModeloPainelAdministrativo;

class FluxoAdministrativoTest : public AdministrativoTeste {
protected:
    void SetUp() override {
        AdministrativoTeste::SetUp();
        if (HasFatalFailure()) return;
        // The "Dinheiro" form is the till's cash.
        tela.aoAbrirDialogo = [this](D dialogo, C& m) { return Abre(dialogo, m); };
    }
    // Runs the screen's logic with the next scripted choice.
    bool Abre(D dialogo, C& m) {
        int janela = 0;
        switch (dialogo) {
            case D::PainelAdministrativo: {
                M painel(m);
                painel.Abre(&janela);
                const int botao = botoes.front();
                botoes.pop_front();
                painel.Escolhe(botao);
                return true;
            }
            case D::Suprimento:
            case D::SuprimentoAberturaDia: {
                ModeloSuprimento s(m, m.GetConexoes());
                s.SetModoAberturaDia(dialogo == D::SuprimentoAberturaDia);
                s.Abre(&janela);
                const bool ok = s.Confirma(V(valores.front()), &janela);
                valores.pop_front();
                if (!ok) s.Cancela();  // the cashier gives up
                if (ok && s.GetModoAberturaDia()) m.SetValorAberturaDia(s.GetValorInformado());
                return ok;
            }
            case D::SangriaDinheiro: {
                ModeloSangria s(m, m.GetConexoes());
                s.Abre(&janela);
                disponivel.push_back(s.GetTextoDisponivel());
                const bool ok = s.Confirma(V(valores.front()), &janela);
                valores.pop_front();
                if (!ok) s.Cancela();
                return ok;
            }
            default:
                return false;
        }
    }
    bool Painel(int botao) {
        botoes.push_back(botao);
        return motor->AcionaAtividade(C::AtividadePainelAdministrativo);
    }
    // The printer's and the till's clocks on the next morning.
    void DiaSeguinte() {
        ASSERT_TRUE(controle.DefineRelogio(20261215, 80000));
        relogio.DefineAgora(DataHora{2026, 12, 15, 8, 0, 0});
    }

    std::deque<int> botoes;
    std::deque<int64_t> valores;
    std::vector<std::string> disponivel;
};

TEST_F(FluxoAdministrativoTest, FechamentoDoDiaComZNaBobina) {
    Inicia();
    apresentador.respostas = {IDYES, IDYES};
    EXPECT_TRUE(Painel(M::IDC_BTN_FECHAMENTO)) << Aviso();
    // No PAF registers generator is installed here: 190 after the Z.
    EXPECT_EQ(Caixas(), (std::vector<int32_t>{287, 399, 190}));
    EXPECT_EQ(apresentador.caixas[0].texto, "Mensagem 287 [14/12/2026]");
    EXPECT_EQ(EstadoImpressora().crz, 1u);
    EXPECT_NE(Bobina().find("REDUÇÃO Z"), std::string::npos);
    EXPECT_EQ(motor->GetProximaAtividade(), C::AtividadeNenhuma);
    EXPECT_EQ(motor->GetWndAtual(), nullptr);
}

TEST_F(FluxoAdministrativoTest, AberturaDoDiaCom150) {
    // Yesterday's day closed; this morning the log shows no opening.
    Inicia();
    apresentador.respostas = {IDYES, IDYES};
    ASSERT_TRUE(Painel(M::IDC_BTN_FECHAMENTO)) << Aviso();
    ASSERT_EQ(EstadoImpressora().crz, 1u);
    DiaSeguinte();
    DiaPorAbrir();
    Inicia();
    apresentador.caixas.clear();
    const size_t antes = Bobina().size();
    // 0 first: warning 387 and the dialog stays; then 150,00.
    valores = {0};
    ASSERT_TRUE(Painel(M::IDC_BTN_ABERTURA)) << Aviso();
    EXPECT_EQ(Caixas(), (std::vector<int32_t>{387}));
    EXPECT_TRUE(Movimentos().empty());
    EXPECT_EQ(Bobina().size(), antes);
    apresentador.caixas.clear();
    valores = {15000};
    ASSERT_TRUE(Painel(M::IDC_BTN_ABERTURA)) << Aviso();
    EXPECT_TRUE(Caixas().empty()) << Caixas()[0];
    EXPECT_EQ(Movimentos(), (std::vector<std::pair<int, int64_t>>{{4, V(15000).int64}}));
    const std::string novo = Bobina().substr(antes);
    EXPECT_NE(novo.find("ABERTURA DO DIA"), std::string::npos) << novo;
    EXPECT_NE(novo.find("150,00"), std::string::npos) << novo;
    EXPECT_EQ(motor->GetProximaAtividade(), C::AtividadeNenhuma);
    EXPECT_EQ(motor->GetWndAtual(), nullptr);
}

TEST_F(FluxoAdministrativoTest, SuprimentoESangriaDeTodoODinheiro) {
    DinheiroVendido(10000);
    Inicia();
    valores = {5000};
    ASSERT_TRUE(Painel(M::IDC_BTN_SUPRIMENTO)) << Aviso();
    PublicaMovimentos();
    EXPECT_EQ(Caixa().int64, V(15000).int64);
    // One cent more is refused; then exactly the cash.
    valores = {15001};
    ASSERT_TRUE(Painel(M::IDC_BTN_SANGRIA));
    EXPECT_EQ(Caixas(), (std::vector<int32_t>{279}));
    valores = {15000};
    ASSERT_TRUE(Painel(M::IDC_BTN_SANGRIA)) << Aviso();
    PublicaMovimentos();
    EXPECT_EQ(disponivel, (std::vector<std::string>{"150,00", "150,00"}));
    EXPECT_EQ(Movimentos(), (std::vector<std::pair<int, int64_t>>{{2, V(5000).int64},
                                                                   {1, V(15000).int64}}));
    EXPECT_EQ(Caixa().int64, 0);
    const std::string bobina = Bobina();
    EXPECT_NE(bobina.find("50,00"), std::string::npos);
    EXPECT_NE(bobina.find("150,00"), std::string::npos);
    EXPECT_EQ(motor->GetWndAtual(), nullptr);
}

}  // namespace
