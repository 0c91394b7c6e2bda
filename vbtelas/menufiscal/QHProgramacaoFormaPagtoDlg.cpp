/*
 * Lists the payment forms of the base beside those of the printer, and programs the selected one
 * or all of them. OnInicializa builds the logic on the printer access, OnInitDialog opens it, and
 * MostraListas fills both boxes from it. Because the base box is sorted, each of its lines carries
 * an index into the logic's list, which the one-form button sends back.
 */
#include "vbtelas/menufiscal/QHProgramacaoFormaPagtoDlg.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include <cstdint>

#include "vbtelas/menufiscal/ExecucaoMenuFiscal.h"
#include "vbtelas/venda/DialogoVendaWx.h"

using namespace dialogo_venda;

namespace {
using L = LogicaProgramacaoFormaPagto;
}  // namespace

CQHProgramacaoFormaPagtoDlg::CQHProgramacaoFormaPagtoDlg(wxWindow* pai, CQHAcessoECF* emprestado)
    : CQHDialogEx(L::IDD, pai), m_acesso(emprestado) {}

CQHProgramacaoFormaPagtoDlg::~CQHProgramacaoFormaPagtoDlg() = default;

long CQHProgramacaoFormaPagtoDlg::OnInicializa() {
    long r = CQHDialogEx::OnInicializa();
    if (r >= 0) r = m_acesso.Inicializa(*this);
    // On failure the logic stays null, and the handlers and MostraListas test for that.
    if (r < 0) return r;
    m_logica = std::make_unique<L>(*m_acesso.Get());
    return 0;
}

long CQHProgramacaoFormaPagtoDlg::OnFinaliza() {
    m_acesso.Finaliza();
    return CQHDialogEx::OnFinaliza();
}

void CQHProgramacaoFormaPagtoDlg::CriaControles() {
    SetTitle(Wx("Programação de Formas de Pagamento"));
    new wxStaticText(this, wxID_ANY, Wx("Base de Dados Cadastrada"), Pos(this, 7, 7),
                     Tam(this, 88, 8));
    m_base = new wxListBox(this, L::IDC_LISTA_BASE, Pos(this, 7, 18), Tam(this, 122, 167), 0,
                           nullptr, wxLB_SINGLE | wxLB_SORT);
    new wxButton(this, L::IDC_PROGRAMAR_UM, ">", Pos(this, 137, 76), Tam(this, 41, 14));
    new wxButton(this, L::IDC_PROGRAMAR_TODOS, ">>", Pos(this, 137, 98), Tam(this, 41, 14));
    new wxStaticText(this, wxID_ANY, Wx("Memória ECF"), Pos(this, 187, 7), Tam(this, 42, 8));
    // Not sorted, unlike the base box: the names keep the order of NomesECF.
    m_ecf = new wxListBox(this, L::IDC_LISTA_ECF, Pos(this, 187, 18), Tam(this, 122, 167), 0,
                          nullptr, wxLB_SINGLE);
    new wxButton(this, IDCANCEL, "Fechar", Pos(this, 259, 190), Tam(this, 50, 14));
    SetClientSize(Tam(this, 316, 211));
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { Protegido(this, [&] { OnClickedBtnPgrmUm(); }); },
        L::IDC_PROGRAMAR_UM);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { Protegido(this, [&] { OnClickedPrgmTodos(); }); },
        L::IDC_PROGRAMAR_TODOS);
    for (int id : {L::IDC_PROGRAMAR_UM, L::IDC_PROGRAMAR_TODOS})
        Bind(
            wxEVT_UPDATE_UI,
            [this](wxUpdateUIEvent& e) { e.Enable(m_logica && m_logica->AcessoAberto()); }, id);
}

bool CQHProgramacaoFormaPagtoDlg::OnInitDialog() {
    const bool r = CQHDialogEx::OnInitDialog();
    if (m_logica) {
        wxBusyCursor espera;
        m_logica->Abre();
    }
    MostraListas();
    return r;
}

void CQHProgramacaoFormaPagtoDlg::MostraListas() {
    // Cleared before the null test, so that without a logic both boxes end up empty. The client
    // data are plain integers, so there is nothing to free with the lines.
    m_ecf->Clear();
    m_base->Clear();
    if (!m_logica) return;
    for (const std::string& nome : m_logica->NomesECF()) m_ecf->Append(Wx(nome));
    // Each line keeps the index of its form in the base list: the box sorts.
    const auto& formas = m_logica->Base();
    for (int i = 0; i < formas.GetQuantidade(); ++i) {
        const int linha = m_base->Append(Wx(L::NomeForma(formas.GetRef(i))));
        m_base->SetClientData(static_cast<unsigned int>(linha),
                              reinterpret_cast<void*>(static_cast<intptr_t>(i)));
    }
}

void CQHProgramacaoFormaPagtoDlg::OnClickedBtnPgrmUm() {
    if (!m_logica || !m_logica->AcessoAberto()) return;
    wxBusyCursor espera;
    const int linha = m_base->GetSelection();
    // The test is on the line and not on the client data, because form 0 is stored as a null
    // pointer and is a valid choice. Without a selection the logic gets -1.
    const int indice = linha == wxNOT_FOUND
                           ? -1
                           : static_cast<int>(reinterpret_cast<intptr_t>(
                                 m_base->GetClientData(static_cast<unsigned int>(linha))));
    // A true result refills both boxes, which also renews the stored indexes; on false the lines
    // stay as they were.
    if (m_logica->ProgramaUm(indice)) MostraListas();
}

void CQHProgramacaoFormaPagtoDlg::OnClickedPrgmTodos() {
    if (!m_logica || !m_logica->AcessoAberto()) return;
    wxBusyCursor espera;
    if (m_logica->ProgramaTodos()) MostraListas();
}

int CQHProgramacaoFormaPagtoDlg::Executa(const ContextoTela& contexto) {
    CQHProgramacaoFormaPagtoDlg dlg(contexto.pai, contexto.acessoECF);
    return menu_fiscal::Executa(dlg, contexto);
}
