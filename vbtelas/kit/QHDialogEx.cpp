/*
 * Starts a dialog's own data access, keeps its caption and takes the Menu Fiscal keys before the
 * base dialog sees them. The long InicializaDlg starts the data and then runs the modal loop,
 * while the short one relies on an earlier start. The caption is stored apart from the window, so
 * it can be set before the window exists.
 */
#include "vbtelas/kit/QHDialogEx.h"

#include "vbtelas/kit/ApresentadorWx.h"
#include "vbtelas/kit/FabricaTelas.h"
#include "vbtelas/kit/RotinasTela.h"

CQHDialogEx::CQHDialogEx(uint32_t idDialogo, wxWindow* pai) : CQHDialog(idDialogo, pai) {
    m_redimensionavel = true;
    Bind(wxEVT_SHOW, &CQHDialogEx::OnShow, this);
}

CQHDialogEx::~CQHDialogEx() = default;

void CQHDialogEx::InicializaDlgSemDoModal(const std::string& empresa, uint32_t usuario,
                                          int32_t sessao, bool redimensionavel) {
    m_redimensionavel = redimensionavel;
    long r = Inicializa(empresa, usuario, sessao);
    if (r < 0)
        ReportaErroFatal(static_cast<uint32_t>(r), 349097, 1151, "QHDialogEx", 49, __DATE__);
}

int CQHDialogEx::InicializaDlg(const std::string& empresa, uint32_t usuario, int32_t sessao,
                               bool redimensionavel) {
    InicializaDlgSemDoModal(empresa, usuario, sessao, redimensionavel);
    return DoModal();
}

// Without an earlier start nothing is shown and the caller gets the same result as a cancel.
int CQHDialogEx::InicializaDlg() { return EstaInicializado() ? DoModal() : IDCANCEL; }

void CQHDialogEx::SetTitulo(const std::string& titulo) {
    m_titulo = titulo;
    m_alterouTitulo = true;
}

std::string CQHDialogEx::GetTitulo() {
    // Once the window exists its title replaces the stored text, so call AtualizarTitulo after
    // SetTitulo and before asking here.
    if (Criado()) m_titulo = TextoDeWx(GetTitle());
    return m_titulo;
}

void CQHDialogEx::AtualizarTitulo() {
    if (Criado()) SetTitle(TextoParaWx(m_titulo));
}

bool CQHDialogEx::PreTranslateMessage(const TeclaNavegacao& tecla, wxWindow* foco) {
    // Only opening the Menu Fiscal consumes the key; after the warning, or when the factory lacks
    // that screen, it goes on to the base dialog.
    if (m_podeMenuFiscal && tecla.teclaPressionada && tecla.ctrl &&
        (tecla.tecla == 'M' || tecla.tecla == VK_SUBTRACT)) {
        if (GetEmpresa().empty() || GetUsuario() == 0) {
            MostraMensagemTexto(TIPO_MENSAGEM_AVISO, "Empresa não inicializada!", this);
        } else if (CFabricaTelas::Existe(IDD_MENU_FISCAL)) {
            ContextoTela contexto;
            contexto.empresa = GetEmpresa();
            contexto.usuario = GetUsuario();
            contexto.sessao = GetNumeroSessao();
            contexto.conexoes = GetConexoes();
            CFabricaTelas::Abre(IDD_MENU_FISCAL, contexto);
            return true;
        }
    }
    return CQHDialog::PreTranslateMessage(tecla, foco);
}

void CQHDialogEx::OnShow(wxShowEvent& evento) {
    // The event also comes when the dialog is hidden, and the title is left alone then.
    if (evento.IsShown())
        SetTitle(TextoParaWx(AjustaTituloMenuFiscal(TextoDeWx(GetTitle()), m_podeMenuFiscal)));
    evento.Skip();
}
