// Screen smoke tests of the report dialogs under Xvfb: the till's
// issued-DAVs and payment-means dialogs through the screen factory, the
// nine filter dialogs and the summary-map form through the report factory;
// each opens, is driven by synthesized events and closes.

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "plataforma/TiposWin.h"
#include "test/support/PrincipalWx.h"
#include "vbnucleo/registros/QHDadosFilial.h"
#include "vbtelas/kit/AcaoDialogoTeste.h"
#include "vbtelas/kit/ApresentadorWx.h"
#include "vbtelas/kit/FabricaTelas.h"
#include "vbtelas/kit/QHDialog.h"
#include "vbtelas/kit/QHEditData.h"
#include "vbtelas/kit/QHEditECF.h"
#include "vbtelas/kit/QHEditFilial.h"
#include "vbtelas/kit/QHEditValor.h"
#include "vbtelas/menufiscal/LogicaFiltroRelatorio.h"
#include "vbtelas/menufiscal/LogicaRelatorio.h"
#include "vbtelas/menufiscal/LogicaRelatoriosGerenciais.h"
#include "vbtelas/menufiscal/MenuFiscalTeste.h"
#include "vbtelas/menufiscal/QHRelatorioFiltroDlg.h"
#include "vbtelas/menufiscal/QHRelatoriosFactory.h"
#include "vbtelas/menufiscal/TelasMenuFiscal.h"

namespace {

using G = LogicaRelatoriosGerenciais;

// Delivers the click straight to the button's handler, so the dialog has finished reacting when
// this returns. A missing button fails the test but ends only this helper, not the action that
// called it.
void Clica(wxWindow* dlg, int id) {
    wxWindow* botao = dlg->FindWindow(id);
    ASSERT_NE(botao, nullptr) << id;
    wxCommandEvent e(wxEVT_BUTTON, id);
    e.SetEventObject(botao);
    botao->GetEventHandler()->ProcessEvent(e);
}

// Drives modal dialogs from inside. Opening one blocks until it closes, so a test first registers
// with Ao what to do in it and only then opens it through Abre or Fabrica; the action has to end
// by closing the dialog, or the test would not go on.
class RelatoriosXvfb : public MenuFiscalTeste {
protected:
    void SetUp() override {
        // The base goes first, since the registry and the folder used below come from it.
        MenuFiscalTeste::SetUp();
        ASSERT_TRUE(Registro::GravaTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo", "LocalVelmo",
                                         pasta.Arquivo("velmo")));
        LogicaRelatorio::DefinePerfil("TesteRelatoriosXvfb");
        // Records the command and returns 0 in place of starting a program, so tests can check
        // that nothing was started.
        LogicaRelatorio::DefineInicioPrograma([this](const std::vector<std::string>& a) {
            inicios.push_back(a);
            return 0;
        });
        RegistraTelasMenuFiscal();
        filtro = std::make_unique<AcaoDialogoTeste<CQHDialog>>();
    }
    void TearDown() override {
        // The filter goes first so that no action of the test, which may refer to its locals, is
        // left to run during the rest of the cleanup.
        filtro.reset();
        LogicaRelatorio::DefineInicioPrograma({});
        LogicaRelatorio::DefinePerfil({});
        CQHRelatoriosFactory::DefineCriador({});
        for (uint32_t id : {G::IDD_DAVS, G::IDD_MEIOS}) CFabricaTelas::Registra(id, {});
        MenuFiscalTeste::TearDown();
    }
    // Runs the action only for the dialog with this id, so another window opening does not trigger
    // it. The id is captured by value because the predicate is used after this call returns.
    void Ao(uint32_t dialogo, std::function<void(CQHDialog&)> acao) {
        filtro->Ao(std::move(acao),
                   [dialogo](CQHDialog& d) { return d.GetIdDialogo() == dialogo; });
    }
    // Built anew for each opening; the connections and the ECF access stay owned by the fixture
    // and must outlive the dialog.
    ContextoTela Contexto() {
        ContextoTela c;
        c.empresa = "EMP01";
        c.usuario = 1;
        c.sessao = 1;
        c.conexoes = dono.GetConexoes();
        c.acessoECF = acesso.get();
        return c;
    }
    // Returns once the dialog has closed. If the initialisation fails only this helper ends, and a
    // caller sees that its action never ran or its message never came.
    void Fabrica(int tipo, bool flag) {
        CQHRelatoriosFactory fabrica;
        fabrica.SetConexoes(dono.GetConexoes());
        ASSERT_EQ(fabrica.Inicializa("EMP01", 1, 1), 0);
        fabrica.CriaRelatorio(tipo, flag);
    }

