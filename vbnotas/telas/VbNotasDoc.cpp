/*
 * Runs the list of issued coupons and the commands on the shown one, with the rules kept in
 * m_logica. Starting up sets the user's rights, then the company, then searches with the stored
 * filter. Menu and tool bar commands pass OnComandoNotas, which asks the rules again before
 * calling a handler, while the form calls some handlers directly. Generating a note or integrating
 * ends by reading the shown coupon again; a changed filter or a removed note reinitialises the
 * document instead.
 */
#include "vbnotas/telas/VbNotasDoc.h"

#include <wx/app.h>
#include <wx/toplevel.h>

#include "framework/CursorEspera.h"
#include "framework/QHZVFCPrograma.h"
#include "vbnotas/telas/DlgFiltro.h"
#include "vbnotas/telas/VbNotasGridView.h"
#include "vbnucleo/base/QHMensagens.h"
#include "vbtelas/cadastros/QHErroIntegracaoDlg.h"
#include "vbtelas/kit/FabricaTelas.h"
#include "vbtelas/kit/QHZVStatusBar.h"

namespace {

CVbNotasDoc* g_documento = nullptr;

// Null when no Velmo program is running; callers then fall back to an empty company and zero user
// and session.
CQHZVVelmoAppInfo* InfoNotas() {
    CQHZVVelmoPrograma* p = CQHZVVelmoPrograma::AtualVelmo();
    return p ? p->GetAppInfo() : nullptr;
}

constexpr int kComandos[] = {ID_GERAR_NOTA_FISCAL, ID_INTEGRAR_ESTOQUE, ID_INTEGRAR_FINANCEIRO,
                             ID_REMOVER_NF,        ID_FILTRO_NOTAS,     ID_MENU_FISCAL_NOTAS};
// The six commands above plus five that this class only enables or ticks; the commands of those
// five are not bound here.
constexpr int kEstados[] = {ID_GERAR_NOTA_FISCAL, ID_INTEGRAR_ESTOQUE,  ID_INTEGRAR_FINANCEIRO,
                            ID_REMOVER_NF,        ID_FILTRO_NOTAS,      ID_MENU_FISCAL_NOTAS,
                            ID_INCLUIR,           ID_ALTERAR_CONSULTAR, ID_LIMPAR,
                            ID_ATUALIZAR,         ID_IMPRIMIR_NOTAS};

// The command of a wx id: the reverse of IdMenuWx (the form's button ids
// 1077 to 1080 are their own).
int Comando(int id) { return id < 1000 ? id + 0x8000 : id; }

}  // namespace

CVbNotasDoc::CVbNotasDoc() : m_logica(GetRegistro()) {
    CQHZVVelmoAppInfo::MarcaDocumentoModulo();
    g_documento = this;
    // The stored filter is loaded before the first search so that OnInicializa already lists by
    // it. Filtro saves under the same title, which must stay equal in both places.
    m_logica.GetFiltro() = PerfilFiltroCupons(kTitulo).Le();
    for (int id : kComandos) Bind(wxEVT_MENU, &CVbNotasDoc::OnComandoNotas, this, id);
    for (int id : kEstados) Bind(wxEVT_UPDATE_UI, &CVbNotasDoc::OnAtualizaComando, this, id);
}

CVbNotasDoc::~CVbNotasDoc() {
    // If a newer document has already taken the pointer, destroying this one must not clear it.
    if (g_documento == this) g_documento = nullptr;
}

CVbNotasDoc* CVbNotasDoc::Atual() { return g_documento; }

bool CVbNotasDoc::EmpresaAberta() const {
    const CQHZVVelmoAppInfo* info = InfoNotas();
    return info && info->EmpresaAberta();
}

// Returns a reference into the document's holder, or to a shared empty coupon when there is no
// holder, so callers need no null check.
const CMyQHDadosCupom& CVbNotasDoc::CupomAtual() const {
    static const CMyQHDadosCupom vazio;
    const Dados* dados = GetDadosClasse();
    return dados ? dados->m_atual : vazio;
}

