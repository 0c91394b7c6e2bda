/*
 * Gathers a branch, a period and a stock choice, total or a list of products, and has the logic
 * generate the PAF-ECF records file. The product list belongs to the logic and the grid only
 * displays it, so a change goes to the logic first and AtualizaGrade then brings the grid up to
 * date. On OK the fields are validated, the file is generated and its name shown, and only then
 * does the dialog close.
 */
#include "vbtelas/menufiscal/QHMenuFiscalRegistrosPAFDlg.h"

#include <wx/button.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include "vbtelas/kit/QHEditData.h"
#include "vbtelas/kit/QHEditFilial.h"
#include "vbtelas/kit/QHEditProdutoServico.h"
#include "vbtelas/kit/QHGridProdutoServico.h"
#include "vbtelas/menufiscal/ExecucaoMenuFiscal.h"
#include "vbtelas/menufiscal/LogicaLeiturasECF.h"
#include "vbtelas/venda/DialogoVendaWx.h"

using namespace dialogo_venda;

namespace {
using L = LogicaRegistrosPAF;

// Places a control already created and returns the same pointer with its own type, so creation,
// placement and assignment fit in one expression. The window given as parent owns the control.
template <class C>
C* Coloca(C* controle, wxWindow* dlg, int x, int y, int l, int a) {
    controle->SetPosition(Pos(dlg, x, y));
    controle->SetSize(Tam(dlg, l, a));
    return controle;
}
}  // namespace

CQHMenuFiscalRegistrosPAFDlg::CQHMenuFiscalRegistrosPAFDlg(wxWindow* pai)
    : CQHDialogEx(L::IDD, pai) {}

CQHMenuFiscalRegistrosPAFDlg::~CQHMenuFiscalRegistrosPAFDlg() = default;

void CQHMenuFiscalRegistrosPAFDlg::CriaControles() {
    SetTitle(Wx("Registros PAF-ECF"));
    new wxStaticText(this, wxID_ANY, "Filial:", Pos(this, 7, 9), Tam(this, 30, 10));
    m_filial = Coloca(new CQHEditFilial(this, L::IDC_FILIAL), this, 40, 7, 40, 12);
    new wxStaticText(this, L::IDC_ROTULO_FILIAL, wxString(), Pos(this, 98, 9), Tam(this, 160, 10));
    new wxStaticBox(this, wxID_ANY, Wx("Período"), Pos(this, 7, 24), Tam(this, 260, 30));
    m_dataInicial = Coloca(new CQHEditData(this, L::IDC_DATA_INICIAL), this, 14, 36, 60, 12);
    new wxStaticText(this, wxID_ANY, "a", Pos(this, 80, 38), Tam(this, 8, 10));
    m_dataFinal = Coloca(new CQHEditData(this, L::IDC_DATA_FINAL), this, 92, 36, 60, 12);
    new wxStaticBox(this, wxID_ANY, Wx("Estoque"), Pos(this, 7, 58), Tam(this, 260, 150));
    // wxRB_GROUP starts the pair, so Total and Parcial exclude each other.
    m_total = new wxRadioButton(this, L::IDC_TOTAL, "Total", Pos(this, 14, 69), Tam(this, 60, 10),
                                wxRB_GROUP);
    m_parcial =
        new wxRadioButton(this, L::IDC_PARCIAL, "Parcial", Pos(this, 80, 69), Tam(this, 60, 10));
    m_produto = Coloca(new CQHEditProdutoServico(this, L::IDC_PRODUTO), this, 14, 84, 70, 12);
    new wxStaticText(this, L::IDC_ROTULO_PRODUTO, wxString(), Pos(this, 100, 86),
                     Tam(this, 160, 10));
    new wxButton(this, L::IDC_ADICIONAR, "Adicionar", Pos(this, 14, 100), Tam(this, 50, 14));
    new wxButton(this, L::IDC_REMOVER, "Remover", Pos(this, 68, 100), Tam(this, 50, 14));
    m_grade = Coloca(new CQHGridProdutoServico(this, L::IDC_GRADE), this, 14, 118, 246, 84);
    auto* ok = new wxButton(this, IDOK, "OK", Pos(this, 163, 214), Tam(this, 50, 14));
    ok->SetDefault();
    new wxButton(this, IDCANCEL, "Cancelar", Pos(this, 217, 214), Tam(this, 50, 14));
    SetClientSize(Tam(this, 274, 235));

    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { Protegido(this, [&] { OnAdicionar(); }); },
        L::IDC_ADICIONAR);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { Protegido(this, [&] { OnRemover(); }); },
        L::IDC_REMOVER);
    // Both radios lead to the same handler, which looks at m_total to see which one was chosen.
    Bind(
        wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { Protegido(this, [&] { OnTipoEstoque(); }); },
        L::IDC_TOTAL);
    Bind(
        wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { Protegido(this, [&] { OnTipoEstoque(); }); },
        L::IDC_PARCIAL);
    // Choosing and adding products only makes sense for partial stock, so both controls follow
    // that radio.
    for (int id : {L::IDC_PRODUTO, L::IDC_ADICIONAR})
        Bind(
            wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) { e.Enable(m_parcial->GetValue()); }, id);
    // Removing needs partial stock, a current row below the header (row 0) and at least one
    // product in the logic's list.
    Bind(
        wxEVT_UPDATE_UI,
        [this](wxUpdateUIEvent& e) {
            e.Enable(m_parcial->GetValue() && m_grade->GetLinhaAtual() > 0 &&
                     m_logica.Produtos().GetQuantidade() > 0);
        },
        L::IDC_REMOVER);
}

