/*
 * Shows the working coupon's payment condition, totals, instalments and amount due. The controls
 * are created first, then given their connection and session, and filled after that. When the
 * focus leaves the condition, its position goes to the billing logic; the amounts are read back
 * from there, so the page works out none itself.
 */
#include "vbnotas/telas/VbNotasTabFaturamento.h"

#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "vbnotas/telas/VbNotasGridParcela.h"
#include "vbtelas/kit/ApresentadorWx.h"
#include "vbtelas/kit/QHEditCondicaoPagto.h"
#include "vbtelas/kit/QHEditValor.h"
#include "vbtelas/kit/SaidaEdit.h"

CVbNotasTabFaturamento::CVbNotasTabFaturamento(CQHTabCtrl* tab, CVbNotasPastas& pastas)
    : CVbNotasTabBase(tab, IDD, pastas), m_logica(pastas.Regras()) {}

void CVbNotasTabFaturamento::CriaControles() {
    auto* coluna = new wxBoxSizer(wxVERTICAL);
    auto* campos = new wxFlexGridSizer(3, 4, 6);
    auto rotulo = [&](const char* texto, int id = wxID_ANY) {
        campos->Add(new wxStaticText(this, id, TextoParaWx(texto)), 0, wxALIGN_CENTER_VERTICAL);
    };
    // Adds an amount field that starts at zero. The sizer has three columns and these rows use
    // only two, so the spacer fills the third and keeps the next label in the first.
    auto valor = [&](int id) {
        auto* e = new CQHEditValor(this, id);
        e->SetInteiros(9);
        e->SetDecimais(2);
        e->SetValor(CY{});
        campos->Add(e);
        campos->AddSpacer(0);
        return e;
    };
    rotulo("Condição de Pagamento:");
    m_condicao = new CQHEditCondicaoPagto(this, 1053);
    campos->Add(m_condicao);
    campos->Add(new wxStaticText(this, 1054, wxString(), wxDefaultPosition, wxSize(220, -1)), 0,
                wxALIGN_CENTER_VERTICAL);
    rotulo("Total dos Itens:");
    m_totalItens = valor(1055);
    rotulo("Descontos:");
    m_descontos = valor(1056);
    rotulo("Acréscimos:");
    m_acrescimos = valor(1057);
    coluna->Add(campos, 0, wxALL, 6);

    auto* grupo =
        new wxStaticBoxSizer(new wxStaticBox(this, 1061, TextoParaWx("Parcelas")), wxVERTICAL);
    m_grade = new CVbNotasGridParcela(this, 1058, m_logica);
    m_grade->SetMinSize(wxSize(260, 120));
    grupo->Add(m_grade, 1, wxEXPAND);
    coluna->Add(grupo, 1, wxEXPAND | wxLEFT | wxRIGHT, 6);
    auto* total = new wxBoxSizer(wxHORIZONTAL);
    total->Add(new wxStaticText(this, 1059, TextoParaWx("Total a Pagar:")), 0,
               wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    m_totalAPagar = new CQHEditValor(this, 1060);
    m_totalAPagar->SetInteiros(9);
    m_totalAPagar->SetDecimais(2);
    m_totalAPagar->SetValor(CY{});
    total->Add(m_totalAPagar);
    coluna->Add(total, 0, wxALL, 6);
    SetSizer(coluna);
    m_grade->OnInitialUpdate();

    // As on the items page: the edit checks what was typed in a call it
    // queues when the focus leaves; queued twice, its choice is known here.
    m_condicao->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& e) {
        // Lets the edit handle the lost focus as well; without it the typed text would not be
        // checked.
        e.Skip();
        AposSaidaDoEdit(this, [this] { Protege([this] { OnKillfocusCondicaoPagto(); }); });
    });
    Bind(wxEVT_UPDATE_UI, &CVbNotasTabFaturamento::OnUpdateCampoNota, this, 1053);
    // These four are results, so they stay disabled even while the invoice is being typed.
    SomenteLeitura({1055, 1056, 1057, 1060});
}

void CVbNotasTabFaturamento::InicializaComandos() {
    CVbNotasTabBase::InicializaComandos();
    InicializaGrade(m_grade);
    // 1054 is the empty label created beside the edit, which takes the description.
    InicializaConsulta(m_condicao, 1054);
}

void CVbNotasTabFaturamento::OnUpdateCampoNota(wxUpdateUIEvent& evento) {
    evento.Enable(EhNotaEmDigitacao());
}

void CVbNotasTabFaturamento::MostraRegistro(CQHZVFCDados*) {
    // The record passed in is not used: the fields are emptied and then filled from the logic.
    LimpaCampos();
    AtualizaFaturamento();
}

void CVbNotasTabFaturamento::LimpaCampos() {
    // Ignored until the page's commands are ready.
    if (!GetComandosProntos()) return;
    CVbNotasTabBase::LimpaCampos();
    m_condicao->SetPosicao(0);
    for (CQHEditValor* e : {m_totalItens, m_descontos, m_acrescimos, m_totalAPagar})
        e->SetValor(CY{});
    m_grade->AtualizaGrade();
}

void CVbNotasTabFaturamento::AtualizaFaturamento() {
    const TotaisFaturamento t = m_logica.Totais();
    // Written back from the logic, so the field shows the coupon's condition and not merely the
    // last one typed.
    m_condicao->SetPosicao(t.condicao);
    m_totalItens->SetValor(t.totalItens);
    m_descontos->SetValor(t.descontos);
    m_acrescimos->SetValor(t.acrescimos);
    m_totalAPagar->SetValor(t.totalAPagar);
    m_grade->AtualizaGrade();
}

void CVbNotasTabFaturamento::OnKillfocusCondicaoPagto() {
    // Nothing is refreshed here; after a change the rules come back through AtualizaFaturamento.
    // An empty field gives position 0.
    m_logica.CondicaoDigitada(m_condicao->GetPosicao(nullptr));
}