void CVbNotasDoc::OnInicializa() {
    CursorEspera espera;
    CQHZVVelmoDocument::OnInicializa();
    SetEditando(true);
    CQHZVVelmoPrograma* programa = CQHZVVelmoPrograma::AtualVelmo();
    CQHZVVelmoUsuario* usuario = programa ? programa->GetUsuarioVelmo() : nullptr;
    // Without a user the rules get default permissions and no supervisor right.
    m_logica.DefineUsuario(usuario ? usuario->GetPermissao() : CQHDadosUsuarioPermissao(),
                           usuario && usuario->m_supervisor);
    // The close is queued with CallAfter, so the frame is not closed while this initialisation is
    // still on the stack; with no top window the main loop is ended instead.
    if (!m_logica.PodeConsultar()) {
        MostraMensagem(158, MB_OK | MB_ICONWARNING);
        ReabreEmpresa();
        // Nothing more for a user without the right: the rules are not
        // started and no coupon is listed.
        if (wxWindow* principal = wxTheApp ? wxTheApp->GetTopWindow() : nullptr)
            principal->GetEventHandler()->CallAfter([principal] { principal->Close(); });
        else if (wxTheApp)
            wxTheApp->ExitMainLoop();
        return;
    }
    CQHZVStatusBar::AtivaFiltro(m_logica.GetFiltro().Ativo() ? 1 : 0);
    const CQHZVVelmoAppInfo* info = InfoNotas();
    // The company, user and session go to the rules before the search below, which runs for that
    // company.
    m_logica.InicializaEmpresa(info ? info->m_empresa : std::string(), info ? info->m_usuario : 0,
                               info ? info->m_sessao : 0);
    m_logica.BuscaCupons(0, 0);
}

// The holder must be this document's own Dados, as the cast is not checked. Only a negative result
// carries a server code, narrowed to 16 bits; otherwise that pointer stays null.
ResultadoGravacao CVbNotasDoc::GravaRegistro(CQHZVFCDados& dados) {
    ResultadoGravacao resultado;
    auto& holder = static_cast<Dados&>(dados);
    resultado.resultado = m_logica.GravaRegistro(holder.m_atual);
    if (resultado.resultado < 0) {
        CQHAcesso* conexao = m_logica.GetRegras().GetConexoes();
        if (conexao)
            resultado.codigoServidor = std::make_unique<uint16_t>(
                static_cast<uint16_t>(conexao->GetUltimoErro()->GetCodigoServidor()));
    }
    return resultado;
}

void CVbNotasDoc::TrataNotificacao(wxView* visao, int tipo, AvisoFramework* aviso) {
    if (tipo == NOTIFICA_CARREGADOS && aviso && aviso->tipo == AVISO_REGISTRO) {
        // The list reads headers only; the shown coupon carries all its parts.
        CursorEspera espera;
        GetRegistro().RecarregaRegistro(static_cast<AvisoRegistro*>(aviso)->posicao);
    }
    // The base runs after the reload above, so what it passes on to the views is the whole coupon
    // and not just its header.
    CQHZVFCDocumentSemThreadTempl::TrataNotificacao(visao, tipo, aviso);
}

void CVbNotasDoc::GuardaRegistro(CQHZVFCDados* dados) {
    auto* holder = static_cast<Dados*>(dados);
    if (!holder || CRegistroQHDadosCupom::GetChaveCupom(holder->m_atual) == 0) return;
    CQHZVFCDocumentSemThreadTempl::GuardaRegistro(dados);
}

int CVbNotasDoc::BuscaCupons(uint32_t movimentoInicial, uint32_t movimentoFinal) {
    return m_logica.BuscaCupons(movimentoInicial, movimentoFinal);
}

// The coupon is read into a separate object, so a failed read leaves the shown one untouched. On
// success the current and reference copies get the same values before the views are told. The list
// is redrawn in either case.
void CVbNotasDoc::AtualizaCupomAtual() {
    Dados* holder = GetDadosClasse();
    if (!holder) return;
    CMyQHDadosCupom lido;
    if (m_logica.AtualizaCupomAtual(holder->m_atual, lido)) {
        holder->Limpar();
        holder->m_atual = lido;
        holder->m_referencia = lido;
        Notifica(nullptr, NOTIFICA_EXIBE, nullptr);
    }
    if (CVbNotasGridView* lista = CVbNotasGridView::Atual()) lista->AtualizaLinhas();
}

