/*
 * Lets the operator pick a coupon item and give it a discount or a new unit price, with
 * ModeloDescontoItem holding the mode, the percentage flag and the chosen item. Buttons, grid rows
 * and keyboard shortcuts change the model first, and the controls are then refreshed from it. The
 * item number and value take the other direction: they are read from the controls in OnOK, just
 * before the model is asked to confirm. The engine must be attached before the dialog opens,
 * because the grid is connected to the model during initialisation.
 */
#include "vbtelas/venda/QHDescontoItemCFDlg.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include "vbnucleo/base/VarMoeda.h"
#include "vbtelas/kit/QHControleComandos.h"
#include "vbtelas/kit/QHEditValor.h"
#include "vbtelas/venda/DialogoVendaWx.h"
#include "vbtelas/venda/QHGridCupomFiscalItem.h"

using namespace dialogo_venda;

namespace {
// The design is wider than the till's screen in GTK's units.
constexpr Escala kEscala{84, 100};
using M = ModeloDescontoItem;
using Comandos = CQHControleComandos<CQHDescontoItemCFDlg>;
}  // namespace

CQHDescontoItemCFDlg::CQHDescontoItemCFDlg(wxWindow* pai)
    : CQHDialogEx(M::IDD, pai), m_fonteGrande(Arial(22)), m_fontePequena(Arial(16)) {
    // The concrete controller type chosen here is the one AssociaComandos casts back to, so the
    // two must change together.
    SetControleComandos(std::make_unique<Comandos>(this, M::kTelaAtalhos));
}

CQHDescontoItemCFDlg::~CQHDescontoItemCFDlg() = default;

// Replaces the model, or drops it on null. Do this before the dialog opens: OnInitDialog hands the
// grid an address obtained from the model of that moment.
void CQHDescontoItemCFDlg::SetControleEmissaoCupomFiscal(CQHControleEmissaoCupomFiscal* motor) {
    m_modelo = motor ? std::make_unique<M>(*motor) : nullptr;
}

void CQHDescontoItemCFDlg::CriaControles() {
    SetTitle(Wx("Conceder Desconto Item"));
    m_grade = new CQHGridCupomFiscalItem(this, M::IDC_GRID, Pos(this, 14, 19, kEscala),
                                         Tam(this, 431, 147, kEscala));
    new wxStaticBox(this, wxID_ANY, Wx("Itens"), Pos(this, 7, 170, kEscala),
                    Tam(this, 446, 60, kEscala));
    auto* rotuloItem =
        new wxStaticText(this, M::IDC_ROTULO_ITEM, Wx("Item:"), Pos(this, 14, 184, kEscala));
    m_item = new CQHEditValor(this, M::IDC_ITEM, wxTE_RIGHT);
    m_item->SetSize(wxRect(Pos(this, 60, 181, kEscala), Tam(this, 50, 20, kEscala)));
    // wxRB_GROUP makes this button and the next one a pair in which only one can be chosen.
    m_desconto =
        new wxRadioButton(this, M::IDC_DESCONTO, Wx("Desconto"), Pos(this, 130, 181, kEscala),
                          Tam(this, 75, 20, kEscala), wxRB_GROUP);
    m_valorUnitario = new wxRadioButton(this, M::IDC_VALOR_UNITARIO, Wx("Valor Unitário"),
                                        Pos(this, 210, 181, kEscala), Tam(this, 100, 20, kEscala));
    m_rotuloValor =
        new wxStaticText(this, M::IDC_ROTULO_VALOR, Wx("Desconto:"), Pos(this, 14, 208, kEscala));
    m_valor = new CQHEditValor(this, M::IDC_VALOR, wxTE_RIGHT);
    m_valor->SetSize(wxRect(Pos(this, 90, 205, kEscala), Tam(this, 80, 20, kEscala)));
    m_percentual = new wxCheckBox(this, M::IDC_PERCENTUAL, "%", Pos(this, 180, 205, kEscala),
                                  Tam(this, 40, 20, kEscala));
    // The list type is written out because the controls have different pointer types, from which
    // no common element type could be deduced.
    for (wxWindow* j :
         std::initializer_list<wxWindow*>{rotuloItem, m_item, m_desconto, m_valorUnitario,
                                          m_rotuloValor, m_valor, m_percentual}) {
        j->SetFont(m_fonteGrande);
    }
    auto* ok =
        new wxButton(this, IDOK, "OK", Pos(this, 326, 237, kEscala), Tam(this, 60, 20, kEscala));
    auto* cancela = new wxButton(this, IDCANCEL, Wx("Cancelar (ESC)"), Pos(this, 390, 237, kEscala),
                                 Tam(this, 60, 20, kEscala));
    ok->SetFont(m_fontePequena);
    cancela->SetFont(m_fontePequena);
    ok->SetDefault();
    // wxWidgets raises this event repeatedly while idle, so OK follows the model's state without
    // any handler having to enable or disable it.
    ok->Bind(wxEVT_UPDATE_UI,
             [this](wxUpdateUIEvent& e) { e.Enable(m_modelo && m_modelo->OkHabilitado()); });
    m_desconto->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { OnClickedDesconto(); });
    m_valorUnitario->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { OnClickedValorUnitario(); });
    // The tick goes to the model at once, so that MostraModo and the shortcut work from the
    // current flag.
    m_percentual->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
        if (m_modelo) m_modelo->SetPercentual(m_percentual->GetValue());
    });
    SetClientSize(Tam(this, 460, 261, kEscala));
}

