/*
 * Moves one tax's figures between a summary map and a page of edits and a grid. MostraRegistro
 * goes through MostraTotalizadores and CamposTributadosMapa::De; ColetaRegistro goes the other way
 * through Campos and Para, and both pass m_tipo so that the page reads and writes the same tax.
 * The grid reports the selected line to OnTotalizadorSelecionado, which loads the base edit, and
 * OnAlterar sends that edit back to the grid. Leaving the discount or the cancellation makes the
 * form recalculate the net sale.
 */
#include "vbresumo/telas/VbResumoTabTributados.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "framework/RotinasFormulario.h"
#include "vbresumo/telas/QHGridTotalizadoresParciais.h"
#include "vbresumo/telas/VbResumoDoc.h"
#include "vbresumo/telas/VbResumoFormView.h"
#include "vbtelas/kit/ApresentadorWx.h"

CVbResumoTabTributados::CVbResumoTabTributados(CQHTabCtrl* tab, CVbResumoFormView* formulario,
                                               int tipo)
    : CQHZVFCTabDialog(tab, IDD), m_formulario(formulario), m_tipo(tipo) {}

void CVbResumoTabTributados::CriaControles() {
    auto* linha = new wxBoxSizer(wxHORIZONTAL);
    auto* campos = new wxFlexGridSizer(2, 4, 6);
    auto campo = [&](int id, const char* rotulo) {
        return AdicionaCampoValor(this, campos, id, rotulo);
    };
    m_acrescimo = campo(1063, "Acréscimo:");
    m_cancelamento = campo(1067, "Cancelamento:");
    m_desconto = campo(1065, "Desconto:");
    m_isencao = campo(1057, "Isenção:");
    m_naoIncidencia = campo(1059, "Não-Incidência:");
    m_substituicao = campo(1061, "Substituição:");
    linha->Add(campos, 0, wxALL, 6);

    auto* grupo = new wxStaticBoxSizer(
        new wxStaticBox(this, 1068, TextoParaWx("Totalizadores Parciais")), wxVERTICAL);
    m_grade = new CQHGridTotalizadoresParciais(this, 1069,
                                               CQHDadosMapaResumoTotalizador::kAliquotaICMS, this);
    m_grade->SetMinSize(wxSize(260, 120));
    grupo->Add(m_grade, 1, wxEXPAND);
    auto* base = new wxBoxSizer(wxHORIZONTAL);
    base->Add(new wxStaticText(this, wxID_ANY, TextoParaWx("Base de Cálculo:")), 0,
              wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    m_base = CriaEditValor(this, 1071);
    base->Add(m_base, 0, wxRIGHT, 4);
    auto* alterar = new wxButton(this, 1072, TextoParaWx("Alterar"));
    base->Add(alterar);
    grupo->Add(base, 0, wxTOP, 4);
    linha->Add(grupo, 1, wxEXPAND | wxALL, 6);
    SetSizer(linha);
    m_grade->OnInitialUpdate();

    alterar->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ProtegeHandler([&] { OnAlterar(); }); });
    // Of this page's amounts, only these two trigger the recalculation when the focus leaves them.
    for (CQHEditValor* e : {m_desconto, m_cancelamento}) {
        e->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& ev) {
            // Lets the control's own focus handling run as well; without Skip the event would stop
            // here.
            ev.Skip();
            ProtegeHandler([&] {
                if (m_formulario) m_formulario->CalculaVendaLiquida();
            });
        });
    }
    for (int id : {1072, 1063, 1071, 1067, 1065, 1057, 1059, 1061})
        Bind(wxEVT_UPDATE_UI, &CVbResumoTabTributados::OnAtualiza, this, id);
}

void CVbResumoTabTributados::OnAtualiza(wxUpdateUIEvent& evento) {
    // 1072 is Alterar, which needs a selected line. The base edit, 1071, follows m_editavel alone,
    // so it can accept typing with no line selected.
    evento.Enable(m_editavel && (evento.GetId() != 1072 || m_selecionado));
}

void CVbResumoTabTributados::MostraRegistro(CQHZVFCDados* dados) {
    CQHZVFCTabDialog::MostraRegistro(dados);
    // static_cast checks nothing at run time, so a non-null dados must really be a
    // CVbResumoDoc::Dados; a null one gets only the base class call above.
    if (auto* holder = static_cast<CVbResumoDoc::Dados*>(dados))
        MostraTotalizadores(holder->m_atual);
}

void CVbResumoTabTributados::MostraTotalizadores(const CQHDadosMapaResumo& mapa) {
    LimpaCampos();
    const CamposTributadosMapa c = CamposTributadosMapa::De(mapa, m_tipo);
    m_acrescimo->SetValor(c.acrescimo);
    m_cancelamento->SetValor(c.cancelamento);
    m_desconto->SetValor(c.desconto);
    m_isencao->SetValor(c.isencao);
    m_naoIncidencia->SetValor(c.naoIncidencia);
    m_substituicao->SetValor(c.substituicao);
    SetListaTotalizadores(c.linhas);
    // Set last, because LimpaCampos above has already given m_editavel the answer for no
    // particular map.
    m_editavel = CVbResumoDoc::EditavelAtual(&mapa);
}

CamposTributadosMapa CVbResumoTabTributados::Campos() {
    CamposTributadosMapa c;
    c.acrescimo = m_acrescimo->GetValor();
    c.cancelamento = m_cancelamento->GetValor();
    c.desconto = m_desconto->GetValor();
    c.isencao = m_isencao->GetValor();
    c.naoIncidencia = m_naoIncidencia->GetValor();
    c.substituicao = m_substituicao->GetValor();
    // The lines come from the grid alone: an amount typed in m_base but not applied with Alterar
    // is not part of the result.
    c.linhas = m_grade->Linhas().GetLista();
    return c;
}

void CVbResumoTabTributados::ColetaRegistro(CQHZVFCDados* dados) {
    CQHZVFCTabDialog::ColetaRegistro(dados);
    // m_editavel is not consulted, so a map shown read-only is written to as well.
    if (auto* holder = static_cast<CVbResumoDoc::Dados*>(dados))
        Campos().Para(holder->m_atual, m_tipo);
}

void CVbResumoTabTributados::SetListaTotalizadores(const ListaTotalizadoresMapa& lista) {
    m_grade->SetListaTotalizadores(lista);
}

void CVbResumoTabTributados::LimpaCampos() {
    CQHZVFCTabDialog::LimpaCampos();
    for (CQHEditValor* e : {m_acrescimo, m_base, m_cancelamento, m_desconto, m_isencao,
                            m_naoIncidencia, m_substituicao})
        e->SetValor(CY{});
    m_grade->SetListaTotalizadores(ListaTotalizadoresMapa());
    m_editavel = CVbResumoDoc::EditavelAtual();
    m_selecionado = false;
}

void CVbResumoTabTributados::OnTotalizadorSelecionado(const CQHDadosMapaResumoTotalizador* t) {
    m_selecionado = t != nullptr;
    // The grid is created before m_base, so a selection reported during CriaControles finds it
    // null. With no line selected the base shows zero.
    if (m_base) m_base->SetValor(t ? t->GetValor() : CY{});
}

void CVbResumoTabTributados::OnAlterar() {
    m_grade->AlteraTotalizador("", m_base->GetValor());
    m_base->SetFocus();
}
