/*
 * Builds the payment window of a pre-sale or DAV and carries values between its controls and a
 * ModeloPagamentoPVDAV, which holds the fields shown. The controls are created first and the model
 * only in OnInitDialog, so the handlers test m_modelo before using it. An event hands the
 * control's value to the model, then Recalculou or MostraCampos copies the model's fields back to
 * the screen. OnOK closes the window with IDOK only when the model's Confirma returns 0.
 */
#include "vbtelas/venda/QHPagamentoPVDAVDlg.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "vbtelas/kit/QHEdit.h"
#include "vbtelas/kit/QHEditData.h"
#include "vbtelas/kit/QHEditValor.h"
#include "vbtelas/kit/QHGridParcelaPVDAV.h"
#include "vbtelas/venda/DialogoVendaWx.h"
#include "vbtelas/venda/QHComboCondicaoPagto.h"
#include "vbtelas/venda/QHComboFormaPagto.h"

using namespace dialogo_venda;

namespace {
using M = ModeloPagamentoPVDAV;

// A static label. A negative id stands for none and becomes wxID_ANY; x and y are converted by
// Pos.
struct Rotulo {
    int id;
    const char* texto;
    int x;
    int y;
};
constexpr Rotulo kRotulos[] = {
    {-1, "Total dos Itens:", 7, 9},        {14034, "Desconto Especial:", 7, 31},
    {-1, "Condição de Pagamento:", 7, 53}, {13116, "Forma de Pagamento:", 7, 75},
    {13117, "Desconto:", 7, 97},           {13118, "Acréscimo:", 7, 119},
    {13119, "Total a Pagar:", 7, 141},     {13113, "Parcela:", 280, 130},
    {13114, "Vencimento:", 280, 152},      {13115, "Valor:", 280, 174},
};
}  // namespace

CQHPagamentoPVDAVDlg::CQHPagamentoPVDAVDlg(wxWindow* pai) : CQHDialogEx(M::IDD, pai) {}

CQHPagamentoPVDAVDlg::~CQHPagamentoPVDAVDlg() = default;

// A null pointer leaves the copy held so far. Call it before the dialog is initialised, because
// OnInitDialog is where the copy is handed to the model.
void CQHPagamentoPVDAVDlg::SetDadosPVDAV(const CQHDadosPVDAV* documento) {
    if (documento) m_documento = *documento;
}

// Once the model exists its document is the answer; before that it is the copy made by
// SetDadosPVDAV. The caller must not free it, and must copy what it needs while the dialog lives.
CQHDadosPVDAV* CQHPagamentoPVDAVDlg::GetDadosPVDAV() {
    return m_modelo ? m_modelo->GetDadosPVDAV() : &m_documento;
}

