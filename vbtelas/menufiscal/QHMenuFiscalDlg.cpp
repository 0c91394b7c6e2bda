/*
 * Lists the fiscal functions and runs the chosen one through the logic object. The dialog is also
 * the logic's service provider: the logic calls back AbreDialogo to open a screen and
 * GeraIdentificacao to obtain the report lines. That generator is kept in one static slot shared
 * by every menu, and has to be registered before the function that needs it is used.
 */
#include "vbtelas/menufiscal/QHMenuFiscalDlg.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/utils.h>

#include "plataforma/TiposWin.h"
#include "vbtelas/menufiscal/QHMenuFiscalLeituraMemoriaFiscalDlg.h"
#include "vbtelas/menufiscal/QHMenuFiscalRegistrosPAFDlg.h"
#include "vbtelas/venda/DialogoVendaWx.h"

using namespace dialogo_venda;

namespace {

// A static inside the function is built on first use, so a generator may be registered during
// static initialisation of another source file, whatever the order.
CQHMenuFiscalDlg::GeradorIdentificacao& Gerador() {
    static CQHMenuFiscalDlg::GeradorIdentificacao gerador;
    return gerador;
}

}  // namespace

// The logic receives this object twice, as dialog and as services. The font is 24 pixels high,
// with width 0 leaving the width to the system.
CQHMenuFiscalDlg::CQHMenuFiscalDlg(wxWindow* pai)
    : CQHDialogEx(LogicaMenuFiscal::IDD, pai),
      m_logica(*this, *this),
      m_fonte(wxFontInfo(wxSize(0, 24)).FaceName("Arial")) {}

CQHMenuFiscalDlg::~CQHMenuFiscalDlg() = default;

void CQHMenuFiscalDlg::DefineGeradorIdentificacao(GeradorIdentificacao gerador) {
    // A later registration replaces the earlier one.
    Gerador() = std::move(gerador);
}

void CQHMenuFiscalDlg::CriaControles() {
    SetTitle(Wx("Menu Fiscal"));
    m_lista = new wxListBox(this, LogicaMenuFiscal::IDC_LISTA, Pos(this, 7, 7), Tam(this, 215, 224),
                            0, nullptr, wxLB_SINGLE);
    auto* ok = new wxButton(this, IDOK, "OK", Pos(this, 118, 236), Tam(this, 50, 14));
    ok->SetDefault();
    new wxButton(this, IDCANCEL, "Cancelar", Pos(this, 172, 236), Tam(this, 50, 14));
    // A double click is OK, as the list's notify style gives it.
    m_lista->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { OnOK(); });
    SetClientSize(Tam(this, 229, 256));
}

bool CQHMenuFiscalDlg::OnInitDialog() {
    const bool r = CQHDialogEx::OnInitDialog();
    m_lista->SetFont(m_fonte);
    m_lista->Clear();
    // Rows are added in function order because OnOK passes the row index on as the function
    // number; sorting the list would run the wrong function.
    for (int i = 0; i < LogicaMenuFiscal::kFuncoes; ++i)
        m_lista->Append(Wx(LogicaMenuFiscal::GetNomeFuncaoMenuFiscal(i)));
    m_lista->SetSelection(0);
    m_lista->SetFocus();
    return r;
}

void CQHMenuFiscalDlg::OnOK() {
    Protegido(this, [&] {
        const int indice = m_lista->GetSelection();
        if (indice == wxNOT_FOUND) return;
        bool fecha = false;
        {
            wxBusyCursor espera;
            fecha = m_logica.ChaveFuncaoMenuFiscal(indice);
        }
        // The logic decides whether the menu closes; EndModal is only valid while the dialog runs
        // modally.
        if (fecha && IsModal()) EndModal(IDOK);
    });
}

int CQHMenuFiscalDlg::AbreDialogo(uint32_t idDialogo, const std::string& titulo,
                                  CQHAcessoECF* acesso) {
    // The opened screen gets this menu's session data and the access passed in, which may be null.
    ContextoTela contexto;
    contexto.empresa = GetEmpresa();
    contexto.usuario = GetUsuario();
    contexto.sessao = GetNumeroSessao();
    contexto.conexoes = GetConexoes();
    contexto.acessoECF = acesso;
    // These two are opened directly because they take the title; the factory call below has no
    // parameter for it.
    if (idDialogo == LogicaMenuFiscal::IDD_LMF)
        return CQHMenuFiscalLeituraMemoriaFiscalDlg::Executa(contexto, titulo);
    if (idDialogo == LogicaMenuFiscal::IDD_REGISTROS_PAF)
        return CQHMenuFiscalRegistrosPAFDlg::Executa(contexto, titulo);
    return CFabricaTelas::AbreOuAvisa(idDialogo, contexto);
}

bool CQHMenuFiscalDlg::GeraIdentificacao(uint32_t filial, std::vector<std::string>& linhas,
                                         uint32_t& erro) {
    // Calling an empty std::function would throw. The notice is shown here, so the error number
    // goes back as 0.
    if (!Gerador()) {
        erro = 0;
        MostraMensagemTexto(TIPO_MENSAGEM_AVISO, "Esta tela não está disponível nesta versão.",
                            this);
        return false;
    }
    return Gerador()(*this, filial, linhas, erro);
}

int CQHMenuFiscalDlg::Executa(const ContextoTela& contexto) {
    // Opened with no company (a launcher without one): the kit's own notice
    // instead of a fatal report from the data start.
    if (contexto.empresa.empty() || contexto.usuario == 0) {
        MostraMensagemTexto(TIPO_MENSAGEM_AVISO, "Empresa não inicializada!", contexto.pai);
        return IDCANCEL;
    }
    CQHMenuFiscalDlg dlg(contexto.pai);
    if (contexto.acessoECF) dlg.SetAcessoECF(contexto.acessoECF);
    // The qualified name is needed, since inside this class a plain Executa finds the static
    // member.
    return dialogo_venda::Executa(dlg, contexto);
}
