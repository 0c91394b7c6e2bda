/*
 * Runs the payment window of a manual sale on top of CQHLogicaPagamentoCupom in its VendaManual
 * variant. The usual cycle is Le, which copies the inputs into the logic's fields, then an
 * operation of the logic, then Mostra, which copies the fields back; skipping Le would lose what
 * was typed. The logic is created in OnInitDialog, and only if there is an engine. A payment that
 * completes the sale closes the window with IDOK through Trata, while OnCancel calls the logic's
 * Cancela and ends with IDCANCEL.
 */
#include "vbtelas/venda/QHPagamentoRVMDlg.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include "vbtelas/kit/QHControleComandos.h"
#include "vbtelas/kit/QHEditValor.h"
#include "vbtelas/kit/RotinasTela.h"
#include "vbtelas/venda/DialogoVendaWx.h"
#include "vbtelas/venda/GeometriaDialogo.h"
#include "vbtelas/venda/QHComboCondicaoPagto.h"
#include "vbtelas/venda/QHComboFormaPagto.h"
#include "vbtelas/venda/QHControleEmissaoCupomFiscal.h"
#include "vbtelas/venda/QHGridFormaPagtoRVM.h"
#include "vbtelas/venda/QHParcelaRVMDlg.h"

using dialogo_venda::Protegido;

namespace {

using Comandos = CQHControleComandos<CQHPagamentoRVMDlg>;
using L = CQHLogicaPagamentoCupom;

// Each id ties a control to its event bindings, and for the amount fields it is also the key in
// m_edits, so ids must stay unique within the dialog.
constexpr int kTotalVenda = 13507, kDescontoEspecial = 13501, kPercentual = 13502,
              kCondicao = 13508, kDescontoCondicao = 13514, kSubtotal = 13505, kAcrescimo = 13516,
              kTotalAPagar = 13518, kGrade = 13526, kEntrada = 13503, kForma = 13510,
              kSaldo = 13524, kRecebimento = 13522, kEfetivar = 13521, kRecebido = 13520,
              kTroco = 13525, kParcelas = 13511;

// A static label with its rectangle in the units RetanguloDlg takes; id -1 means it needs no id of
// its own.
struct Rotulo {
    int id;
    const char* texto;
    int x, y, cx, cy;
};
const Rotulo kRotulos[] = {
    {13506, "Total da Venda:", 7, 13, 52, 8},  {13500, "Desconto Especial:", 246, 13, 62, 8},
    {-1, "Cond. Pagto:", 7, 29, 44, 8},        {13513, "Desconto:", 7, 48, 34, 8},
    {13504, "Subtotal:", 246, 48, 30, 8},      {13515, "Acréscimo:", 7, 66, 36, 8},
    {13517, "Total a Pagar:", 246, 67, 46, 8}, {13512, "Forma:", 64, 196, 24, 8},
    {13523, "Saldo:", 14, 213, 21, 8},         {13270, "Recebimento:", 222, 214, 45, 8},
    {13519, "Recebido:", 7, 238, 33, 8},       {13271, "Troco:", 112, 238, 22, 8},
};
// An amount field. All share the size 50 by 14, so only the position is kept; somenteLeitura marks
// those the cashier can't type in.
struct Valor {
    int id;
    int x, y;
    bool somenteLeitura;
};
// Mostra writes to every id in this table through Edit without a null test, so an entry removed
// here must be removed there too.
const Valor kValores[] = {
    {kTotalVenda, 66, 7, true},        {kDescontoEspecial, 313, 7, false},
    {kDescontoCondicao, 66, 42, true}, {kSubtotal, 313, 42, true},
    {kAcrescimo, 66, 60, true},        {kTotalAPagar, 313, 60, true},
    {kSaldo, 41, 208, true},           {kRecebimento, 272, 208, false},
    {kRecebido, 44, 232, true},        {kTroco, 138, 232, true},
};

}  // namespace