bool CQHMenuFiscalRegistrosPAFDlg::OnInitDialog() {
    const bool r = CQHDialogEx::OnInitDialog();
    if (GetAlterouTitulo()) AtualizarTitulo();
    m_grade->SetConexoes(GetConexoes());
    m_grade->Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao());
    // The grid is given the address of the logic's list, not a list of its own, so both work on
    // the same products.
    m_grade->SetLista(&m_logica.Produtos());
    m_grade->OnInitialUpdate();
    // SetValue sends no radio event, so OnTipoEstoque does not run during the start.
    m_total->SetValue(true);
    m_filial->SetConexoes(GetConexoes());
    m_filial->Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao());
    m_filial->SetStatic(L::IDC_ROTULO_FILIAL);
    // Branch zero is not accepted here, although the field starts at position 0, so the user has
    // to pick a branch.
    m_filial->AceitarFilialZero(false);
    m_filial->SetPosicao(0);
    m_produto->SetConexoes(GetConexoes());
    m_produto->Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao());
    m_produto->SetStatic(L::IDC_ROTULO_PRODUTO);
    // Limits the field to type 'P'; it is set before the field is first cleared.
    m_produto->SetTipoProdutoServico('P');
    LimpaProduto();
    m_dataInicial->SetHoje();
    m_dataFinal->SetHoje();
    return r;
}

void CQHMenuFiscalRegistrosPAFDlg::AtualizaGrade() {
    // Painting is held while the rows are rebuilt. Each Freeze needs its Thaw, or the grid would
    // stay unpainted; Refresh then redraws the whole grid.
    m_grade->Freeze();
    m_grade->AtualizaLinhas();
    m_grade->Thaw();
    m_grade->Refresh();
}

void CQHMenuFiscalRegistrosPAFDlg::LimpaProduto() { m_produto->SetPosicao(0); }

void CQHMenuFiscalRegistrosPAFDlg::OnTipoEstoque() {
    // The handler serves both radios and acts only for Total. Switching to Parcial leaves the
    // logic, the grid and the product field as they are.
    if (!m_total->GetValue()) return;
    m_logica.Total();
    AtualizaGrade();
    LimpaProduto();
}

void CQHMenuFiscalRegistrosPAFDlg::OnAdicionar() {
    // A product the logic does not take stays in the field, where it can be corrected. The focus
    // returns there in both cases, ready for the next entry.
    if (m_logica.Adiciona(m_produto->GetPosicao(nullptr))) {
        AtualizaGrade();
        LimpaProduto();
    }
    m_produto->SetFocus();
}

// The logic counts products from 0, so grid row 3 removes index 2. The header row would give -1,
// but the button is enabled only for rows above 0.
void CQHMenuFiscalRegistrosPAFDlg::OnRemover() {
    // Grid rows start at 1 under the header.
    if (m_logica.Remove(static_cast<int>(m_grade->GetLinhaAtual()) - 1)) {
        AtualizaGrade();
        LimpaProduto();
    }
    m_produto->SetFocus();
}

bool CQHMenuFiscalRegistrosPAFDlg::ValidaDados() {
    // A date the edit does not hold as valid is passed on as 0 instead of being converted.
    const uint32_t di =
        m_dataInicial->DataOK() ? static_cast<uint32_t>(m_dataInicial->GetDataComoNumero()) : 0;
    const uint32_t df =
        m_dataFinal->DataOK() ? static_cast<uint32_t>(m_dataFinal->GetDataComoNumero()) : 0;
    // The refusal carries both the message and the id of the control at fault, so the rules stay
    // in the logic and this method only shows the result.
    const L::Recusa recusa = L::ValidaDados(m_filial->GetPosicao(nullptr), di, df);
    if (recusa.Aceito()) return true;
    MostraMensagem(this, recusa.mensagem, MB_ICONWARNING);
    // FindWindow returns null when no control has that id, and the focus then stays where it is.
    if (wxWindow* foco = FindWindow(recusa.controle)) foco->SetFocus();
    return false;
}

void CQHMenuFiscalRegistrosPAFDlg::OnOK() {
    Protegido(this, [&] {
        // Validation comes before the busy cursor because it may open a message box that waits for
        // the user.
        if (!ValidaDados()) return;
        std::string nome;
        bool ok = false;
        {
            wxBusyCursor espera;
            // The dates can be converted directly here, as ValidaDados has just accepted them.
            // `nome` is filled by the call and used only on success.
            ok = m_logica.Gera(*this, m_filial->GetPosicao(nullptr),
                               static_cast<uint32_t>(m_dataInicial->GetDataComoNumero()),
                               static_cast<uint32_t>(m_dataFinal->GetDataComoNumero()), nome);
        }
        // A failed generation leaves the dialog open with the fields and products as entered.
        if (!ok) return;
        LogicaLeiturasECF::MostraArquivoGerado(nome);
        if (IsModal()) EndModal(IDOK);
    });
}

int CQHMenuFiscalRegistrosPAFDlg::Executa(const ContextoTela& contexto, const std::string& titulo) {
    CQHMenuFiscalRegistrosPAFDlg dlg(contexto.pai);
    // Unlike the reading dialogs, this one passes no step to obtain a printer access and does not
    // use the one in the context.
    return menu_fiscal::Executa(dlg, contexto, titulo);
}
