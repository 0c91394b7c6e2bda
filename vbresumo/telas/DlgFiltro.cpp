/*
 * Builds the modal filter dialog and carries values between its controls and the borrowed filter.
 * The controls are null until CriaControles has run, so whatever touches them has to come later.
 * OnInitDialog prepares the two lookup fields and shows the filter through MostraCampos, and OnOK
 * takes the opposite way through Campos. In between, edits live in the controls alone.
 */
#include "vbresumo/telas/DlgFiltro.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "framework/QHZVFCPrograma.h"
#include "framework/QHZVVelmoAppInfo.h"
#include "framework/RotinasFormulario.h"
#include "vbresumo/telas/VbResumoDoc.h"
#include "vbtelas/kit/ApresentadorWx.h"
#include "vbtelas/kit/QHEditData.h"
#include "vbtelas/kit/QHEditECF.h"
#include "vbtelas/kit/QHEditFilial.h"

CDlgFiltro::CDlgFiltro(FiltroMapaResumo* filtro, wxWindow* pai)
    : CQHZVFCDialog(IDD, pai), m_filtro(filtro) {}

void CDlgFiltro::CriaControles() {
    // The window exists only from here on.
    SetTitle(TextoParaWx("Filtro de Mapa Resumo"));
    auto* coluna = new wxBoxSizer(wxVERTICAL);
    auto* periodo =
        new wxStaticBoxSizer(new wxStaticBox(this, 1014, TextoParaWx("Período")), wxHORIZONTAL);
    periodo->Add(new wxStaticText(this, 1016, TextoParaWx("Inicial:")), 0,
                 wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    m_inicial = new CQHEditData(this, 1006);
    periodo->Add(m_inicial, 0, wxRIGHT, 8);
    periodo->Add(new wxStaticText(this, 1017, TextoParaWx("Final:")), 0,
                 wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    m_final = new CQHEditData(this, 1007);
    periodo->Add(m_final, 0);
    coluna->Add(periodo, 0, wxEXPAND | wxALL, 6);

    auto* pendentes = new wxStaticBoxSizer(
        new wxStaticBox(this, 1015, TextoParaWx("Integrações Pendentes")), wxHORIZONTAL);
    m_fiscal = new wxCheckBox(this, 1012, TextoParaWx("Fiscal"));
    m_contabil = new wxCheckBox(this, 1010, TextoParaWx("Contábil"));
    m_estoque = new wxCheckBox(this, 1011, TextoParaWx("Estoque"));
    m_financeiro = new wxCheckBox(this, 1013, TextoParaWx("Financeiro"));
    // The two hidden boxes are still filled by MostraCampos and read by Campos. A value shown in
    // them therefore comes back unchanged on OK, although the user can neither see nor alter it.
    m_estoque->Hide();
    m_financeiro->Hide();
    for (wxCheckBox* c : {m_fiscal, m_contabil, m_estoque, m_financeiro})
        pendentes->Add(c, 0, wxRIGHT, 8);
    coluna->Add(pendentes, 0, wxEXPAND | wxLEFT | wxRIGHT, 6);

    // Three columns, filled in order: label, field, name. The hidden name texts take the third
    // cell, so that the ECF label starts the second row. OnInitDialog hands their ids, 1019 and
    // 1021, to the lookup fields.
    auto* grade = new wxFlexGridSizer(3, 4, 6);
    grade->Add(new wxStaticText(this, 1018, TextoParaWx("Filial:")), 0, wxALIGN_CENTER_VERTICAL);
    m_filial = new CQHEditFilial(this, 1008);
    grade->Add(m_filial);
    auto* nomeFilial = new wxStaticText(this, 1019, wxString());
    nomeFilial->Hide();
    grade->Add(nomeFilial);
    grade->Add(new wxStaticText(this, 1020, TextoParaWx("ECF:")), 0, wxALIGN_CENTER_VERTICAL);
    m_ecf = new CQHEditECF(this, 1009);
    grade->Add(m_ecf);
    auto* nomeECF = new wxStaticText(this, 1021, wxString());
    nomeECF->Hide();
    grade->Add(nomeECF);
    coluna->Add(grade, 0, wxALL, 6);

    m_manter = new wxCheckBox(this, 1022, TextoParaWx("Manter filtro ativado"));
    coluna->Add(m_manter, 0, wxLEFT | wxRIGHT, 6);
    auto* botoes = new wxBoxSizer(wxHORIZONTAL);
    auto* ok = new wxButton(this, IDOK, "OK");
    ok->SetDefault();
    botoes->Add(ok, 0, wxRIGHT, 4);
    botoes->Add(new wxButton(this, IDCANCEL, "Cancelar"), 0, wxRIGHT, 4);
    auto* limpar = new wxButton(this, 1005, TextoParaWx("&Limpar"));
    botoes->Add(limpar);
    coluna->Add(botoes, 0, wxALIGN_RIGHT | wxALL, 6);
    SetSizerAndFit(coluna);

    limpar->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ProtegeHandler([&] { OnLimpar(); }); });
    // Skip lets the control do its own focus handling as well; wxWidgets expects this of focus
    // handlers, and without it the field could misbehave when it is left.
    m_filial->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& e) {
        e.Skip();
        ProtegeHandler([&] { OnKillFocusFilial(); });
    });
}