// The shortcut object is installed with the exact type that AssociaComandos later casts back to;
// change both together.
CQHPagamentoRVMDlg::CQHPagamentoRVMDlg(wxWindow* pai) : CQHDialogEx(IDD, pai) {
    SetControleComandos(std::make_unique<Comandos>(this, kTelaAtalhos));
}

CQHPagamentoRVMDlg::~CQHPagamentoRVMDlg() = default;

CQHDadosCupom* CQHPagamentoRVMDlg::GetDadosCupom() const {
    return m_motor ? m_motor->GetDadosCupomFiscal() : nullptr;
}

// Uses find because operator[] would add a null entry for an unknown id, which the loop in
// OnInitDialog would then dereference.
CQHEditValor* CQHPagamentoRVMDlg::Edit(int id) const {
    auto i = m_edits.find(id);
    return i == m_edits.end() ? nullptr : i->second;
}

void CQHPagamentoRVMDlg::CriaControles() {
    SetTitle("Pagamentos");
    SetClientSize(RetanguloDlg(this, 0, 0, 397, 254).GetSize());
    auto poe = [&](wxWindow* j, int x, int y, int cx, int cy) {
        j->SetSize(RetanguloDlg(this, x, y, cx, cy));
    };
    // The group ends at 79 + 149 = 228, so the row of totals and buttons at 232 lies below it.
    const wxRect grupo = RetanguloDlg(this, 7, 79, 383, 149);
    new wxStaticBox(this, 13509, "Pagamentos", grupo.GetPosition(), grupo.GetSize());
    for (const Rotulo& r : kRotulos)
        poe(new wxStaticText(this, r.id == -1 ? wxID_ANY : r.id, TextoParaWx(r.texto)), r.x, r.y,
            r.cx, r.cy);
    for (const Valor& v : kValores) {
        auto* e = new CQHEditValor(this, v.id, wxTE_RIGHT);
        poe(e, v.x, v.y, 50, 14);
        // Not being editable keeps the amount readable, and Tab skips the field, so the keyboard
        // goes straight from one input to the next.
        if (v.somenteLeitura) {
            e->SetEditable(false);
            e->DisableFocusFromKeyboard();
        }
        m_edits[v.id] = e;
    }
    m_percentual = new wxCheckBox(this, kPercentual, "%");
    poe(m_percentual, 369, 12, 21, 10);
    m_condicao = new CQHComboCondicaoPagto(this, kCondicao);
    poe(m_condicao, 66, 25, 324, 14);
    m_grade = new CQHGridFormaPagtoRVM(this, kGrade);
    poe(m_grade, 14, 91, 369, 96);
    m_entrada = new wxCheckBox(this, kEntrada, "Entrada");
    poe(m_entrada, 14, 195, 42, 10);
    m_forma = new CQHComboFormaPagto(this, kForma);
    poe(m_forma, 92, 192, 291, 14);
    auto* efetivar = new wxButton(this, kEfetivar, "Efetivar");
    poe(efetivar, 333, 208, 50, 14);
    // Enter registers the payment instead of closing the window.
    efetivar->SetDefault();
    poe(new wxButton(this, kParcelas, "Parcelas"), 284, 232, 50, 14);
    poe(new wxButton(this, IDCANCEL, "Fechar"), 340, 232, 50, 14);

    // Le comes first so that the logic sees the new condition. When the logic refuses it, the
    // screen isn't redrawn and the focus returns to the combo.
    Bind(
        wxEVT_COMBOBOX,
        [this](wxCommandEvent&) {
            Protegido(this, [this] {
                Le();
                if (m_logica->CondicaoAlterada())
                    Mostra();
                else
                    m_condicao->SetFocus();
            });
        },
        kCondicao);
    // Choosing a form only stores it in the fields; nothing is recalculated until the payment is
    // registered.
    Bind(
        wxEVT_COMBOBOX, [this](wxCommandEvent&) { Protegido(this, [this] { Le(); }); }, kForma);
    Bind(
        wxEVT_CHECKBOX,
        [this](wxCommandEvent&) {
            Protegido(this, [this] {
                Le();
                if (m_logica->PercentualAlterado())
                    Mostra();
                else
                    Edit(kDescontoEspecial)->SetFocus();
            });
        },
        kPercentual);
    // The work waits for CallAfter because setting the focus again inside a focus-loss event would
    // clash with the change in progress. The logic is tested when the call runs, since focus can
    // leave the field while there is none.
    Edit(kDescontoEspecial)->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& e) {
        e.Skip();
        CallAfter([this] {
            Protegido(this, [this] {
                if (!m_logica) return;
                Le();
                if (m_logica->DescontoEspecialSaiu())
                    Mostra();
                else
                    Edit(kDescontoEspecial)->SetFocus();
            });
        });
    });
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnClickedBtnParcelas(); }, kParcelas);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnClickedBtnEfetivar(); }, kEfetivar);
    for (int id : {kDescontoEspecial, kPercentual})
        Bind(
            wxEVT_UPDATE_UI,
            [this](wxUpdateUIEvent& e) {
                Protegido(this, [&] {
                    if (m_logica) e.Enable(m_logica->GetHabilitacao().desconto);
                });
            },
            id);
    // The controls for receiving a payment are switched as a group by one flag of the logic.
    // Parcelas and Fechar are in neither list, so these rules never disable them.
    for (int id : {kSaldo, kRecebimento, kEntrada, kForma, kEfetivar})
        Bind(
            wxEVT_UPDATE_UI,
            [this](wxUpdateUIEvent& e) {
                Protegido(this, [&] {
                    if (m_logica) e.Enable(m_logica->GetHabilitacao().efetuar);
                });
            },
            id);
}