bool CQHDescontoItemCFDlg::OnInitDialog() {
    const bool comandos = CQHDialogEx::OnInitDialog();
    // The item is a whole number of up to three digits (999); the value takes six digits and two
    // decimals, up to 999999.99. Neither accepts a sign.
    m_item->SetDecimais(0);
    m_item->SetAgrupaMilhar(false);
    m_item->SetInteiros(3);
    m_item->SetPodeNegativo(false);
    m_valor->SetDecimais(2);
    m_valor->SetInteiros(6);
    m_valor->SetPodeNegativo(false);
    m_valor->SetExcederDecimais(false);
    m_grade->Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao());
    m_grade->SetConexoes(GetConexoes());
    m_grade->OnInitialUpdate();
    m_grade->SetSelecionarAoDigitar(false);
    // Without a model the grid is set up but gets no data.
    if (!m_modelo) return comandos;
    m_grade->SetModelo(&m_modelo->Grade());
    Protegido(this, [&] {
        // The order matters: the model is opened before MostraModo and the grid read from it.
        m_modelo->Abre(static_cast<wxWindow*>(this));
        MostraModo();
        m_grade->PreencheGrid();
        if (m_grade->GetQuantidadeRegistros() > 0) {
            m_grade->SelecionaLinha(1, false);
            m_grade->SelecionaLinha(1, true);
        }
        // Currency values have four implied decimals, so item 3 is passed as 30000. The cast keeps
        // the product in 64 bits.
        m_item->SetValor(CyDe(static_cast<int64_t>(m_modelo->GetNumeroItem()) * 10000));
    });
    return comandos;
}

// Redraws whatever depends on the mode, from the model alone. Setting radio buttons and check
// boxes from code raises no click event in wxWidgets, so this does not call the handlers again.
// The focus ends on the value, ready for typing.
void CQHDescontoItemCFDlg::MostraModo() {
    const bool desconto = m_modelo->GetModo() == M::Modo::Desconto;
    m_rotuloValor->SetLabel(Wx(m_modelo->GetRotuloValor()));
    m_desconto->SetValue(desconto);
    m_valorUnitario->SetValue(!desconto);
    m_percentual->Enable(m_modelo->PercentualHabilitado());
    m_percentual->SetValue(m_modelo->GetPercentual());
    m_valor->SetValor(m_modelo->GetValor());
    m_valor->SetFocus();
}

