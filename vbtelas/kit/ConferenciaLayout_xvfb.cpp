// ConfereLayout under Xvfb: a frame laid out whole reports nothing; each
// fault the screen tests look for is named once it is there.

#include "vbtelas/kit/ConferenciaLayout.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/grid.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <string>
#include <vector>

#include "test/support/ConferenciaTelaTeste.h"

namespace {

bool Tem(const std::vector<std::string>& faltas, const std::string& inicio) {
    for (const std::string& f : faltas)
        if (f.rfind(inicio, 0) == 0) return true;
    return false;
}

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
        grade->SetColSize(0, 200);
        coluna->Add(grade, 1, wxEXPAND | wxALL, 4);
        painel->SetSizer(coluna);
        moldura->SetSize(wxSize(400, 300));
        moldura->Show();
        AssentaJanela();
    }
    void TearDown() override { delete moldura; }

    wxFrame* moldura = nullptr;
    wxPanel* painel = nullptr;
    wxStaticText* rotulo = nullptr;
    wxButton* botao = nullptr;
    wxGrid* grade = nullptr;
};

TEST_F(ConferenciaLayoutXvfb, WholeWindowReportsNothing) {
    EXPECT_EQ(ConfereLayout(moldura, kTelaEscritorio), std::vector<std::string>{});
}

TEST_F(ConferenciaLayoutXvfb, EachFaultIsNamed) {
    rotulo->SetSize(wxSize(20, rotulo->GetSize().y));
    botao->SetPosition(rotulo->GetPosition());
    grade->SetColSize(0, 30);
    auto* fora = new wxButton(painel, wxID_ANY, "OK", wxPoint(390, 290), wxSize(60, 30));
    AssentaJanela();
    const std::vector<std::string> faltas = ConfereLayout(moldura, wxSize(300, 200));
    EXPECT_TRUE(Tem(faltas, "too large:"));
    EXPECT_TRUE(Tem(faltas, "text cut: wxStaticText"));
    EXPECT_TRUE(Tem(faltas, "overlap:"));
    EXPECT_TRUE(Tem(faltas, "header cut:"));
    EXPECT_TRUE(Tem(faltas, "value cut:"));
    EXPECT_TRUE(Tem(faltas, "outside: wxButton"));
    fora->Destroy();
}

}  // namespace
