// Screen smoke tests of the export dialogs and field grids under Xvfb: the
// dialogs open through the screen factory over the in-memory back end; the
// grids are driven as their programs drive them.

#include <gtest/gtest.h>
#include <wx/dialog.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "plataforma/TiposWin.h"
#include "test/support/PrincipalWx.h"
#include "vbnucleo/regras/QHTrataDadosExportacao.h"
#include "vbtelas/kit/AcaoDialogoTeste.h"
#include "vbtelas/kit/FabricaTelas.h"
#include "vbtelas/kit/QHDialog.h"
#include "vbtelas/kit/QHEditData.h"
#include "vbtelas/menufiscal/LogicaGerarExportacao.h"
#include "vbtelas/menufiscal/MenuFiscalTeste.h"
#include "vbtelas/menufiscal/QHGridCamposExportacaoCupom.h"
#include "vbtelas/menufiscal/QHGridCamposExportacaoProduto.h"
#include "vbtelas/menufiscal/TelasMenuFiscal.h"

namespace {

using L = LogicaGerarExportacao;

// Sends a button event straight to the control; as a command event it climbs to the dialog when
// the button does not handle it. The handlers have finished when this returns, so callers can
// check the outcome on the next line. The function returns void because ASSERT_NE needs that, and
// a missing button ends only this helper, not the calling action.
void Clica(wxWindow* dlg, int id) {
    wxWindow* botao = dlg->FindWindow(id);
    ASSERT_NE(botao, nullptr) << id;
    wxCommandEvent e(wxEVT_BUTTON, id);
    e.SetEventObject(botao);
    botao->GetEventHandler()->ProcessEvent(e);
}

// Opens the export dialogs through the screen factory with the in-memory back end. Nothing here
// closes a dialog on the test's behalf: each action ends by clicking IDCANCEL, and that click
// gives the factory its answer.
class ExportacaoXvfb : public MenuFiscalTeste {
protected:
    void SetUp() override {
        MenuFiscalTeste::SetUp();
        RegistraTelasMenuFiscal();
        filtro = std::make_unique<AcaoDialogoTeste<CQHDialog>>();
    }
    void TearDown() override {
        // Dropped before the registry is emptied and the base fixture goes, so that no stored
        // action outlives what it refers to.
        filtro.reset();
        for (uint32_t id : CFabricaTelas::Registrados()) CFabricaTelas::Registra(id, {});
        MenuFiscalTeste::TearDown();
    }
    // Arms the action for one dialog id. It must be called before CFabricaTelas::Abre, which
    // returns only after the dialog has closed.
    void Ao(uint32_t dialogo, std::function<void(CQHDialog&)> acao) {
        filtro->Ao(std::move(acao),
                   [dialogo](CQHDialog& d) { return d.GetIdDialogo() == dialogo; });
    }
    // The data an opener would pass: company, user, session and the fixture's connection. No
    // printer access is lent, so these dialogs have to open without one.
    ContextoTela Contexto() {
        ContextoTela c;
        c.empresa = "EMP01";
        c.usuario = 1;
        c.sessao = 1;
        c.conexoes = dono.GetConexoes();
        return c;
    }