// The form's button and shortcut come here without passing OnComandoNotas, so the open company is
// checked again.
void CVbNotasDoc::GerarNotaFiscal() {
    if (!EmpresaAberta()) return;
    CursorEspera espera;
    m_logica.GerarNotaFiscal(CupomAtual(), true);
    AtualizaCupomAtual();
}

void CVbNotasDoc::Integrar(int comando) {
    if (!EmpresaAberta()) return;
    CursorEspera espera;
    // Called by the rules with the integration errors. The dialog lives only as long as this call
    // and receives a pointer to the caller's list before InicializaDlg.
    m_logica.Integrar(comando, CupomAtual(), true, [](_REG_QH_LISTA_INTEGRACAO_ERROPS& erros) {
        const CQHZVVelmoAppInfo* info = InfoNotas();
        CQHErroIntegracaoDlg dialogo;
        dialogo.InicializaDlgSemDoModal(info ? info->m_empresa : std::string(),
                                        info ? info->m_usuario : 0, info ? info->m_sessao : 0,
                                        true);
        dialogo.SetListaErros(&erros);
        dialogo.InicializaDlg();
    });
    AtualizaCupomAtual();
}

// A false return from the rules leaves the list and form as they are. On success the notification
// carries no aviso, so the reload in TrataNotificacao is skipped.
void CVbNotasDoc::RemoverNotaFiscal() {
    if (!m_logica.RemoverNotaFiscal(CupomAtual())) return;
    TrataNotificacao(nullptr, NOTIFICA_INCLUSAO, nullptr);
    Reinicializa(nullptr);
}

void CVbNotasDoc::Filtro() {
    if (!EmpresaAberta()) return;
    CDlgFiltro dialogo(m_logica.GetFiltro(), m_logica.GetRegras().GetConexoes());
    // Leaving without OK stops before the status bar, the stored profile and the list are touched.
    if (dialogo.DoModal() != IDOK) return;
    CQHZVStatusBar::AtivaFiltro(m_logica.GetFiltro().Ativo() ? 1 : 0);
    PerfilFiltroCupons(kTitulo).Grava(m_logica.GetFiltro());
    Reinicializa(nullptr);
}

void CVbNotasDoc::MenuFiscal() {
    ContextoTela contexto;
    if (const CQHZVVelmoAppInfo* info = InfoNotas()) {
        contexto.empresa = info->m_empresa;
        contexto.usuario = info->m_usuario;
        contexto.sessao = info->m_sessao;
    }
    CFabricaTelas::AbreOuAvisa(IDD_MENU_FISCAL, contexto);
}

void CVbNotasDoc::OnComandoNotas(wxCommandEvent& evento) {
    const int id = evento.GetId();
    // Comando restores the id the rules know: a wx id of 11 becomes 32779 (11 + 0x8000), while
    // 1077 stays 1077.
    if (!m_logica.Habilitado(Comando(id), CupomAtual(), EmpresaAberta())) return;
    switch (id) {
        case ID_GERAR_NOTA_FISCAL:
            GerarNotaFiscal();
            break;
        case ID_INTEGRAR_ESTOQUE:
        case ID_INTEGRAR_FINANCEIRO:
            // These two wx ids are defined as the CMD_ values themselves, so the id can be passed
            // on unconverted.
            Integrar(id);
            break;
        case ID_REMOVER_NF:
            RemoverNotaFiscal();
            break;
        case ID_FILTRO_NOTAS:
            Filtro();
            break;
        case ID_MENU_FISCAL_NOTAS:
            MenuFiscal();
            break;
        default:
            evento.Skip();
    }
}

void CVbNotasDoc::OnAtualizaComando(wxUpdateUIEvent& evento) {
    const int comando = Comando(evento.GetId());
    const bool aberta = EmpresaAberta();
    evento.Enable(m_logica.Habilitado(comando, CupomAtual(), aberta));
    // Only these two commands have a ticked state; the others are just enabled or greyed.
    if (comando == CMD_INCLUIR || comando == CMD_ALTERAR_CONSULTAR)
        evento.Check(m_logica.Marcado(comando, CupomAtual(), aberta));
}
