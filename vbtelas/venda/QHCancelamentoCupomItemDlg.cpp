/*
 * Lists a coupon's items and cancels the one whose number is in the edit. Executa supplies the
 * engine, which becomes the model; OnInitDialog connects the model to the grid, opens it, fills
 * the rows and selects the first. Picking a row copies the model's item number into the edit, and
 * OK hands the edit's number back to the model, so a number typed afterwards replaces the picked
 * one.
 */
#include "vbtelas/venda/QHCancelamentoCupomItemDlg.h"

#include <wx/button.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "vbnucleo/base/VarMoeda.h"
#include "vbtelas/kit/QHControleComandos.h"
#include "vbtelas/kit/QHEditValor.h"
#include "vbtelas/venda/DialogoVendaWx.h"
#include "vbtelas/venda/QHGridCupomFiscalItem.h"

using namespace dialogo_venda;

namespace {
// The design is wider than the till's screen in GTK's units.
constexpr Escala kEscala{84, 100};
using M = ModeloCancelamentoItem;
using Comandos = CQHControleComandos<CQHCancelamentoCupomItemDlg>;
}  // namespace

CQHCancelamentoCupomItemDlg::CQHCancelamentoCupomItemDlg(wxWindow* pai)
    : CQHDialogEx(M::IDD, pai), m_fonteGrande(Arial(22)), m_fontePequena(Arial(16)) {
    SetControleComandos(std::make_unique<Comandos>(this, M::kTelaAtalhos));
}

CQHCancelamentoCupomItemDlg::~CQHCancelamentoCupomItemDlg() = default;

void CQHCancelamentoCupomItemDlg::SetControleEmissaoCupomFiscal(
    CQHControleEmissaoCupomFiscal* motor) {
    // A null engine clears the model; OK is then disabled and the handlers leave the item alone.
    m_modelo = motor ? std::make_unique<M>(*motor) : nullptr;
}

void CQHCancelamentoCupomItemDlg::CriaControles() {
    SetTitle(Wx("Cancelamento de Item"));
    m_grade = new CQHGridCupomFiscalItem(this, M::IDC_GRID, Pos(this, 14, 16, kEscala),
                                         Tam(this, 432, 154, kEscala));
    new wxStaticBox(this, wxID_ANY, wxString(), Pos(this, 7, 176, kEscala),
                    Tam(this, 446, 30, kEscala));
    auto* rotulo =
        new wxStaticText(this, M::IDC_ROTULO_ITEM, Wx("Nro. Item:"), Pos(this, 14, 186, kEscala));
    rotulo->SetFont(m_fonteGrande);
    m_item = new CQHEditValor(this, M::IDC_ITEM, wxTE_RIGHT);
    m_item->SetSize(wxRect(Pos(this, 90, 183, kEscala), Tam(this, 50, 20, kEscala)));
    m_item->SetFont(m_fonteGrande);
    auto* ok =
        new wxButton(this, IDOK, "OK", Pos(this, 326, 210, kEscala), Tam(this, 60, 20, kEscala));
    auto* cancela = new wxButton(this, IDCANCEL, Wx("Cancelar (ESC)"), Pos(this, 390, 210, kEscala),
                                 Tam(this, 60, 20, kEscala));
    ok->SetFont(m_fontePequena);
    cancela->SetFont(m_fontePequena);
    ok->SetDefault();
    // wxWidgets raises this event repeatedly, so OK follows the model's state without the other
    // methods having to refresh the button.
    ok->Bind(wxEVT_UPDATE_UI,
             [this](wxUpdateUIEvent& e) { e.Enable(m_modelo && m_modelo->OkHabilitado()); });
    SetClientSize(Tam(this, 460, 232, kEscala));
}

bool CQHCancelamentoCupomItemDlg::OnInitDialog() {
    const bool comandos = CQHDialogEx::OnInitDialog();
    // The item number is a whole number without sign, of up to three digits.
    m_item->SetDecimais(0);
    m_item->SetAgrupaMilhar(false);
    m_item->SetInteiros(3);
    m_item->SetPodeNegativo(false);
    m_grade->Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao());
    m_grade->SetConexoes(GetConexoes());
    m_grade->OnInitialUpdate();
    if (!m_modelo) return comandos;
    // The grid receives the address of an object inside the model, so the model must not be
    // replaced while the grid is in use. It is set before PreencheGrid, which fills the rows.
    m_grade->SetModelo(&m_modelo->Grade());
    Protegido(this, [&] {
        m_modelo->Abre(static_cast<wxWindow*>(this));
        m_item->SetValor(CyDe(0));
        m_grade->PreencheGrid();
        // Rows are selected by numbers starting at 1. With no rows nothing is selected, and the
        // edit below takes whatever number the model holds.
        if (m_grade->GetQuantidadeRegistros() > 0) {
            m_grade->SelecionaLinha(1, false);
            m_grade->SelecionaLinha(1, true);
        }
        // Read after the selection so that the edit agrees with the model. Item 5 is written as
        // 50000, since CyDe takes ten-thousandths.
        m_item->SetValor(CyDe(static_cast<int64_t>(m_modelo->GetNumeroItem()) * 10000));
    });
    return comandos;
}

void CQHCancelamentoCupomItemDlg::OnLinhaSelecionadaGrid(uint32_t idGrid, long posicao) {
    // Ignores other grids, negative positions and calls made before there is a model.
    if (idGrid != M::IDC_GRID || posicao < 0 || !m_modelo) return;
    Protegido(this, [&] {
        m_modelo->SelecionaLinha(posicao);
        m_item->SetValor(CyDe(static_cast<int64_t>(m_modelo->GetNumeroItem()) * 10000));
    });
}

// Shortcuts are loaded through the dialog's connections first; if that fails, the negative code is
// returned and OK gets no shortcut command.
long CQHCancelamentoCupomItemDlg::AssociaComandos(CQHControleComandosBase* base) {
    auto* comandos = static_cast<Comandos*>(base);
    comandos->SetConexoes(GetConexoes());
    const long r = comandos->CarregaAtalhos();
    if (r < 0) return r;
    comandos->AssociaComando(M::kComandoConfirmar, IDOK, &CQHCancelamentoCupomItemDlg::OnOK);
    return 0;
}

void CQHCancelamentoCupomItemDlg::OnOK() {
    Protegido(this, [&] {
        if (!m_modelo) return;
        // The edit is passed on before Confirma, because its number may have been typed after the
        // last row was picked.
        m_modelo->SetNumeroItem(static_cast<uint32_t>(m_item->GetValorComoNumero()));
        if (m_modelo->Confirma()) {
            if (IsModal()) EndModal(IDOK);
        } else {
            // After a refusal the dialog stays open with the keyboard on the number, ready for
            // another one.
            m_item->SetFocus();
        }
    });
}

void CQHCancelamentoCupomItemDlg::OnCancel() {
    if (m_modelo) m_modelo->Cancela();
    if (IsModal()) EndModal(IDCANCEL);
}

int CQHCancelamentoCupomItemDlg::Executa(CQHControleEmissaoCupomFiscal& motor,
                                         const ContextoTela& contexto) {
    CQHCancelamentoCupomItemDlg dlg(contexto.pai);
    dlg.SetControleEmissaoCupomFiscal(&motor);
    return dialogo_venda::Executa(dlg, contexto);
}