    std::vector<std::vector<std::string>> inicios;
    std::unique_ptr<AcaoDialogoTeste<CQHDialog>> filtro;
};

TEST_F(RelatoriosXvfb, TillReportDialogsOpenThroughTheScreenFactory) {
    for (uint32_t id : {G::IDD_DAVS, G::IDD_MEIOS}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(CFabricaTelas::Existe(id));
        // The result alone would not show that the action ran on the expected dialog, so the flag
        // is checked as well.
        bool aberto = false;
        Ao(id, [&](CQHDialog& d) {
            aberto = true;
            Clica(&d, IDCANCEL);
        });
        EXPECT_EQ(CFabricaTelas::Abre(id, Contexto()), IDCANCEL);
        EXPECT_TRUE(aberto);
    }
}

TEST_F(RelatoriosXvfb, PaymentMeansRefusesInvertedDatesAndStaysOpen) {
    Ao(G::IDD_MEIOS, [](CQHDialog& d) {
        auto* inicial = dynamic_cast<CQHEditData*>(d.FindWindow(G::IDC_MEIOS_DATA_INICIAL));
        ASSERT_NE(inicial, nullptr);
        // 31 December 2099 lies past the final date left as it opened, so OK meets an inverted
        // period.
        inicial->SetData(20991231);
        Clica(&d, IDOK);
        EXPECT_TRUE(d.IsShown());
        Clica(&d, IDCANCEL);
    });
    EXPECT_EQ(CFabricaTelas::Abre(G::IDD_MEIOS, Contexto()), IDCANCEL);
    // Exactly one message: OK refused once, and Cancel checked nothing.
    EXPECT_EQ(Mensagens(), std::vector<int32_t>{148});
}

TEST_F(RelatoriosXvfb, DavsDialogStartsWithManagementReportSelected) {
    Ao(G::IDD_DAVS, [](CQHDialog& d) {
        // The cast is null both for a missing control and for one of another type, so the
        // assertions below cover the two cases.
        auto* g = dynamic_cast<wxRadioButton*>(d.FindWindow(G::IDC_DAVS_GERENCIAL));
        auto* a = dynamic_cast<wxRadioButton*>(d.FindWindow(G::IDC_DAVS_ARQUIVO));
        ASSERT_NE(g, nullptr);
        ASSERT_NE(a, nullptr);
        EXPECT_TRUE(g->GetValue());
        EXPECT_FALSE(a->GetValue());
        Clica(&d, IDCANCEL);
    });
    EXPECT_EQ(CFabricaTelas::Abre(G::IDD_DAVS, Contexto()), IDCANCEL);
}

// Each filter dialog opens from the factory (flag true: no ERP call), shows
// today in its dates, refuses inverted dates with its message and the
// focus on its first date, and closes on Cancel.
TEST_F(RelatoriosXvfb, EveryFilterDialogOpensChecksAndCancels) {
    for (const LinhaFiltroRelatorio& linha : LogicaFiltroRelatorio::Linhas()) {
        SCOPED_TRACE(linha.tipo);
        // All passes share one presenter. Without this the second dialog would see 148 twice and
        // fail the comparison below.
        apresentador.caixas.clear();
        bool aberto = false;
        Ao(linha.idd, [&](CQHDialog& d) {
            aberto = true;
            const int idInicial =
                LogicaFiltroRelatorio::Controle(linha, CampoFiltro::DataInicial)->id;
            auto* inicial = dynamic_cast<CQHEditData*>(d.FindWindow(idInicial));
            ASSERT_NE(inicial, nullptr);
            EXPECT_NE(inicial->GetDataComoNumero(), 0u);
            EXPECT_NE(d.FindWindow(linha.idManter), nullptr);
            // rfind from position 0 yields 0 only when the title starts with the legend, so a
            // title may carry more text after it.
            EXPECT_EQ(TextoDeWx(d.GetTitle()).rfind(linha.legenda, 0), 0u)
                << TextoDeWx(d.GetTitle());
            inicial->SetData(20991231);
            Clica(&d, IDOK);
            wxWindow* foco = wxWindow::FindFocus();
            // No window may hold the focus under a virtual display, so the check is made only when
            // there is one.
            if (foco) {
                EXPECT_EQ(foco->GetId(), idInicial);
            }
            Clica(&d, IDCANCEL);
        });
        Fabrica(linha.tipo, true);
        EXPECT_TRUE(aberto);
        EXPECT_EQ(Mensagens(), std::vector<int32_t>{148});
        // A refused OK followed by Cancel must not start the report program.
        EXPECT_TRUE(inicios.empty());
    }
}

