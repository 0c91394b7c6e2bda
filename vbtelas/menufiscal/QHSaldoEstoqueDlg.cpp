/*
 * Shows the stock balances of one product, limited to a branch when one is chosen. CriaControles
 * builds the edits and the grid, then OnInitDialog gives them the connections and session and
 * points the grid at m_saldos. After that, leaving the product edit drives the screen: OnKillfocus
 * reloads m_saldos and has the grid take up the new rows. OnInitDialog uses the control pointers
 * unchecked, so CriaControles must have run before it.
 */
#include "vbtelas/menufiscal/QHSaldoEstoqueDlg.h"

#include <wx/button.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include "vbtelas/cadastros/QHGridSaldoEstoque.h"
#include "vbtelas/kit/QHEditFilial.h"
#include "vbtelas/kit/QHEditProdutoServico.h"
#include "vbtelas/kit/SaidaEdit.h"
#include "vbtelas/menufiscal/ExecucaoMenuFiscal.h"
#include "vbtelas/menufiscal/LogicaSaldoEstoque.h"
#include "vbtelas/venda/DialogoVendaWx.h"

using namespace dialogo_venda;

namespace {
using L = LogicaSaldoEstoque;
using A = CQHDlgAnchors;
}  // namespace

CQHSaldoEstoqueDlg::CQHSaldoEstoqueDlg(wxWindow* pai) : CQHDialogEx(L::IDD, pai) {}

CQHSaldoEstoqueDlg::~CQHSaldoEstoqueDlg() = default;

void CQHSaldoEstoqueDlg::CriaControles() {
    SetTitle("Saldo do Estoque");
    new wxStaticText(this, wxID_ANY, "Filial:", Pos(this, 14, 13), Tam(this, 17, 8));
    m_filial = new CQHEditFilial(this, L::IDC_FILIAL);
    m_filial->SetPosition(Pos(this, 46, 7));
    m_filial->SetSize(Tam(this, 57, 14));
    // The names start clear of the look-up buttons on their edits' right edges.
    new wxStaticText(this, L::IDC_ROTULO_FILIAL, wxString(), Pos(this, 114, 13), Tam(this, 206, 8));
    new wxStaticText(this, wxID_ANY, "Produto:", Pos(this, 14, 31), Tam(this, 29, 8));
    m_produto = new CQHEditProdutoServico(this, L::IDC_PRODUTO);
    m_produto->SetPosition(Pos(this, 46, 25));
    m_produto->SetSize(Tam(this, 57, 14));
    new wxStaticText(this, L::IDC_ROTULO_PRODUTO, wxString(), Pos(this, 114, 31),
                     Tam(this, 206, 8));
    m_grade = new CQHGridSaldoEstoque(this, L::IDC_GRADE);
    m_grade->SetPosition(Pos(this, 7, 43));
    m_grade->SetSize(Tam(this, 313, 122));
    new wxButton(this, IDCANCEL, "Fechar", Pos(this, 270, 170), Tam(this, 50, 14));
    SetClientSize(Tam(this, 327, 191));
    // Skip lets the edit's own focus handling go on, and the load is handed to AposSaidaDoEdit
    // instead of running inside the focus handler. The branch edit has no such handler, so a new
    // branch takes effect the next time the focus leaves the product.
    m_produto->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& e) {
        e.Skip();
        AposSaidaDoEdit(this, [this] { Protegido(this, [&] { OnKillfocus(); }); });
    });
    Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
        e.Skip();
        m_ancoras.Refresh();
    });
}

bool CQHSaldoEstoqueDlg::OnInitDialog() {
    const bool r = CQHDialogEx::OnInitDialog();
    m_grade->SetConexoes(GetConexoes());
    m_grade->Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao());
    // The grid gets the address of the member list, once. Later loads refill that same list, so
    // they need only a row update and must not replace the object.
    m_grade->SetLista(&m_saldos);
    m_grade->OnInitialUpdate();
    m_ancoras.SetParent(this);
    m_ancoras.SetAnchor(L::IDC_ROTULO_FILIAL, A::ANCORA_ESQUERDA | A::ANCORA_DIREITA);
    m_ancoras.SetAnchor(L::IDC_ROTULO_PRODUTO, A::ANCORA_ESQUERDA | A::ANCORA_DIREITA);
    // Tied to all four sides, the grid takes up the room gained by a larger window, while the
    // button below keeps to the bottom right corner.
    m_ancoras.SetAnchor(L::IDC_GRADE,
                        A::ANCORA_TOPO | A::ANCORA_ESQUERDA | A::ANCORA_BASE | A::ANCORA_DIREITA);
    m_ancoras.SetAnchor(IDCANCEL, A::ANCORA_BASE | A::ANCORA_DIREITA);
    m_filial->SetConexoes(GetConexoes());
    m_filial->Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao());
    m_filial->SetStatic(L::IDC_ROTULO_FILIAL);
    m_produto->SetConexoes(GetConexoes());
    m_produto->Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao());
    m_produto->SetStatic(L::IDC_ROTULO_PRODUTO);
    return r;
}

void CQHSaldoEstoqueDlg::OnKillfocus() {
    const uint32_t produto = m_produto->GetPosicao(nullptr);
    // Position 0 means no product: nothing is loaded and the rows of the last product stay on the
    // grid.
    if (produto == 0) return;
    wxBusyCursor espera;
    // A failed load sends the focus back to the product but does not return, so the grid is still
    // brought into step with whatever m_saldos now holds.
    if (!L::CarregarValores(*GetConexoes(), produto, m_filial->GetPosicao(nullptr), m_saldos))
        m_produto->SetFocus();
    // Freeze and Thaw hold back painting while the row count changes; the refresh then repaints
    // the cells, which may differ even when the count does not.
    m_grade->Freeze();
    m_grade->AtualizaLinhas();
    m_grade->Thaw();
    m_grade->Refresh();
}

int CQHSaldoEstoqueDlg::Executa(const ContextoTela& contexto) {
    CQHSaldoEstoqueDlg dlg(contexto.pai);
    return menu_fiscal::Executa(dlg, contexto);
}