    std::unique_ptr<AcaoDialogoTeste<CQHDialog>> filtro;
};

TEST_F(ExportacaoXvfb, BothDialogsOpenThroughTheFactoryWithTheirControls) {
    // One row per dialog, with the controls that must exist once it is open.
    const struct {
        uint32_t id;
        std::vector<int> controles;
    } casos[] = {
        {L::IDD_CUPONS,
         {L::IDC_FILIAL_CUPOM, L::IDC_ECF, L::IDC_DATA_INICIAL, L::IDC_DATA_FINAL,
          L::IDC_ROTULO_FILIAL_CUPOM, L::IDC_ROTULO_ECF}},
        {L::IDD_PERIFERICOS,
         {L::IDC_FILIAL_PERIFERICO, L::IDC_TABELA_PRECO, L::IDC_ROTULO_TABELA,
          L::IDC_ROTULO_FILIAL_PERIFERICO}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.id);
        bool aberto = false;
        // Capturing by reference is fine here because the action runs during the Abre call below,
        // while the loop's variables still exist.
        Ao(c.id, [&](CQHDialog& d) {
            aberto = true;
            for (int controle : c.controles) EXPECT_NE(d.FindWindow(controle), nullptr) << controle;
            Clica(&d, IDCANCEL);
        });
        // The factory's answer is optional; an empty one compares unequal to IDCANCEL, so an
        // unregistered dialog fails here.
        EXPECT_EQ(CFabricaTelas::Abre(c.id, Contexto()), IDCANCEL);
        EXPECT_TRUE(aberto);
    }
}

TEST_F(ExportacaoXvfb, CouponDialogRefusesInvertedDatesWithFocusOnFinal) {
    Ao(L::IDD_CUPONS, [](CQHDialog& d) {
        auto* final_ = dynamic_cast<CQHEditData*>(d.FindWindow(L::IDC_DATA_FINAL));
        ASSERT_NE(final_, nullptr);
        // A final date in the year 2000 lies before the initial date, which the test leaves as the
        // dialog set it.
        final_->SetData(20000101);
        Clica(&d, IDOK);
        // The focus is read before the cancel click, because closing the dialog would move it.
        wxWindow* foco = wxWindow::FindFocus();
        ASSERT_NE(foco, nullptr);
        EXPECT_EQ(foco->GetId(), L::IDC_DATA_FINAL);
        Clica(&d, IDCANCEL);
    });
    EXPECT_EQ(CFabricaTelas::Abre(L::IDD_CUPONS, Contexto()), IDCANCEL);
    // The whole list is compared: the refusal gives 148 exactly once, and cancelling adds no
    // message.
    EXPECT_EQ(Mensagens(), std::vector<int32_t>{148});
}

// The printer starts enabled; once the branch edit lost the focus it is
// enabled only with a branch chosen (none here: every branch).
TEST_F(ExportacaoXvfb, LeavingBranchWithoutOneDisablesPrinter) {
    // Both flags start at the opposite of what is expected, so an action that never ran fails the
    // checks at the end.
    bool antes = false, depois = true;
    Ao(L::IDD_CUPONS, [&](CQHDialog& d) {
        wxWindow* filial = d.FindWindow(L::IDC_FILIAL_CUPOM);
        wxWindow* ecf = d.FindWindow(L::IDC_ECF);
        ASSERT_NE(filial, nullptr);
        ASSERT_NE(ecf, nullptr);
        antes = ecf->IsEnabled();
        // The event is processed on the spot and no Yield follows, so the dialog must update the
        // printer within the handler itself.
        wxFocusEvent saida(wxEVT_KILL_FOCUS, L::IDC_FILIAL_CUPOM);
        saida.SetEventObject(filial);
        filial->GetEventHandler()->ProcessEvent(saida);
        depois = ecf->IsEnabled();
        Clica(&d, IDCANCEL);
    });
    EXPECT_EQ(CFabricaTelas::Abre(L::IDD_CUPONS, Contexto()), IDCANCEL);
    EXPECT_TRUE(antes);
    EXPECT_FALSE(depois);
}

TEST_F(ExportacaoXvfb, PeripheralsWithoutBranchWarnsAndStays) {
    Ao(L::IDD_PERIFERICOS, [](CQHDialog& d) {
        Clica(&d, IDOK);
        // The refused OK must leave the dialog open; the cancel click then ends it.
        EXPECT_TRUE(d.IsShown());
        Clica(&d, IDCANCEL);
    });
    EXPECT_EQ(CFabricaTelas::Abre(L::IDD_PERIFERICOS, Contexto()), IDCANCEL);
    // Asserted first because the next line indexes the recorded boxes.
    ASSERT_FALSE(apresentador.caixas.empty());
    EXPECT_EQ(apresentador.caixas[0].numero, 102);
}

// The local base reads no layouts: its warning, the dialog stays open.
TEST_F(ExportacaoXvfb, CouponDialogOnLocalBaseShowsTheAccessWarning) {
    // Makes the in-memory back end answer the reading of layouts with warning 514. This has to be
    // set before the dialog opens and clicks OK.
    dados.DefineAviso("LePonteirosExportacao", 514);
    bool aberto = true;
    Ao(L::IDD_CUPONS, [&](CQHDialog& d) {
        Clica(&d, IDOK);
        // Noted between the two clicks: after IDCANCEL the dialog would be closed in any case.
        aberto = d.IsShown();
        Clica(&d, IDCANCEL);
    });
    EXPECT_EQ(CFabricaTelas::Abre(L::IDD_CUPONS, Contexto()), IDCANCEL);
    EXPECT_TRUE(aberto);
    // Only the OK click leads to this warning, so finding it also shows that the action ran.
    EXPECT_EQ(Mensagens(), std::vector<int32_t>{514});
}

// Drives the coupon field grid on a bare dialog that is never shown, with neither factory nor back
// end. Tests hand over fields with SetDados, build the rows with OnCarregarArray, and read back
// cells or the reordered list.
class GradeXvfb : public ::testing::Test {
protected:
    void SetUp() override {
        janela = new wxDialog(nullptr, wxID_ANY, "grade");
        cupom = new CQHGridCamposExportacaoCupom(janela, 1);
        // The grid gets its data handler before OnInitialUpdate prepares it.
        cupom->SetTrataDados(&trata);
        cupom->OnInitialUpdate();
    }
    // Destroying the dialog takes its child grid along, so the grid is not deleted separately.
    void TearDown() override { janela->Destroy(); }

