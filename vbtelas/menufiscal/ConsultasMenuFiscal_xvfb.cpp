// Screen smoke tests under Xvfb of the programming, totaliser, stock and
// financial position dialogs: each opens through the screen factory over the
// software printer and the in-memory back end, is driven and closes.

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/listbox.h>
#include <wx/stattext.h>

#include <functional>
#include <memory>
#include <string>

#include "plataforma/TiposWin.h"
#include "test/support/PrincipalWx.h"
#include "vbnucleo/registros/QHDadosCliente.h"
#include "vbnucleo/registros/QHDadosPosicaoFinanceira.h"
#include "vbtelas/kit/AcaoDialogoTeste.h"
#include "vbtelas/kit/FabricaTelas.h"
#include "vbtelas/kit/QHDialog.h"
#include "vbtelas/kit/QHEditValor.h"
#include "vbtelas/menufiscal/LogicaPosicaoFinanceira.h"
#include "vbtelas/menufiscal/LogicaProgramacaoAliquotas.h"
#include "vbtelas/menufiscal/LogicaProgramacaoFormaPagto.h"
#include "vbtelas/menufiscal/LogicaRegistrosPAF.h"
#include "vbtelas/menufiscal/LogicaSaldoEstoque.h"
#include "vbtelas/menufiscal/LogicaTotalizadores.h"
#include "vbtelas/menufiscal/MenuFiscalTeste.h"
#include "vbtelas/menufiscal/QHGridTotalizadores.h"
#include "vbtelas/menufiscal/QHPosicaoFinanceiraDlg.h"
#include "vbtelas/menufiscal/TelasMenuFiscal.h"

namespace {

// The five dialogs the opening test walks through. Each must open with just the lent printer and
// connection, with no customer preset.
constexpr uint32_t kIds[] = {LogicaSaldoEstoque::IDD, LogicaTotalizadores::IDD,
                             LogicaProgramacaoFormaPagto::IDD, LogicaProgramacaoAliquotas::IDD,
                             LogicaPosicaoFinanceira::IDD};

// Adds to the fiscal menu fixture a filter that runs a test's action inside the dialog while the
// factory call is still waiting for it to close. The tests fill the in-memory back end first, then
// call Abre, and check the screen from within the action.
class ConsultasMenuFiscalXvfb : public MenuFiscalTeste {
protected:
    void SetUp() override {
        MenuFiscalTeste::SetUp();
        // The factory finds a dialog by its id, so the screens must be registered before the first
        // Abre.
        RegistraTelasMenuFiscal();
        filtro = std::make_unique<AcaoDialogoTeste<CQHDialog>>();
    }
    void TearDown() override {
        // The filter goes first and the base fixture last, the reverse of SetUp.
        filtro.reset();
        // Overwrites each registered entry with an empty one, because the registry is static and
        // would otherwise carry this fixture's screens into the next test.
        for (uint32_t id : CFabricaTelas::Registrados()) CFabricaTelas::Registra(id, {});
        MenuFiscalTeste::TearDown();
    }
    // Opens the dialog through the factory with the printer lent, runs the
    // action inside it and closes it; the factory's answer.
    int Abre(uint32_t id, std::function<void(CQHDialog&)> acao, uint32_t cliente = 0) {
        // The action is captured by copy and runs later, from inside the dialog that
        // CFabricaTelas::Abre opens below; the filter must therefore be armed before that call.
        filtro->Ao(
            [acao](CQHDialog& d) {
                acao(d);
                // An action may have closed the dialog itself, and EndModal is valid only while
                // the dialog is modal. Closing with IDCANCEL also fixes the answer that the tests
                // compare.
                if (d.IsModal()) d.EndModal(IDCANCEL);
            },
            [id](CQHDialog& d) { return d.GetIdDialogo() == id; });
        // Only the dialog with the requested id gets the action.
        ContextoTela c;
        c.empresa = "EMP01";
        c.usuario = 1;
        c.sessao = 1;
        c.conexoes = dono.GetConexoes();
        c.acessoECF = acesso.get();
        c.ponteiroCliente = cliente;
        try {
            // A factory that gives no answer becomes -1, which cannot be mistaken for IDCANCEL.
            return CFabricaTelas::Abre(id, c).value_or(-1);
        } catch (const SaidaDoProcesso&) {
            // A fatal report reaches this point as an exception. It becomes an ordinary test
            // failure carrying the first fatal text, or no text when none was recorded.
            ADD_FAILURE() << (apresentador.fatais.empty() ? "" : apresentador.fatais[0].texto);
            return -1;
        }
    }
    // Leaves a control by handing it a kill-focus event directly, without moving the real focus.
    // The edit's own handler has run when ProcessEvent returns, but reactions it queued have not,
    // hence the yields.
    static void SaiDe(wxWindow* janela) {
        wxFocusEvent e(wxEVT_KILL_FOCUS, janela->GetId());
        e.SetEventObject(janela);
        janela->GetEventHandler()->ProcessEvent(e);
        // The dialog's reaction is queued behind the edit's own check.
        for (int i = 0; i < 3; ++i) wxTheApp->Yield(true);
    }