TEST_F(RelatoriosXvfb, KeepFilterBoxIsStoredWhenClicked) {
    const LinhaFiltroRelatorio& linha = *LogicaFiltroRelatorio::Linha(8);
    Ao(linha.idd, [&](CQHDialog& d) {
        auto* caixa = dynamic_cast<wxCheckBox*>(d.FindWindow(linha.idManter));
        ASSERT_NE(caixa, nullptr);
        EXPECT_FALSE(caixa->GetValue());
        // SetValue changes the box without sending an event, so the click is synthesized with the
        // matching integer value.
        caixa->SetValue(true);
        wxCommandEvent e(wxEVT_CHECKBOX, linha.idManter);
        e.SetEventObject(caixa);
        e.SetInt(1);
        caixa->GetEventHandler()->ProcessEvent(e);
        // The setting is already stored while the dialog is open, under the report's title,
        // without waiting for OK.
        EXPECT_EQ(LogicaRelatorio::GetManterFiltroAtivado(linha.titulo), 1);
        caixa->SetValue(false);
        e.SetInt(0);
        caixa->GetEventHandler()->ProcessEvent(e);
        Clica(&d, IDCANCEL);
    });
    // The box was cleared before Cancel, so 0 here shows that the second click was stored too and
    // that closing did not change it.
    Fabrica(linha.tipo, true);
    EXPECT_EQ(LogicaRelatorio::GetManterFiltroAtivado(linha.titulo), 0);
}

// Leaving the branch empties the printer, limits its lookup to the branch
// and enables it only with a branch.
TEST_F(RelatoriosXvfb, BranchLimitsAndEnablesThePrinter) {
    CQHDadosFilial registro;
    registro.SetCodigo("003");
    registro.SetPonteiroFilial(kFilial);
    // The branch is registered under its pointer and its code, so a lookup by either finds it.
    dados.DefineRegistro(kFilial, registro);
    dados.DefineRegistroCodigo("003", registro);
    const LinhaFiltroRelatorio& linha = *LogicaFiltroRelatorio::Linha(4);
    Ao(linha.idd, [&](CQHDialog& d) {
        // The concrete class is needed to call OnKillFocusFilial directly, which keeps the test
        // independent of real focus changes.
        auto* dlg = dynamic_cast<CQHRelatorioFiltroDlg*>(&d);
        ASSERT_NE(dlg, nullptr);
        auto* filial = dynamic_cast<CQHEditFilial*>(d.FindWindow(13635));
        auto* ecf = dynamic_cast<CQHEditECF*>(d.FindWindow(13636));
        ASSERT_NE(filial, nullptr);
        ASSERT_NE(ecf, nullptr);
        filial->SetPosicao(kFilial);
        dlg->OnKillFocusFilial();
        EXPECT_TRUE(ecf->IsEnabled());
        EXPECT_EQ(ecf->Logica().GetPonteiroFilial(), kFilial);
        EXPECT_EQ(ecf->GetPosicao(nullptr), 0u);
        // Position 0 means no branch, which must disable the printer enabled just before.
        filial->SetPosicao(0);
        dlg->OnKillFocusFilial();
        EXPECT_FALSE(ecf->IsEnabled());
        Clica(&d, IDCANCEL);
    });
    Fabrica(linha.tipo, true);
}

TEST_F(RelatoriosXvfb, SummaryMapFormRefusesNoBranchWithFocusOnTheBranch) {
    Ao(12161, [](CQHDialog& d) {
        // Nothing was filled in, so OK is refused with message 129 and the focus should go to the
        // branch edit.
        Clica(&d, IDOK);
        wxWindow* foco = wxWindow::FindFocus();
        if (foco) {
            EXPECT_EQ(foco->GetId(), 13552);
        }
        Clica(&d, IDCANCEL);
    });
    Fabrica(CQHRelatoriosFactory::ImpressaoMapaResumo, true);
    EXPECT_EQ(Mensagens(), std::vector<int32_t>{129});
}

}  // namespace

// Replaces the stock test main, since windows can be created only once a wx application is
// initialised.
int main(int argc, char** argv) { return ExecutaTestesWx(argc, argv); }