    // Builds a field list in the given order. Each size is the field's id plus one, so the size
    // column tells which field sits in a row: field 40 shows 41.
    static T_Lista<CQHDadosExportacaoCampo> Lista(std::initializer_list<uint32_t> ids) {
        T_Lista<CQHDadosExportacaoCampo> l;
        for (uint32_t id : ids) {
            CQHDadosExportacaoCampo c;
            c.SetCampo(id);
            c.SetTamanho(static_cast<uint16_t>(id + 1));
            l.Adiciona(c);
        }
        return l;
    }

    CQHTrataDadosExportacao trata;
    wxDialog* janela = nullptr;
    CQHGridCamposExportacaoCupom* cupom = nullptr;
};

TEST_F(GradeXvfb, SectionRowsThenFieldsWithCaptionAndWidth) {
    // The three section rows are there even without any field.
    EXPECT_EQ(cupom->GetNumeroLinhas(), 3);
    // Given as 40, 0, the fields are sorted into their sections: row 1 is Cupom, row 2 field 0,
    // row 3 Item, row 4 field 40 and row 5 Pagamento. TextoCelula counts rows and columns from 1.
    cupom->SetDados(Lista({40, 0}));
    cupom->OnCarregarArray();
    ASSERT_EQ(cupom->GetNumeroLinhas(), 5);
    EXPECT_EQ(cupom->TextoCelula(1, 1), "Cupom");
    EXPECT_EQ(cupom->TextoCelula(1, 2), "");
    EXPECT_EQ(cupom->TextoCelula(2, 1),
              CQHTrataDadosExportacao::GetNomeCampo(static_cast<ECamposCupom::CamposCupom>(0)));
    EXPECT_EQ(cupom->TextoCelula(2, 2), "1");
    EXPECT_EQ(cupom->TextoCelula(3, 1), "Item");
    EXPECT_EQ(cupom->TextoCelula(4, 2), "41");
    EXPECT_EQ(cupom->TextoCelula(5, 1), "Pagamento");
}

TEST_F(GradeXvfb, MoveFollowsTheFieldAndSectionRowDoesNothing) {
    // Row 1 is the Cupom section, so fields 1, 2 and 3 stand in rows 2 to 4.
    cupom->SetDados(Lista({1, 2, 3}));
    cupom->OnCarregarArray();
    cupom->SelecionaLinha(2, false);
    // The current row is announced before moving, since MoverLinhaSelecionada takes no row and
    // works from the grid's own state.
    cupom->OnMovedCurrentCell(2);
    cupom->MoverLinhaSelecionada(LogicaCamposExportacao::Ultimo);
    T_Lista<CQHDadosExportacaoCampo> dados;
    cupom->GetDados(dados);
    ASSERT_EQ(dados.GetQuantidade(), 3);
    // Sending field 1 to the end turns 1, 2, 3 into 2, 3, 1. The returned list holds fields only,
    // counted from 0, without section rows.
    EXPECT_EQ(dados.GetRef(2).GetCampo(), 1u);
    // Row 1 is a section heading. Moving it down must leave the order alone, so field 2 is still
    // first.
    cupom->OnMovedCurrentCell(1);
    cupom->MoverLinhaSelecionada(LogicaCamposExportacao::Descer);
    cupom->GetDados(dados);
    EXPECT_EQ(dados.GetRef(0).GetCampo(), 2u);
}

TEST_F(GradeXvfb, HidingSizeColumnWidensField) {
    // These wxGrid calls count columns from 0: column 0 is the field and column 1 its size, which
    // TextoCelula calls 1 and 2.
    const int antes = cupom->GetColSize(0);
    cupom->SetMostrarColunaTamanho(false);
    EXPECT_FALSE(cupom->IsColShown(1));
    EXPECT_EQ(cupom->GetColSize(0), CQHGridCamposExportacaoCupom::kLarguraCampoSemTamanho);
    // Showing the column again must also restore the narrower field width, not just make the size
    // visible.
    cupom->SetMostrarColunaTamanho(true);
    EXPECT_TRUE(cupom->IsColShown(1));
    EXPECT_EQ(cupom->GetColSize(0), CQHGridCamposExportacaoCupom::kLarguraCampo);
    (void)antes;
}

}  // namespace

int main(int argc, char** argv) { return ExecutaTestesWx(argc, argv); }