// The model switches mode before the redraw, because MostraModo takes the label, the percentage
// state and the value from it.
void CQHDescontoItemCFDlg::OnClickedDesconto() {
    Protegido(this, [&] {
        if (!m_modelo) return;
        m_modelo->EntraModoDesconto();
        MostraModo();
    });
}

void CQHDescontoItemCFDlg::OnClickedValorUnitario() {
    Protegido(this, [&] {
        if (!m_modelo) return;
        m_modelo->EntraModoValorUnitario();
        MostraModo();
    });
}

// The shortcut works the opposite way to a mouse click: the model flips the flag and the box is
// then set to match, as no click has changed it.
void CQHDescontoItemCFDlg::OnAlterarTipoDesconto() {
    if (!m_modelo) return;
    m_modelo->AlternaTipoDesconto();
    m_percentual->SetValue(m_modelo->GetPercentual());
}

void CQHDescontoItemCFDlg::OnLinhaSelecionadaGrid(uint32_t idGrid, long posicao) {
    // Ignores events from other grids and negative positions, which stand for no row.
    if (idGrid != M::IDC_GRID || posicao < 0 || !m_modelo) return;
    Protegido(this, [&] {
        m_modelo->SelecionaLinha(posicao);
        // The number shown is the one the model gives for the row, not the row position itself.
        m_item->SetValor(CyDe(static_cast<int64_t>(m_modelo->GetNumeroItem()) * 10000));
    });
}

long CQHDescontoItemCFDlg::AssociaComandos(CQHControleComandosBase* base) {
    // The cast is unchecked and relies on the controller created in the constructor.
    auto* comandos = static_cast<Comandos*>(base);
    comandos->SetConexoes(GetConexoes());
    // A negative result is passed back before any command is bound; 0 reports success.
    const long r = comandos->CarregaAtalhos();
    if (r < 0) return r;
    using D = CQHDescontoItemCFDlg;
    // The shortcuts reuse the click handlers, so the keyboard and the mouse take the same path.
    comandos->AssociaComando(M::kComandoDesconto, M::IDC_DESCONTO, &D::OnClickedDesconto);
    comandos->AssociaComando(M::kComandoValorUnitario, M::IDC_VALOR_UNITARIO,
                             &D::OnClickedValorUnitario);
    comandos->AssociaComando(M::kComandoAlterarTipo, M::IDC_PERCENTUAL, &D::OnAlterarTipoDesconto);
    comandos->AssociaComando(M::kComandoConfirmar, IDOK, &D::OnOK);
    return 0;
}

void CQHDescontoItemCFDlg::OnOK() {
    Protegido(this, [&] {
        // Tested again here because the confirm shortcut is bound directly to this method, so the
        // button's disabled state may not be enough.
        if (!m_modelo || !m_modelo->OkHabilitado()) return;
        // The busy cursor lasts until the lambda ends, whichever way it leaves.
        wxBusyCursor espera;
        // The typed number is what counts, even when it differs from the row selected in the grid.
        // All three values must be in the model before Confirma.
        m_modelo->SetNumeroItem(static_cast<uint32_t>(m_item->GetValorComoNumero()));
        m_modelo->SetPercentual(m_percentual->GetValue());
        m_modelo->SetValor(m_valor->GetValor());
        // When the model refuses, the dialog stays open with the values still in the controls.
        if (m_modelo->Confirma() && IsModal()) EndModal(IDOK);
    });
}

void CQHDescontoItemCFDlg::OnCancel() {
    if (m_modelo) m_modelo->Cancela();
    // EndModal may be called only inside a modal loop.
    if (IsModal()) EndModal(IDCANCEL);
}

int CQHDescontoItemCFDlg::Executa(CQHControleEmissaoCupomFiscal& motor,
                                  const ContextoTela& contexto) {
    CQHDescontoItemCFDlg dlg(contexto.pai);
    // Attached before running, since OnInitDialog fills the grid only when a model exists.
    dlg.SetControleEmissaoCupomFiscal(&motor);
    return dialogo_venda::Executa(dlg, contexto);
}