// Connections must be set before the shortcuts are loaded. A negative load result goes back to the
// caller with no command bound; any other, say 3, is returned as 0.
long CQHPagamentoRVMDlg::AssociaComandos(CQHControleComandosBase* base) {
    auto* comandos = static_cast<Comandos*>(base);
    comandos->SetConexoes(GetConexoes());
    const long r = comandos->CarregaAtalhos();
    if (r < 0) return r;
    // The shortcuts run the same methods as the buttons, so a change to a handler covers both ways
    // in.
    comandos->AssociaComando(49, kParcelas, &CQHPagamentoRVMDlg::OnClickedBtnParcelas);
    comandos->AssociaComando(9, kEfetivar, &CQHPagamentoRVMDlg::OnClickedBtnEfetivar);
    return 0;
}

// Without an engine nothing is prepared and m_logica stays null; the base class's result is
// returned all the same.
bool CQHPagamentoRVMDlg::OnInitDialog() {
    const bool r = CQHDialogEx::OnInitDialog();
    Protegido(this, [this] {
        if (!m_motor) return;
        // The dialog's own connections win and the engine's are the fallback. The logic, the grid
        // and the combos below all use this one choice.
        CQHBufferDados* conexoes = GetConexoes() ? GetConexoes() : m_motor->GetConexoes();
        m_logica = std::make_unique<L>(*m_motor, conexoes, GetUsuario(), L::Variante::VendaManual);
        // Lets the logic ask whether a condition is in the combo's list, a negative index meaning
        // it isn't. The answer is useful only once the combo is loaded, which is why Abre comes
        // after that.
        m_logica->SetCondicaoVisivel(
            [this](unsigned long condicao) { return m_condicao->GetItemIndex(condicao) >= 0; });
        m_grade->SetConexoes(conexoes);
        m_grade->Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao());
        m_grade->SetCupom(m_motor->GetDadosCupomFiscal());
        m_grade->OnInitialUpdate();
        // Covers the read-only fields too: two decimals, nine integer digits and no negative
        // amounts.
        for (auto& [id, e] : m_edits) {
            e->SetDecimais(2);
            e->SetInteiros(9);
            e->SetPodeNegativo(false);
            e->SetExcederDecimais(false);
        }
        for (CQHComboBox* c :
             {static_cast<CQHComboBox*>(m_condicao), static_cast<CQHComboBox*>(m_forma)}) {
            c->SetConexoes(conexoes);
            c->Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao());
        }
        m_logica->Abre(static_cast<wxWindow*>(this));
        // The grid was first filled before Abre, so its rows are refreshed once the logic is open.
        m_grade->AtualizaLinhas();
        Mostra();
    });
    return r;
}

