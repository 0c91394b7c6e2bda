/*
 * Shows the credit position of one customer, held by a LogicaPosicaoFinanceira that lives as long
 * as the dialog. OnInitDialog creates that logic, ties the grid to its title list and shows the
 * starting values. After that, leaving the customer edit passes the customer to the logic, and
 * Mostra copies the new position to the fields and the grid. The anchors keep the layout in step
 * with the window size.
 */
#include "vbtelas/menufiscal/QHPosicaoFinanceiraDlg.h"

#include <wx/button.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include "vbtelas/kit/QHEditCliente.h"
#include "vbtelas/kit/QHEditData.h"
#include "vbtelas/kit/QHEditValor.h"
#include "vbtelas/kit/SaidaEdit.h"
#include "vbtelas/menufiscal/ExecucaoMenuFiscal.h"
#include "vbtelas/menufiscal/QHGridTituloPosicaoFinanceira.h"
#include "vbtelas/venda/DialogoVendaWx.h"

using namespace dialogo_venda;

namespace {
using L = LogicaPosicaoFinanceira;
using A = CQHDlgAnchors;

// Places a control that was created without position or size and returns it with its own type, so
// that creating, placing and storing fit in one expression.
template <class C>
C* Coloca(C* controle, wxWindow* dlg, int x, int y, int l, int a) {
    controle->SetPosition(Pos(dlg, x, y));
    controle->SetSize(Tam(dlg, l, a));
    return controle;
}
}  // namespace

CQHPosicaoFinanceiraDlg::CQHPosicaoFinanceiraDlg(wxWindow* pai) : CQHDialogEx(L::IDD, pai) {}

CQHPosicaoFinanceiraDlg::~CQHPosicaoFinanceiraDlg() = default;

void CQHPosicaoFinanceiraDlg::CriaControles() {
    SetTitle(Wx("Posição Financeira"));
    new wxStaticText(this, L::IDC_ROTULO_CLIENTE, "Cliente:", Pos(this, 7, 16), Tam(this, 26, 8));
    m_cliente = Coloca(new CQHEditCliente(this, L::IDC_CLIENTE), this, 77, 10, 60, 14);
    new wxStaticText(this, L::IDC_DESCRICAO_CLIENTE, wxString(), Pos(this, 146, 16),
                     Tam(this, 159, 8));
    new wxStaticText(this, L::IDC_ROTULO_LIMITE, Wx("Valor Limite Crédito:"), Pos(this, 7, 33),
                     Tam(this, 65, 8));
    m_limite = Coloca(new CQHEditValor(this, L::IDC_LIMITE, wxTE_READONLY | wxTE_RIGHT), this, 77,
                      27, 60, 14);
    new wxStaticText(this, L::IDC_ROTULO_VALIDADE, "Validade:", Pos(this, 146, 33),
                     Tam(this, 30, 8));
    m_validade =
        Coloca(new CQHEditData(this, L::IDC_VALIDADE, wxTE_READONLY), this, 180, 27, 60, 14);
    new wxStaticText(this, L::IDC_ROTULO_DISPONIVEL, Wx("Valor Disponível:"), Pos(this, 7, 50),
                     Tam(this, 54, 8));
    m_disponivel = Coloca(new CQHEditValor(this, L::IDC_DISPONIVEL, wxTE_READONLY | wxTE_RIGHT),
                          this, 77, 44, 60, 14);
    new wxStaticBox(this, L::IDC_GRUPO_TITULOS, Wx("Títulos Pendentes"), Pos(this, 7, 64),
                    Tam(this, 302, 163));
    m_grade =
        Coloca(new CQHGridTituloPosicaoFinanceira(this, L::IDC_GRADE), this, 14, 78, 289, 142);
    new wxButton(this, IDCANCEL, "Fechar", Pos(this, 260, 230), Tam(this, 50, 14));
    SetClientSize(Tam(this, 317, 251));
    m_cliente->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& e) {
        // Skip lets the edit's own focus handling go on. The lookup is handed to AposSaidaDoEdit
        // instead of being called straight from the focus event.
        e.Skip();
        AposSaidaDoEdit(this, [this] { Protegido(this, [&] { OnKillfocusEdtCliente(); }); });
    });
    Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
        e.Skip();
        m_ancoras.Refresh();
    });
}

