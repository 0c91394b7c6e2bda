/*
 * Lays out three amounts, a grid of partial totalisers and a small editor for one line, and fills
 * them from a summary map. MostraTotalizadores clears the page and then copies the map's figures
 * and lines in. A line picked in the grid arrives through OnTotalizadorSelecionado, which loads
 * the editor, and the buttons send the editor's contents back to the grid. m_editavel and
 * m_selecionado are the shared state from which OnAtualiza enables or disables the controls.
 */
#include "vbresumo/telas/VbResumoTabNaoFiscais.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "framework/RotinasFormulario.h"
#include "vbresumo/telas/QHGridTotalizadoresParciais.h"
#include "vbresumo/telas/VbResumoDoc.h"
#include "vbtelas/kit/ApresentadorWx.h"

CVbResumoTabNaoFiscais::CVbResumoTabNaoFiscais(CQHTabCtrl* tab) : CQHZVFCTabDialog(tab, IDD) {}

void CVbResumoTabNaoFiscais::CriaControles() {
    auto* linha = new wxBoxSizer(wxHORIZONTAL);
    auto* campos = new wxFlexGridSizer(2, 4, 6);
    auto campo = [&](int id, const char* rotulo) {
        return AdicionaCampoValor(this, campos, id, rotulo);
    };
    m_acrescimo = campo(1074, "Acréscimo:");
    m_cancelamento = campo(1078, "Cancelamento:");
    m_desconto = campo(1076, "Desconto:");
    linha->Add(campos, 0, wxALL, 6);
    auto* grupo = new wxStaticBoxSizer(
        new wxStaticBox(this, 1079, TextoParaWx("Totalizadores Parciais")), wxVERTICAL);
    m_grade = new CQHGridTotalizadoresParciais(
        this, 1080, CQHDadosMapaResumoTotalizador::kOperacaoNaoFiscal, this);
    m_grade->SetMinSize(wxSize(260, 120));
    grupo->Add(m_grade, 1, wxEXPAND);
    auto* edicao = new wxFlexGridSizer(2, 4, 6);
    edicao->Add(new wxStaticText(this, wxID_ANY, TextoParaWx("Valor Acumulado:")), 0,
                wxALIGN_CENTER_VERTICAL);
    m_valor = CriaEditValor(this, 1082);
    edicao->Add(m_valor);
    edicao->Add(new wxStaticText(this, wxID_ANY, TextoParaWx("Descrição:")), 0,
                wxALIGN_CENTER_VERTICAL);
    m_descricao = new wxTextCtrl(this, 1084);
    m_descricao->SetMaxLength(18);
    edicao->Add(m_descricao);
    grupo->Add(edicao, 0, wxTOP, 4);
    auto* botoes = new wxBoxSizer(wxHORIZONTAL);
    struct Botao {
        int id;
        const char* texto;
        void (CVbResumoTabNaoFiscais::*acao)();
    };
    for (const Botao& b : {Botao{1087, "Adicionar", &CVbResumoTabNaoFiscais::OnAdicionar},
                           Botao{1086, "Alterar", &CVbResumoTabNaoFiscais::OnAlterar},
                           Botao{1085, "Remover", &CVbResumoTabNaoFiscais::OnRemover}}) {
        auto* botao = new wxButton(this, b.id, TextoParaWx(b.texto));
        // acao is captured by value: b refers to an element of the loop's temporary list, which is
        // gone by the time a button is pressed.
        botao->Bind(wxEVT_BUTTON, [this, acao = b.acao](wxCommandEvent&) {
            ProtegeHandler([&] { (this->*acao)(); });
        });
        botoes->Add(botao, 0, wxRIGHT, 4);
    }
    grupo->Add(botoes, 0, wxTOP, 4);
    linha->Add(grupo, 1, wxEXPAND | wxALL, 6);
    SetSizer(linha);
    m_grade->OnInitialUpdate();
    for (int id : {1086, 1085, 1087, 1074, 1078, 1076, 1084, 1082})
        Bind(wxEVT_UPDATE_UI, &CVbResumoTabNaoFiscais::OnAtualiza, this, id);
}

void CVbResumoTabNaoFiscais::OnAtualiza(wxUpdateUIEvent& evento) {
    // 1086 (Alterar) and 1085 (Remover) act on a line, so they also need a selection. On an
    // editable map with no line selected, 1087 (Adicionar) is enabled and these two are not.
    const bool precisaLinha = evento.GetId() == 1086 || evento.GetId() == 1085;
    evento.Enable(m_editavel && (!precisaLinha || m_selecionado));
}

void CVbResumoTabNaoFiscais::MostraTotalizadores(const CQHDadosMapaResumo& mapa) {
    // Has to come first: LimpaCampos empties the grid and sets m_editavel without a map, so run
    // later it would wipe the lines and undo the last assignment below.
    LimpaCampos();
    const CamposNaoFiscaisMapa c = CamposNaoFiscaisMapa::De(mapa);
    m_acrescimo->SetValor(c.acrescimo);
    m_cancelamento->SetValor(c.cancelamento);
    m_desconto->SetValor(c.desconto);
    SetListaTotalizadores(c.linhas);
    m_editavel = CVbResumoDoc::EditavelAtual(&mapa);
}

void CVbResumoTabNaoFiscais::SetListaTotalizadores(const ListaTotalizadoresMapa& lista) {
    m_grade->SetListaTotalizadores(lista);
}

void CVbResumoTabNaoFiscais::LimpaCampos() {
    CQHZVFCTabDialog::LimpaCampos();
    for (CQHEditValor* e : {m_acrescimo, m_cancelamento, m_desconto, m_valor}) e->SetValor(CY{});
    m_descricao->ChangeValue(wxString());
    m_grade->SetListaTotalizadores(ListaTotalizadoresMapa());
    m_editavel = CVbResumoDoc::EditavelAtual();
    // Reset after the grid is emptied, so a selection callback made on the way cannot leave it
    // true.
    m_selecionado = false;
}

void CVbResumoTabNaoFiscais::OnTotalizadorSelecionado(const CQHDadosMapaResumoTotalizador* t) {
    m_selecionado = t != nullptr;
    // m_valor is still null while CriaControles is making the grid, so a call that early only
    // records the flag.
    if (!m_valor) return;
    m_valor->SetValor(t ? t->GetValor() : CY{});
    m_descricao->ChangeValue(t ? TextoParaWx(t->GetDescricao()) : wxString());
}

void CVbResumoTabNaoFiscais::OnAdicionar() {
    m_grade->AdicionaTotalizador(TextoDeWx(m_descricao->GetValue()), m_valor->GetValor());
    m_valor->SetFocus();
}

void CVbResumoTabNaoFiscais::OnAlterar() {
    // The call names no line: the grid picks it, and the button is enabled only while
    // m_selecionado is true.
    m_grade->AlteraTotalizador(TextoDeWx(m_descricao->GetValue()), m_valor->GetValor());
    m_valor->SetFocus();
}

void CVbResumoTabNaoFiscais::OnRemover() {
    m_grade->RemoveTotalizador();
    m_valor->SetFocus();
}