// Overwrites the inputs as well as the totals, and needs m_logica. It doesn't touch the grid;
// callers that change the payments refresh it themselves.
void CQHPagamentoRVMDlg::Mostra() {
    const L::Campos& c = m_logica->GetCampos();
    const std::pair<int, CY> valores[] = {
        {kTotalVenda, c.totalVenda},
        {kDescontoEspecial, c.descontoEspecial},
        {kDescontoCondicao, c.descontoCondicao},
        {kSubtotal, c.subtotal},
        {kAcrescimo, c.acrescimoCondicao},
        {kTotalAPagar, c.totalAPagar},
        {kSaldo, c.saldo},
        {kRecebimento, c.recebimento},
        {kRecebido, c.recebido},
        {kTroco, c.troco},
    };
    for (const auto& [id, valor] : valores) Edit(id)->SetValor(valor);
    m_percentual->SetValue(c.percentual);
    m_entrada->SetValue(c.entrada);
    m_condicao->SetPosicao(c.condicao);
    m_forma->SetPosicao(c.forma);
}

// Reads only what the cashier can enter. The totals, the balance and the change go one way, from
// the logic to the screen.
void CQHPagamentoRVMDlg::Le() {
    L::Campos& c = m_logica->GetCampos();
    c.descontoEspecial = Edit(kDescontoEspecial)->GetValor();
    c.percentual = m_percentual->GetValue();
    c.condicao = m_condicao->GetPosicao();
    c.entrada = m_entrada->GetValue();
    c.forma = m_forma->GetPosicao();
    c.recebimento = Edit(kRecebimento)->GetValor();
}

// A finished sale closes the window with no redraw. Otherwise grid and fields are refreshed; after
// a failure the focus stays where it was, and after any other result it goes to the payment form,
// ready for the next one.
void CQHPagamentoRVMDlg::Trata(L::Resultado r) {
    if (r == L::Resultado::Finalizado) {
        if (IsModal()) EndModal(IDOK);
        return;
    }
    m_grade->AtualizaLinhas();
    Mostra();
    if (r != L::Resultado::Falhou) m_forma->SetFocus();
}

// The instalment window works on the same engine, so the values are reloaded afterwards whether or
// not it was shown and however it was closed.
void CQHPagamentoRVMDlg::OnClickedBtnParcelas() {
    Protegido(this, [this] {
        if (!m_logica) return;
        CQHParcelaRVMDlg parcelas(*m_motor, this);
        parcelas.SetPodeAcessarMenuFiscal(false);
        parcelas.SetConexoes(GetConexoes());
        parcelas.InicializaDlgSemDoModal(GetEmpresa(), GetUsuario(), GetNumeroSessao(), false);
        if (parcelas.EstaInicializado()) parcelas.DoModal();
        m_logica->CarregarValores();
        Mostra();
    });
}

void CQHPagamentoRVMDlg::OnClickedBtnEfetivar() {
    Protegido(this, [this] {
        if (!m_logica) return;
        // The busy cursor lasts until the end of the block and is restored even if an exception
        // leaves it.
        wxBusyCursor espera;
        Le();
        Trata(m_logica->Efetivar());
    });
}

// The logic cancels first, while the window is still open. EndModal stands outside the protected
// block and is also reached when there is no logic.
void CQHPagamentoRVMDlg::OnCancel() {
    Protegido(this, [this] {
        if (m_logica) m_logica->Cancela();
    });
    if (IsModal()) EndModal(IDCANCEL);
}