    std::unique_ptr<AcaoDialogoTeste<CQHDialog>> filtro;
};

TEST_F(ConsultasMenuFiscalXvfb, EveryDialogOpensThroughTheFactoryAndCloses) {
    for (uint32_t id : kIds) {
        SCOPED_TRACE(id);
        bool aberto = false;
        // The answer alone is not enough, since menu_fiscal::Executa also returns IDCANCEL when a
        // dialog is cancelled before it is shown. The flag proves that the dialog really ran the
        // action.
        EXPECT_EQ(Abre(id, [&](CQHDialog&) { aberto = true; }), IDCANCEL);
        EXPECT_TRUE(aberto);
    }
}

TEST_F(ConsultasMenuFiscalXvfb, ProgrammingDialogsShowThePrintersRatesAndForms) {
    Abre(LogicaProgramacaoAliquotas::IDD, [](CQHDialog& d) {
        auto* grade = dynamic_cast<CQHGridConsulta*>(d.FindWindow(13486));
        // A failed ASSERT leaves only the lambda; the wrapper in Abre still closes the dialog, so
        // the test does not hang.
        ASSERT_NE(grade, nullptr);
        EXPECT_EQ(grade->GetQuantidadeRegistros(), 5);
        EXPECT_EQ(grade->GetNumeroLinhas(), 5);
    });
    Abre(LogicaProgramacaoFormaPagto::IDD, [](CQHDialog& d) {
        auto* ecf = dynamic_cast<wxListBox*>(d.FindWindow(13482));
        ASSERT_NE(ecf, nullptr);
        ASSERT_EQ(ecf->GetCount(), 1u);
        EXPECT_EQ(ecf->GetString(0), "Dinheiro");
    });
}

// The first load runs before the grid is attached; the rows must show at once.
TEST_F(ConsultasMenuFiscalXvfb, TotalisersFirstLoadShowsItsRows) {
    // The form's pointer 1 ties this description to the accumulated total below, which refers to
    // it by the same number.
    CQHDadosFormaPagto dinheiro;
    dinheiro.SetPonteiroFormaPagto(1);
    dinheiro.SetDescricao("Dinheiro");
    dados.DefineRegistro(1u, dinheiro);
    CQHDadosValorFormaPagamento total;
    total.SetPonteiroFormaPgto(1);
    // Currency values are integers scaled by 10000, so 1234500 is 123,45 and the 200000 of the
    // cash withdrawal below is 20,00.
    total.SetValorAcumulado(CyDe(1234500));
    dados.DefineRegistro(1u, total);
    CQHDadosCupomMovimentoCaixa sangria;
    sangria.SetTipo(1);
    sangria.SetVlrAcumulado(CyDe(200000));
    dados.DefineRegistro(1u, sangria);
    Abre(LogicaTotalizadores::IDD, [](CQHDialog& d) {
        auto* grade = dynamic_cast<CQHGridTotalizadores*>(d.FindWindow(13469));
        ASSERT_NE(grade, nullptr);
        // The list behind the grid and the lines the grid displays are checked separately: a load
        // made before the grid is attached could fill the first and leave the second empty.
        EXPECT_EQ(grade->Linhas().GetQuantidade(), 2);
        EXPECT_EQ(grade->GetNumeroLinhas(), 2);
        auto* texto = dynamic_cast<wxStaticText*>(d.FindWindow(13470));
        ASSERT_NE(texto, nullptr);
        // The withdrawal is subtracted from the form's total: 123,45 - 20,00 = 103,45.
        EXPECT_EQ(texto->GetLabel(), "103,45");
    });
}

TEST_F(ConsultasMenuFiscalXvfb, PresetCustomerIsReadOnceWhenTheEditIsLeft) {
    CQHDadosCliente cliente;
    cliente.SetPonteiroCliente(5);
    cliente.SetCodigo("C1007");
    cliente.SetNome("Padaria Boa Massa Ltda");
    // The same customer is stored under its pointer 5 and under its code, so it can be found
    // either way.
    dados.DefineRegistro(5u, cliente);
    dados.DefineRegistroCodigo("C1007", cliente);
    CQHDadosPosicaoFinanceira posicao;
    posicao.SetVlrLimiteCredito(CyDe(50000000));
    posicao.SetVlrDisponivel(CyDe(29995000));
    posicao.SetDataValidadeLimiteCredito(20271215);
    CQHDadosTituloPosicaoFinanceira titulo;
    titulo.SetVlrTitulo(CyDe(12005000));
    titulo.SetNumeroDocumento("DUP-000101/1");
    // The same title goes in twice on purpose of the count: the dialog must list two titles, not
    // merge equal ones.
    posicao.AdicionaTitulo(titulo);
    posicao.AdicionaTitulo(titulo);
    dados.DefineRegistro(0u, posicao);
    // As the till does, connected: its local base reaches the server.
    LogicaRegistrosPAF::DefineSessaoServidor([] { return true; });
    Abre(
        LogicaPosicaoFinanceira::IDD,
        [&](CQHDialog& d) {
            auto& dlg = dynamic_cast<CQHPosicaoFinanceiraDlg&>(d);
            // The preset pointer 5 alone loads nothing; the position is read once the customer
            // edit is left.
            EXPECT_EQ(dlg.Logica()->ClienteMostrado(), 0u);
            SaiDe(d.FindWindow(LogicaPosicaoFinanceira::IDC_CLIENTE));
            EXPECT_EQ(dlg.Logica()->ClienteMostrado(), 5u);
            EXPECT_EQ(dlg.Logica()->Titulos().GetQuantidade(), 2);
            auto* limite =
                dynamic_cast<CQHEditValor*>(d.FindWindow(LogicaPosicaoFinanceira::IDC_LIMITE));
            ASSERT_NE(limite, nullptr);
            // 50000000 is 5.000,00 in the scaled currency, the limit set above.
            EXPECT_EQ(limite->GetValor().int64, 50000000);
            // Leaving the edit again with the same customer must not fetch again, so the call
            // count stays at 1.
            SaiDe(d.FindWindow(LogicaPosicaoFinanceira::IDC_CLIENTE));
            EXPECT_EQ(dados.Chamadas("GetPosicaoFinanceira"), 1);
        },
        5);
    // The session function is static and must be cleared for later tests. A failed ASSERT in the
    // action returns only from the lambda, so this line is still reached.
    LogicaRegistrosPAF::DefineSessaoServidor({});
}

}  // namespace

int main(int argc, char** argv) { return ExecutaTestesWx(argc, argv); }