// The members keep plain pointers because wxWidgets destroys child windows with their parent; none
// may be deleted here.
void CQHPagamentoPVDAVDlg::CriaControles() {
    SetTitle("Pagamento");
    for (const Rotulo& r : kRotulos)
        new wxStaticText(this, r.id < 0 ? wxID_ANY : r.id, Wx(r.texto), Pos(this, r.x, r.y));
    // Makes a right-aligned amount field of the common size. Its number format is set later, in
    // OnInitDialog.
    auto valor = [this](int id, int x, int y) {
        auto* e = new CQHEditValor(this, id, wxTE_RIGHT);
        e->SetSize(wxRect(Pos(this, x, y), Tam(this, 80, 14)));
        return e;
    };
    m_totalItens = valor(M::IDC_TOTAL_ITENS, 95, 7);
    m_descontoEspecial = valor(M::IDC_DESCONTO_ESPECIAL, 95, 29);
    m_percentual = new wxCheckBox(this, M::IDC_PERCENTUAL, "%", Pos(this, 180, 31));
    // The combos hold a condition or form name of some 35 capitals whole;
    // the instalments stand right of them.
    m_condicao = new CQHComboCondicaoPagto(this, M::IDC_CONDICAO);
    // 95 + 170 ends the combos at 265, ten units short of the group box at 275; a wider combo
    // means moving the box and its contents too.
    m_condicao->SetSize(wxRect(Pos(this, 95, 51), Tam(this, 170, 14)));
    m_forma = new CQHComboFormaPagto(this, M::IDC_FORMA);
    m_forma->SetSize(wxRect(Pos(this, 95, 73), Tam(this, 170, 14)));
    m_desconto = valor(M::IDC_DESCONTO, 95, 95);
    m_acrescimo = valor(M::IDC_ACRESCIMO, 95, 117);
    m_totalAPagar = valor(M::IDC_TOTAL_A_PAGAR, 95, 139);
    new wxStaticBox(this, 13112, "Parcelas", Pos(this, 275, 4), Tam(this, 210, 194));
    m_grade = new CQHGridParcelaPVDAV(this, M::IDC_GRID);
    m_grade->SetSize(wxRect(Pos(this, 280, 14), Tam(this, 200, 110)));
    m_parcela = new CQHEdit(this, M::IDC_PARCELA);
    m_parcela->SetSize(wxRect(Pos(this, 330, 128), Tam(this, 90, 14)));
    m_vencimento = new CQHEditData(this, M::IDC_VENCIMENTO);
    m_vencimento->SetSize(wxRect(Pos(this, 330, 150), Tam(this, 90, 14)));
    m_valorParcela = valor(M::IDC_VALOR_PARCELA, 330, 172);
    new wxButton(this, M::IDC_ALTERAR, "Alterar", Pos(this, 425, 172), Tam(this, 55, 14));
    auto* ok = new wxButton(this, IDOK, "OK", Pos(this, 370, 205), Tam(this, 55, 14));
    new wxButton(this, IDCANCEL, "Cancelar", Pos(this, 430, 205), Tam(this, 55, 14));
    ok->SetDefault();
    // The Cancelar button ends at 430 + 55 = 485 and 205 + 14 = 219, which leaves a margin of 7 on
    // both sides.
    SetClientSize(Tam(this, 492, 226));

    // These fields only show results. wxWidgets repeats update events in idle time, so a direct
    // Enable(true) elsewhere would soon be undone.
    for (int id : {M::IDC_TOTAL_ITENS, M::IDC_PARCELA, M::IDC_DESCONTO, M::IDC_ACRESCIMO,
                   M::IDC_TOTAL_A_PAGAR})
        Bind(
            wxEVT_UPDATE_UI, [](wxUpdateUIEvent& e) { e.Enable(false); }, id);
    Bind(
        wxEVT_UPDATE_UI,
        [this](wxUpdateUIEvent& e) { e.Enable(m_modelo && m_modelo->GetEditavel()); }, IDOK);
    for (int id : {M::IDC_VENCIMENTO, M::IDC_VALOR_PARCELA, M::IDC_ALTERAR})
        Bind(
            wxEVT_UPDATE_UI,
            [this](wxUpdateUIEvent& e) {
                e.Enable(m_modelo && m_modelo->ConteudoGridHabilitado());
            },
            id);
    // The answer comes from the model each time the event arrives, so the two controls follow its
    // state without being told of changes.
    for (int id : {M::IDC_DESCONTO_ESPECIAL, M::IDC_PERCENTUAL})
        Bind(
            wxEVT_UPDATE_UI,
            [this](wxUpdateUIEvent& e) {
                Protegido(this,
                          [&] { e.Enable(m_modelo && m_modelo->DescontoEspecialHabilitado()); });
            },
            id);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnClickedBtnAlterar(); }, M::IDC_ALTERAR);
    m_condicao->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { OnSelchangeCmbCondicaoPagto(); });
    // Skip lets the native control finish its own focus handling. CallAfter puts the recalculation
    // off until the focus has moved, so that anything it shows or focuses doesn't interfere with
    // the change under way.
    m_descontoEspecial->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& e) {
        e.Skip();
        CallAfter([this] { OnKillfocusDescontoEspecial(); });
    });
    m_percentual->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnClickedChkPercentualValor(); });
}

// The order matters: model, grid, combos, number formats, then Abre and the first display. The
// base class's result is returned whatever happens in the block.
bool CQHPagamentoPVDAVDlg::OnInitDialog() {
    const bool r = CQHDialogEx::OnInitDialog();
    Protegido(this, [&] {
        m_modelo = std::make_unique<M>(GetConexoes(), GetUsuario());
        m_modelo->SetTrataDados(m_trataDados);
        m_modelo->SetDadosPVDAV(&m_documento);
        m_grade->SetConexoes(GetConexoes());
        m_grade->Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao());
        // The grid receives the model's document, not m_documento directly, so that it lists the
        // instalments the model works on.
        m_grade->SetPVDAV(m_modelo->GetDadosPVDAV());
        m_grade->OnInitialUpdate();
        // The casts give the braced list a single element type, without which the loop wouldn't
        // compile.
        for (CQHComboBox* c :
             {static_cast<CQHComboBox*>(m_condicao), static_cast<CQHComboBox*>(m_forma)}) {
            c->SetConexoes(GetConexoes());
            c->Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao());
        }
        // Preselects the first condition if the list has one. SetSelection sends no event, so no
        // recalculation starts here.
        if (m_condicao->GetCount() > 0) m_condicao->SetSelection(0);
        for (CQHEditValor* e : {m_totalItens, m_descontoEspecial, m_desconto, m_acrescimo,
                                m_totalAPagar, m_valorParcela}) {
            e->SetDecimais(2);
            e->SetInteiros(9);
            e->SetPodeNegativo(false);
            e->SetExcederDecimais(false);
        }
        m_modelo->Abre();
        MostraCampos();
    });
    return r;
}