bool CQHPosicaoFinanceiraDlg::OnInitDialog() {
    const bool r = CQHDialogEx::OnInitDialog();
    // A reader given through SetLeitor wins over the server one. It is taken only here, so a later
    // SetLeitor does not change the logic already built.
    m_logica = std::make_unique<L>(m_leitor ? m_leitor
                                            : L::LeitorServidor(GetEmpresa(), GetUsuario(),
                                                                GetNumeroSessao(),
                                                                GetConexoes()->EhConexaoLocal()));
    m_cliente->SetConexoes(GetConexoes());
    m_cliente->Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao());
    m_cliente->SetStatic(L::IDC_DESCRICAO_CLIENTE);
    // Shown in the edit, loaded when the edit is first left.
    m_cliente->SetPosicao(m_clientePreset);
    for (CQHEditValor* valor : {m_limite, m_disponivel}) valor->SetDecimais(2);
    m_grade->SetConexoes(GetConexoes());
    m_grade->Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao());
    // The grid gets the address of the logic's own list: the logic must not be replaced while the
    // grid uses it, and a reload needs only AtualizaLinhas, not another SetLista.
    m_grade->SetLista(&m_logica->Titulos());
    m_grade->SetFormParaGrid(this);
    m_grade->OnInitialUpdate();
    Mostra();
    m_ancoras.SetParent(this);
    for (int id :
         {L::IDC_ROTULO_CLIENTE, L::IDC_CLIENTE, L::IDC_ROTULO_LIMITE, L::IDC_LIMITE,
          L::IDC_ROTULO_VALIDADE, L::IDC_VALIDADE, L::IDC_ROTULO_DISPONIVEL, L::IDC_DISPONIVEL})
        m_ancoras.SetAnchor(id, A::ANCORA_TOPO | A::ANCORA_ESQUERDA);
    m_ancoras.SetAnchor(L::IDC_DESCRICAO_CLIENTE, A::ANCORA_ESQUERDA | A::ANCORA_DIREITA);
    // Tied to all four sides, the box and the grid take up the growth of the window, while the
    // fields above keep to the top left and the button to the bottom right.
    for (int id : {L::IDC_GRUPO_TITULOS, L::IDC_GRADE})
        m_ancoras.SetAnchor(
            id, A::ANCORA_TOPO | A::ANCORA_ESQUERDA | A::ANCORA_BASE | A::ANCORA_DIREITA);
    m_ancoras.SetAnchor(IDCANCEL, A::ANCORA_BASE | A::ANCORA_DIREITA);
    return r;
}

// Needs the logic, so OnInitDialog calls it only after creating it. The grid is frozen while its
// rows are rebuilt, so that half-filled states are not painted.
void CQHPosicaoFinanceiraDlg::Mostra() {
    const CQHDadosPosicaoFinanceira& p = m_logica->Posicao();
    m_limite->SetValor(p.GetVlrLimiteCredito());
    m_disponivel->SetValor(p.GetVlrDisponivel());
    m_validade->SetData(p.GetDataValidadeLimiteCredito());
    m_grade->Freeze();
    m_grade->AtualizaLinhas();
    m_grade->Thaw();
    m_grade->Refresh();
}

void CQHPosicaoFinanceiraDlg::OnKillfocusEdtCliente() {
    // The focus handler is bound in CriaControles, while the logic is made later in OnInitDialog;
    // a focus loss in between has nothing to load.
    if (!m_logica) return;
    L::Resultado r;
    {
        wxBusyCursor espera;
        r = m_logica->SaiDoCliente(m_cliente->GetPosicao(nullptr));
    }
    // Nada leaves the window as it is; any other result shows the logic's position again.
    if (r != L::Resultado::Nada) Mostra();
}

int CQHPosicaoFinanceiraDlg::Executa(const ContextoTela& contexto) {
    CQHPosicaoFinanceiraDlg dlg(contexto.pai);
    // Must come before the run, as OnInitDialog copies the preset into the edit once.
    dlg.SetPonteiroCliente(contexto.ponteiroCliente);
    return menu_fiscal::Executa(dlg, contexto);
}