bool CDlgFiltro::OnInitDialog() {
    CQHZVFCDialog::OnInitDialog();
    // Without a filter there is nothing to show, so the fields stay as created; OnOK makes the
    // same check before it writes.
    if (!m_filtro) return false;
    const CQHZVVelmoPrograma* programa = CQHZVVelmoPrograma::AtualVelmo();
    const CQHZVVelmoAppInfo* info = programa ? programa->GetAppInfo() : nullptr;
    CVbResumoDoc* documento = CVbResumoDoc::Atual();
    m_filial->AceitarFilialZero(true);
    // The list type is spelled out because the two pointers have different classes, from which no
    // common element type could be deduced. Both fields get their session data and connections
    // before MostraCampos sets a position in them.
    for (CQHEditConsulta* edit : std::initializer_list<CQHEditConsulta*>{m_filial, m_ecf}) {
        if (info) edit->Inicializa(info->m_empresa, info->m_usuario, info->m_sessao);
        if (documento) edit->SetConexoes(documento->GetConexoes());
    }
    m_filial->SetStatic(1019);
    m_ecf->SetStatic(1021);
    MostraCampos(CamposFiltroMapaResumo::De(*m_filtro));
    return true;
}

CamposFiltroMapaResumo CDlgFiltro::Campos() {
    CamposFiltroMapaResumo c;
    c.dataInicial = static_cast<uint32_t>(m_inicial->GetDataComoNumero());
    c.dataFinal = static_cast<uint32_t>(m_final->GetDataComoNumero());
    c.filial = m_filial->GetPosicao(nullptr);
    c.ecf = m_ecf->GetPosicao(nullptr);
    c.fiscal = m_fiscal->GetValue();
    c.contabil = m_contabil->GetValue();
    c.estoque = m_estoque->GetValue();
    c.financeiro = m_financeiro->GetValue();
    c.manter = m_manter->GetValue();
    return c;
}

void CDlgFiltro::MostraCampos(const CamposFiltroMapaResumo& c) {
    m_final->SetData(c.dataFinal);
    m_inicial->SetData(c.dataInicial);
    m_ecf->SetPosicao(c.ecf);
    m_filial->SetPosicao(c.filial);
    m_fiscal->SetValue(c.fiscal);
    m_contabil->SetValue(c.contabil);
    m_estoque->SetValue(c.estoque);
    m_financeiro->SetValue(c.financeiro);
    m_manter->SetValue(c.manter);
}

// Shows a default-constructed set of values in the controls. The filter itself is not touched, so
// Cancel after this still keeps the old one.
void CDlgFiltro::OnLimpar() { MostraCampos(CamposFiltroMapaResumo()); }

// The chosen ECF is dropped before the field is tied to the branch just entered. Position 0 counts
// as no branch and disables the ECF field; position 3, for instance, enables it.
void CDlgFiltro::OnKillFocusFilial() {
    const uint32_t filial = m_filial->GetPosicao(nullptr);
    m_ecf->SetPosicao(0);
    m_ecf->SetPonteiroFilial(filial);
    m_ecf->Enable(filial != 0);
}

// The filter is written before the modal loop ends, so the caller can use it as soon as DoModal
// returns IDOK. Para writes into the existing object, which is how the tree's period, absent from
// this dialog, keeps its values.
void CDlgFiltro::OnOK() {
    if (m_filtro) Campos().Para(*m_filtro);
    EndModal(IDOK);
}