// Copies all the fields to the screen, inputs included, so typed values the model hasn't received
// are overwritten. Needs m_modelo.
void CQHPagamentoPVDAVDlg::MostraCampos() {
    const M::Campos& c = m_modelo->GetCampos();
    m_totalItens->SetValor(c.totalItens);
    m_descontoEspecial->SetValor(c.descontoEspecial);
    m_percentual->SetValue(c.percentual);
    m_condicao->SetPosicao(c.condicao);
    m_forma->SetPosicao(c.forma);
    m_desconto->SetValor(c.desconto);
    m_acrescimo->SetValor(c.acrescimo);
    m_totalAPagar->SetValor(c.totalAPagar);
    m_parcela->SetText(c.parcela);
    m_vencimento->SetData(c.vencimento);
    m_valorParcela->SetValor(c.valorParcela);
    m_grade->AtualizaLinhas();
}

// Refreshes only the calculated amounts and the grid. The special discount, the combos and the
// instalment fields stay as the user left them.
void CQHPagamentoPVDAVDlg::Recalculou() {
    const M::Campos& c = m_modelo->GetCampos();
    m_desconto->SetValor(c.desconto);
    m_acrescimo->SetValor(c.acrescimo);
    m_totalAPagar->SetValor(c.totalAPagar);
    m_grade->AtualizaLinhas();
}

void CQHPagamentoPVDAVDlg::OnSelchangeCmbCondicaoPagto() {
    if (!m_modelo) return;
    Protegido(this, [&] {
        m_modelo->MudaCondicao(static_cast<uint32_t>(m_condicao->GetPosicao()));
        Recalculou();
    });
}

void CQHPagamentoPVDAVDlg::OnKillfocusDescontoEspecial() {
    if (!m_modelo) return;
    Protegido(this, [&] {
        m_modelo->SaiDescontoEspecial(m_descontoEspecial->GetValor());
        Recalculou();
    });
}

// Passes only the new state of the box; the amount reaches the model through the focus handler.
void CQHPagamentoPVDAVDlg::OnClickedChkPercentualValor() {
    if (!m_modelo) return;
    Protegido(this, [&] {
        m_modelo->ClicaPercentual(m_percentual->GetValue());
        Recalculou();
    });
}

// Ignores other grids and negative positions, then refreshes just the three instalment fields.
void CQHPagamentoPVDAVDlg::OnLinhaSelecionadaGrid(uint32_t idGrid, long posicaoRegistro) {
    if (!m_modelo || idGrid != static_cast<uint32_t>(M::IDC_GRID) || posicaoRegistro < 0) return;
    Protegido(this, [&] {
        m_modelo->SelecionaParcela(posicaoRegistro);
        const M::Campos& c = m_modelo->GetCampos();
        m_parcela->SetText(c.parcela);
        m_vencimento->SetData(c.vencimento);
        m_valorParcela->SetValor(c.valorParcela);
    });
}

// The typed date and amount must be in the model's fields before AlteraParcela reads them. If it
// returns false the screen isn't redrawn, so the user can correct the entry.
void CQHPagamentoPVDAVDlg::OnClickedBtnAlterar() {
    if (!m_modelo) return;
    Protegido(this, [&] {
        M::Campos& c = m_modelo->GetCampos();
        c.vencimento = static_cast<uint32_t>(m_vencimento->GetDataComoNumero());
        c.valorParcela = m_valorParcela->GetValor();
        if (m_modelo->AlteraParcela()) MostraCampos();
    });
}

// The payment form has no change handler, so its choice reaches the model only here, along with
// the condition.
void CQHPagamentoPVDAVDlg::OnOK() {
    if (!m_modelo) return;
    Protegido(this, [&] {
        const int foco = m_modelo->Confirma(static_cast<uint32_t>(m_condicao->GetPosicao()),
                                            static_cast<uint32_t>(m_forma->GetPosicao()));
        if (foco == 0) {
            if (IsModal()) EndModal(IDOK);
            return;
        }
        // A positive result is the id of the control to focus. A negative one keeps the window
        // open and leaves the focus alone.
        if (foco > 0)
            if (wxWindow* j = FindWindow(foco)) j->SetFocus();
    });
}
