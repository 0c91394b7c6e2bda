// ConfereLayout under Xvfb: a frame laid out whole reports nothing; each
// fault the screen tests look for is named once it is there.

#include "vbtelas/kit/ConferenciaLayout.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/grid.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <functional>
#include <string>
#include <vector>

#include "test/support/ConferenciaTelaTeste.h"
#include "vbtelas/kit/QHComboBox.h"

namespace {

// rfind with position 0 can only match at index 0, so this is a "starts with" test. "outside:
// wxButton" works as a prefix because each line opens with the fault's kind, followed by the class
// name from Descreve.
bool Tem(const std::vector<std::string>& faltas, const std::string& inicio) {
    for (const std::string& f : faltas)
        if (f.rfind(inicio, 0) == 0) return true;
    return false;
}

// The starting point is a window without faults, and a test then spoils what it needs. The
// pointers are borrowed: the frame owns the panel, and the panel owns the three controls.
class ConferenciaLayoutXvfb : public ::testing::Test {
protected:
    void SetUp() override {
        moldura = new wxFrame(nullptr, wxID_ANY, "Conferencia");
        painel = new wxPanel(moldura);
        auto* coluna = new wxBoxSizer(wxVERTICAL);
        rotulo = new wxStaticText(painel, wxID_ANY, "Data Inicial:");
        coluna->Add(rotulo, 0, wxALL, 4);
        botao = new wxButton(painel, wxID_ANY, "Visualizar");
        coluna->Add(botao, 0, wxALL, 4);
        grade = new wxGrid(painel, wxID_ANY);
        grade->CreateGrid(1, 1);
        grade->SetColLabelValue(0, "Venda Bruta Atual");
        grade->SetCellValue(0, 0, "1.234.567,89");
        // 200 pixels must hold the wider of the header plus 4 and the value plus both cell
        // margins, or the untouched window would already report a cut.
        grade->SetColSize(0, 200);
        coluna->Add(grade, 1, wxEXPAND | wxALL, 4);
        painel->SetSizer(coluna);
        moldura->SetSize(wxSize(400, 300));
        moldura->Show();
        AssentaJanela();
    }
    // Deleting the frame destroys its children at once, so none of the other pointers may be used
    // afterwards.
    void TearDown() override { delete moldura; }

    wxFrame* moldura = nullptr;
    wxPanel* painel = nullptr;
    wxStaticText* rotulo = nullptr;
    wxButton* botao = nullptr;
    wxGrid* grade = nullptr;
};

TEST_F(ConferenciaLayoutXvfb, WholeWindowReportsNothing) {
    // Comparing with an empty list, rather than testing empty(), prints the unexpected lines when
    // the check fails.
    EXPECT_EQ(ConfereLayout(moldura, kTelaEscritorio), std::vector<std::string>{});
}

TEST_F(ConferenciaLayoutXvfb, EachFaultIsNamed) {
    // These sizes and positions are set past the sizer, so a later Layout of the panel would undo
    // them. Keeping the height makes the width alone cause the cut.
    rotulo->SetSize(wxSize(20, rotulo->GetSize().y));
    botao->SetPosition(rotulo->GetPosition());
    // One narrow column gives two faults, since the header and the cells are measured separately.
    grade->SetColSize(0, 30);
    // The button would end at 450,320, while the panel lies inside a 400x300 frame. It is not
    // added to the sizer, so no layout pulls it back in.
    auto* fora = new wxButton(painel, wxID_ANY, "OK", wxPoint(390, 290), wxSize(60, 30));
    AssentaJanela();
    // A smaller screen makes the 400x300 frame too large without resizing it, which would disturb
    // the other faults.
    const std::vector<std::string> faltas = ConfereLayout(moldura, wxSize(300, 200));
    EXPECT_TRUE(Tem(faltas, "too large:"));
    EXPECT_TRUE(Tem(faltas, "text cut: wxStaticText"));
    EXPECT_TRUE(Tem(faltas, "overlap:"));
    EXPECT_TRUE(Tem(faltas, "header cut:"));
    EXPECT_TRUE(Tem(faltas, "value cut:"));
    EXPECT_TRUE(Tem(faltas, "outside: wxButton"));
    fora->Destroy();
}

// A drop-down shows its selection closed and opens a list as wide as its
// widest item: the selection must fit beside the arrow, the other items not.
TEST(ConferenciaLayoutSelecaoXvfb, DropDownNarrowerThanItsSelectionIsReported) {
    const wxString longo = "30/60/90 DIAS SEM ENTRADA CARTEIRA";
    const wxString curto = "A VISTA";
    using Cria = std::function<wxControl*(wxWindow*)>;
    // Selecao reads a wxComboBox through GetValue and a wxChoice through GetStringSelection; the
    // table runs the same steps over the kinds of drop-down.
    const std::vector<std::pair<std::string, Cria>> tipos = {
        {"editable combo", [](wxWindow* p) { return new wxComboBox(p, wxID_ANY); }},
        {"read-only kit combo", [](wxWindow* p) { return new CQHComboBox(p, wxID_ANY); }},
        {"choice", [](wxWindow* p) { return new wxChoice(p, wxID_ANY); }},
    };
    for (const auto& [nome, cria] : tipos) {
        SCOPED_TRACE(nome);
        auto* moldura = new wxFrame(nullptr, wxID_ANY, "Selecao");
        auto* painel = new wxPanel(moldura);
        auto* coluna = new wxBoxSizer(wxVERTICAL);
        wxControl* lista = cria(painel);
        auto* itens = dynamic_cast<wxItemContainer*>(lista);
        ASSERT_NE(itens, nullptr);
        itens->Append(curto);
        itens->Append(longo);
        coluna->Add(lista, 0, wxALL, 4);
        painel->SetSizer(coluna);
        moldura->SetSize(wxSize(500, 200));
        moldura->Show();
        const auto largura = [&](const wxString& texto) {
            // The sizer item has proportion 0 and no wxEXPAND, so the minimum width set here
            // becomes the control's width at the next Layout. GetSizeFromText adds the control's
            // own frame and arrow to the text.
            lista->SetMinSize(wxSize(lista->GetSizeFromText(texto).x, -1));
            painel->Layout();
            AssentaJanela();
        };
        const auto seleciona = [&](int indice) {
            // The cast in the else branch is unchecked: a maker added to tipos must return a
            // wxComboBox or a wxChoice.
            if (auto* combo = dynamic_cast<wxComboBox*>(lista))
                combo->SetSelection(indice);
            else
                static_cast<wxChoice*>(lista)->SetSelection(indice);
            AssentaJanela();
        };

        seleciona(1);
        largura(longo);
        EXPECT_EQ(ConfereLayout(moldura, kTelaEscritorio), std::vector<std::string>{});
        // Wide enough for the short selection only: the open list shows the
        // long item whole, so nothing is cut.
        seleciona(0);
        largura(curto + "WW");
        EXPECT_EQ(ConfereLayout(moldura, kTelaEscritorio), std::vector<std::string>{});
        // The width stays as it was for the short text, so the selection is the only thing that
        // can bring the new fault.
        seleciona(1);
        const std::vector<std::string> faltas = ConfereLayout(moldura, kTelaEscritorio);
        // The assertion guards the faltas[0] reads below, and a count of one also shows that the
        // narrow control causes no other fault.
        ASSERT_EQ(faltas.size(), 1u);
        EXPECT_EQ(faltas[0].rfind("selection cut:", 0), 0u) << faltas[0];
        EXPECT_NE(faltas[0].find(longo.utf8_str()), std::string::npos) << faltas[0];
        delete moldura;
    }
}

}  // namespace
