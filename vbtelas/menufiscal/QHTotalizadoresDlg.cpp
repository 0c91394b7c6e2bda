/*
 * Shows the totals of a day for whatever is selected in the tree of tills. A new tree selection or
 * leaving the date edit calls Recarrega, which reloads through CarregarValores and then updates
 * the grid. The rows live in the grid itself, which lends them to the load by reference, while the
 * grand total is kept in m_total and shown as a label.
 */
#include "vbtelas/menufiscal/QHTotalizadoresDlg.h"

#include <wx/button.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include "vbtelas/cadastros/QHTreeCaixas.h"
#include "vbtelas/kit/QHEditData.h"
#include "vbtelas/kit/SaidaEdit.h"
#include "vbtelas/menufiscal/ExecucaoMenuFiscal.h"
#include "vbtelas/menufiscal/QHGridTotalizadores.h"
#include "vbtelas/venda/DialogoVendaWx.h"

using namespace dialogo_venda;

namespace {
using L = LogicaTotalizadores;
using A = CQHDlgAnchors;
}  // namespace

CQHTotalizadoresDlg::CQHTotalizadoresDlg(wxWindow* pai) : CQHDialogEx(L::IDD, pai) {}

CQHTotalizadoresDlg::~CQHTotalizadoresDlg() = default;

void CQHTotalizadoresDlg::CriaControles() {
    SetTitle("Totalizadores");
    new wxStaticText(this, wxID_ANY, Wx("Data Movimentação:"), Pos(this, 7, 16), Tam(this, 67, 8));
    m_data = new CQHEditData(this, L::IDC_DATA);
    m_data->SetPosition(Pos(this, 76, 11));
    m_data->SetSize(Tam(this, 47, 14));
    m_arvore = new CQHTreeCaixas(this, L::IDC_ARVORE, Pos(this, 7, 29), Tam(this, 156, 101));
    m_grade = new CQHGridTotalizadores(this, L::IDC_GRADE);
    m_grade->SetPosition(Pos(this, 168, 29));
    m_grade->SetSize(Tam(this, 210, 101));
    new wxStaticText(this, L::IDC_ROTULO_TOTAL, "Total Geral:", Pos(this, 168, 133),
                     Tam(this, 48, 8));
    // Without wxST_NO_AUTORESIZE each SetLabel would shrink the control to its text, and the right
    // alignment of the values would be lost.
    m_textoTotal = new wxStaticText(this, L::IDC_TOTAL, wxString(), Pos(this, 297, 133),
                                    Tam(this, 58, 8), wxALIGN_RIGHT | wxST_NO_AUTORESIZE);
    new wxButton(this, IDCANCEL, "Fechar", Pos(this, 328, 145), Tam(this, 50, 14));
    SetClientSize(Tam(this, 385, 166));

    m_arvore->Bind(wxEVT_TREE_SEL_CHANGED, [this](wxTreeEvent& e) {
        e.Skip();
        Protegido(this, [&] { Recarrega(); });
    });
    // The reload goes through AposSaidaDoEdit, unlike the tree's, which runs directly in its
    // event.
    m_data->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& e) {
        e.Skip();
        AposSaidaDoEdit(this, [this] { Protegido(this, [&] { Recarrega(); }); });
    });
    Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
        e.Skip();
        m_ancoras.Refresh();
    });
}

bool CQHTotalizadoresDlg::OnInitDialog() {
    const bool r = CQHDialogEx::OnInitDialog();
    m_arvore->SetConexoes(GetConexoes());
    m_arvore->Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao());
    // The date must be set before the first load, which reads it from the edit.
    m_data->SetHoje();
    CarregarValores();
    m_grade->SetConexoes(GetConexoes());
    m_grade->Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao());
    m_grade->OnInitialUpdate();
    // The grid's initial update set its row count to 0: the first load's
    // rows are shown only by a refresh after it.
    m_grade->AtualizaLinhas();
    SetAnchors();
    return r;
}

void CQHTotalizadoresDlg::SetAnchors() {
    m_ancoras.SetParent(this);
    m_ancoras.SetAnchor(L::IDC_GRADE,
                        A::ANCORA_TOPO | A::ANCORA_ESQUERDA | A::ANCORA_BASE | A::ANCORA_DIREITA);
    // Top and bottom only: the tree grows in height but not in width, leaving the extra width to
    // the grid.
    m_ancoras.SetAnchor(L::IDC_ARVORE, A::ANCORA_TOPO | A::ANCORA_BASE);
    m_ancoras.SetAnchor(L::IDC_TOTAL, A::ANCORA_BASE);
    m_ancoras.SetAnchor(L::IDC_ROTULO_TOTAL, A::ANCORA_BASE);
    m_ancoras.SetAnchor(IDCANCEL, A::ANCORA_BASE | A::ANCORA_DIREITA);
}

// Fills the rows and the total label but does not tell the grid, so a caller must follow it with
// AtualizaLinhas, as OnInitDialog and Recarrega do.
void CQHTotalizadoresDlg::CarregarValores() {
    wxBusyCursor espera;
    // An invalid date becomes day 0, and the load still runs with it.
    const uint32_t dia = m_data->DataOK() ? static_cast<uint32_t>(m_data->GetDataComoNumero()) : 0;
    const wxTreeItemId item = m_arvore->GetSelection();
    const bool selecionado = item.IsOk();
    // With no selection the item is invalid and must not be passed to the tree, so both reads are
    // guarded by selecionado and fall back to false and 0. With a selection, whether the item has
    // children tells a group from a leaf.
    const L::Selecao selecao =
        L::SelecaoArvore(selecionado, selecionado && m_arvore->ItemHasChildren(item),
                         selecionado ? m_arvore->Dado(item) : 0, m_arvore->GetFilialSelecionada());
    L::Carrega(*GetConexoes(), dia, selecao, m_grade->Linhas(), m_total);
    m_textoTotal->SetLabel(Wx(L::TextoTotal(m_total)));
}

// Reload for a grid already set up: the row count changes while painting is frozen, and the
// refresh then repaints the cells.
void CQHTotalizadoresDlg::Recarrega() {
    CarregarValores();
    m_grade->Freeze();
    m_grade->AtualizaLinhas();
    m_grade->Thaw();
    m_grade->Refresh();
}

int CQHTotalizadoresDlg::Executa(const ContextoTela& contexto) {
    CQHTotalizadoresDlg dlg(contexto.pai);
    return menu_fiscal::Executa(dlg, contexto);
}
