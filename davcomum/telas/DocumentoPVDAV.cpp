/*
 * Connects one program's list, form and menu with the business rules and the server connection.
 * Start-up works out the user's permissions, initialises the rules, the validator and the printer,
 * and fills the record cache with the keys that match the saved filter. Menu commands arrive in
 * OnComando, and the same command numbers are enabled or disabled through Habilitacao. Refusing a
 * document, printing its ticket and producing its PDF finish by clearing the form and searching
 * again, so the list shows the new state. Failed start-up and search calls go to Fatal, while
 * refusals the user can act on are shown as messages.
 */
#include "davcomum/telas/DocumentoPVDAV.h"

#include <wx/app.h>
#include <wx/window.h>

#include <cstring>

#include "davcomum/telas/DlgFiltro.h"
#include "davcomum/telas/ExecutaArquivo.h"
#include "davcomum/telas/FormViewPVDAV.h"
#include "framework/CursorEspera.h"
#include "framework/QHZVFCPrograma.h"
#include "framework/QHZVFCUsuario.h"
#include "framework/QHZVVelmoAppInfo.h"
#include "plataforma/SistemaArquivos.h"
#include "vbnucleo/acesso/LiberaListas.h"
#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/base/QHMensagens.h"
#include "vbnucleo/registros/QHDadosErro.h"
#include "vbnucleo/regras/QHTrataDadosDAV.h"
#include "vbnucleo/regras/QHTrataDadosDAVOS.h"
#include "vbnucleo/regras/QHTrataDadosPV.h"
#include "vbtelas/impressora/QHAcessoECF.h"
#include "vbtelas/kit/FabricaTelas.h"
#include "vbtelas/kit/QHZVStatusBar.h"

namespace {

constexpr int32_t kSemChave = 152;
constexpr int32_t kPerguntaRecusa = 154;
constexpr int32_t kSemPermissao = 158;
constexpr int32_t kImpressoraFiscal = 376;
// The non-fiscal printer settings dialog of the screen factory.
constexpr uint32_t kTelaConfigurarImpNaoFiscal = 12166;

// The document Atual() returns. The constructor sets it, and the destructor clears it only if it
// still points to the dying object, so a newer document is not forgotten.
CDocumentoPVDAV* g_documento = nullptr;

// Null while no program is running, so callers have to test the result.
CQHZVVelmoAppInfo* InfoApp() {
    CQHZVVelmoPrograma* p = CQHZVVelmoPrograma::AtualVelmo();
    return p ? p->GetAppInfo() : nullptr;
}

// Leaves the connection unset; a screen that needs one gets it from the caller, as in
// OnConfigurarImpNaoFiscal.
ContextoTela Contexto() {
    ContextoTela contexto;
    if (const CQHZVVelmoAppInfo* info = InfoApp()) {
        contexto.empresa = info->m_empresa;
        contexto.usuario = info->m_usuario;
        contexto.sessao = info->m_sessao;
    }
    return contexto;
}

// The program's command number of a wx menu id.
int Comando(int id) { return id + 0x8000; }

}  // namespace

CDocumentoPVDAV* CDocumentoPVDAV::Atual() { return g_documento; }

// The program description is kept by reference and must outlive the document. Its kind fixes the
// rule class for the document's whole life.
CDocumentoPVDAV::CDocumentoPVDAV(const ProgramaPVDAV& programa) : m_programa(programa) {
    GetRegistro().SetPrograma(programa);
    if (programa.tipo == CQHDadosPVDAV::kTipoPV)
        m_regras = std::make_unique<CQHTrataDadosPV>();
    else if (programa.tipo == CQHDadosPVDAV::kTipoDAVOS)
        // The object checks (460-466) and PrecisaCancelar of service orders.
        m_regras = std::make_unique<CQHTrataDadosDAVOS>();
    else
        m_regras = std::make_unique<CQHTrataDadosDAV>();
    CQHZVVelmoAppInfo::MarcaDocumentoModulo();
    m_validador.SetTela(&m_telaAutorizacao);
    g_documento = this;
    // The saved filter has to be in place before OnInicializa runs the first search.
    LeFiltro();
    // Bound after the framework's own: these run first and end the event, so
    // the DAV program's 32775 and 32777 are its "Recusar" and "Filtro".
    Bind(wxEVT_UPDATE_UI, &CDocumentoPVDAV::OnAtualizaComando, this, IdMenuWx(kComandoIncluir),
         IdMenuWx(programa.comandos.ultimo));
    // This range starts at kComandoAlterarConsultar, not at kComandoIncluir as the one above.
    // Commands in it that OnComando does not know are skipped and so still reach the framework.
    Bind(wxEVT_MENU, &CDocumentoPVDAV::OnComando, this, IdMenuWx(kComandoAlterarConsultar),
         IdMenuWx(programa.comandos.ultimo));
}

CDocumentoPVDAV::~CDocumentoPVDAV() {
    if (g_documento == this) g_documento = nullptr;
}

bool CDocumentoPVDAV::EmpresaAberta() const {
    const CQHZVVelmoAppInfo* info = InfoApp();
    return info && info->EmpresaAberta();
}

// The component is a separate argument because some callers replace the one in the table with the
// code the server reported.
void CDocumentoPVDAV::Fatal(long status, const FatalPVDAV& fatal, int32_t componente) {
    ReportaErroFatal(static_cast<uint32_t>(status), fatal.numero, componente, m_programa.fonteDoc,
                     fatal.linha, kCompilacaoFramework);
}

// Reading and saving use the same title as their key, so the two calls must stay in step.
void CDocumentoPVDAV::LeFiltro() { m_filtro = LeFiltroPVDAV(m_programa.titulo); }
void CDocumentoPVDAV::GravaFiltro() { GravaFiltroPVDAV(m_programa.titulo, m_filtro); }

_REG_QH_FILTRO_PVDAVPS CDocumentoPVDAV::FiltroBusca() const {
    return m_filtro.ParaBusca(m_programa.tipo);
}

// True means m_filtro has been rewritten, and the caller still has to save it and search again.
bool CDocumentoPVDAV::EditaFiltro() {
    CDlgFiltro dialogo(m_programa, &m_filtro, GetConexoes());
    return dialogo.DoModal() == IDOK;
}

void CDocumentoPVDAV::OnInicializa() {
    CursorEspera espera;
    CDocumentoPVDAVBase::OnInicializa();
    SetEditando(true);
    CQHZVVelmoPrograma* programa = CQHZVVelmoPrograma::AtualVelmo();
    // Without a logged-in user the permissions come from a default-constructed record.
    const CQHDadosUsuarioPermissao permissao = programa && programa->GetUsuarioVelmo()
                                                   ? programa->GetUsuarioVelmo()->GetPermissao()
                                                   : CQHDadosUsuarioPermissao();
    m_permissoes = PermissoesPVDAV::De(m_programa, permissao);
    // Either right is enough to go on; only a user with neither is turned away.
    if (!m_permissoes.consultar && !m_permissoes.manter) {
        MostraMensagem(kSemPermissao, MB_OK | MB_ICONWARNING);
        ReabreEmpresa();
        wxWindow* principal = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
        // Closing is put off until the current event is done, because this method still runs
        // inside the start-up that uses the window. With no top window, the main loop is ended
        // instead.
        if (principal)
            principal->CallAfter([principal] { principal->Close(true); });
        else if (wxTheApp)
            wxTheApp->ExitMainLoop();
        return;
    }
    if (m_programa.somenteLeitura) {
        // Starts locked and is released only if no fiscal printer is configured, a company is open
        // and the user may maintain documents. A configured printer keeps it locked, whatever the
        // permissions are.
        m_somenteLeitura = true;
        if (ImpressoraFiscalConfigurada())
            MostraMensagem(kImpressoraFiscal, MB_ICONWARNING);
        else if (EmpresaAberta() && m_permissoes.manter)
            m_somenteLeitura = false;
    }
    CQHZVStatusBar::AtivaFiltro(FiltroAtivo() ? 1 : 0);
    const CQHZVVelmoAppInfo* info = InfoApp();
    // Without an open company the permissions and the status bar are set, but nothing is
    // initialised or searched.
    if (!info || !info->EmpresaAberta()) return;
    long r = m_regras->Inicializa(info->m_empresa, info->m_usuario, info->m_sessao);
    if (r < 0) Fatal(r, m_programa.regras, m_programa.regras.componente);
    // The validator gets a plain pointer to the rules, which m_regras goes on owning, and gets it
    // after they have been initialised.
    m_validador.SetTrataDados(m_regras.get());
    m_validador.SetConexoes(GetConexoes());
    r = m_validador.Inicializa(info->m_empresa, info->m_usuario, info->m_sessao);
    if (r < 0) Fatal(r, m_programa.validador, m_programa.validador.componente);
    // Must come before BuscaChaves, as the cache reads its records through this connection.
    GetRegistro().SetConexao(GetConexoes());
    BuscaChaves();
    m_impressoraNF.SetConexoes(GetConexoes());
    r = m_impressoraNF.Inicializa(info->m_empresa, info->m_usuario, info->m_sessao);
    if (r < 0)
        Fatal(r, m_programa.impressora,
              static_cast<int32_t>(GetConexoes()->GetUltimoErro()->GetCodigoServidor()));
}

// Also false when no printer access object could be created.
bool CDocumentoPVDAV::ImpressoraFiscalConfigurada() {
    std::unique_ptr<CQHAcessoECF> ecf = CriaAcessoECF();
    return ecf && ecf->VerificaImpressoraConfigurada();
}

void CDocumentoPVDAV::OnFinaliza() {
    CDocumentoPVDAVBase::OnFinaliza();
    m_regras->Finaliza();
    m_impressoraNF.Finaliza();
}

// Fetches only the keys that match the filter and gives the cache one slot per key; the records
// themselves are the cache's business. Returns the number of keys found.
int CDocumentoPVDAV::BuscaChaves() {
    _REG_QH_LISTA_CHAVE_COMPOSTAPS chaves{};
    const long r = GetConexoes()->BuscaPonteirosPVDAV(FiltroBusca(), &chaves);
    if (r < 0) {
        // A component of 0 in the program's table means that the server's own code is reported
        // instead.
        const int32_t componente =
            m_programa.chaves.componente
                ? m_programa.chaves.componente
                : static_cast<int32_t>(GetConexoes()->GetUltimoErro()->GetCodigoServidor());
        Fatal(r, m_programa.chaves, componente);
    }
    const int quantidade = static_cast<int>(chaves.Quantidade);
    GetRegistro().AlocaRegistros(quantidade, chaves.Lista);
    // Frees the list the search filled, so chaves.Lista must not be used after this point.
    LiberaLista(&chaves);
    return quantidade;
}

ResultadoGravacao CDocumentoPVDAV::GravaRegistro(CQHZVFCDados& dados) {
    auto& holder = static_cast<Dados&>(dados);
    ResultadoGravacao r;
    // The server call works on a copy, so the form's record changes only through
    // TrataGravacaoPVDAV, which is given the status and the returned key.
    CQHDadosPVDAV copia = holder.m_atual;
    uint64_t chave = 0;
    const long status =
        GetConexoes()->GravaPVDAV(holder.m_atual.GetChaveCompostaPVDAV(), &copia, &chave);
    r.resultado = static_cast<int32_t>(TrataGravacaoPVDAV(status, chave, &holder.m_atual));
    // The error details are filled only for a negative result; otherwise codigoServidor stays
    // null.
    if (r.resultado < 0) {
        r.numeroErro = GetConexoes()->GetUltimoErro()->GetCodigoErro();
        r.codigoServidor = std::make_unique<uint16_t>(
            static_cast<uint16_t>(GetConexoes()->GetUltimoErro()->GetCodigoServidor()));
    }
    return r;
}

void CDocumentoPVDAV::TrataNotificacao(wxView* visao, int tipo, AvisoFramework* aviso) {
    // A chosen line: the form gets the whole document, items included.
    if (tipo == NOTIFICA_CARREGADOS && aviso && aviso->tipo == AVISO_REGISTRO) {
        CursorEspera espera;
        GetRegistro().RecarregaRegistro(static_cast<AvisoRegistro*>(aviso)->posicao);
    }
    // Passed on after the reload, so that the views read the refreshed record.
    CDocumentoPVDAVBase::TrataNotificacao(visao, tipo, aviso);
}

void CDocumentoPVDAV::GuardaRegistro(CQHZVFCDados* dados) {
    CDocumentoPVDAVBase::GuardaRegistro(dados);
    auto* holder = static_cast<Dados*>(dados);
    if (!holder || !EmpresaAberta()) return;
    // A saved document that is not in the current list gives a negative position, and then there
    // is no slot to refresh.
    const int posicao = GetRegistro().GetPosicao(holder->m_atual.GetChaveCompostaPVDAV());
    if (posicao >= 0) GetRegistro().RecarregaRegistro(posicao);
}

// A cancelled dialog leaves the status bar, the saved filter and the list alone. After an accepted
// one the filter is saved before the search starts.
void CDocumentoPVDAV::OnFiltro() {
    if (!EditaFiltro()) return;
    CQHZVStatusBar::AtivaFiltro(FiltroAtivo() ? 1 : 0);
    GravaFiltro();
    Reinicializa(nullptr);
}

void CDocumentoPVDAV::OnCopiar() {
    CQHDadosPVDAV copia = GetAtual();
    // Works on a copy, so a refusal leaves the form as it was.
    if (!m_regras->CopiarPVDAV(&copia)) {
        MostraMensagem(static_cast<int32_t>(GetConexoes()->GetUltimoErro()->GetCodigoErro()),
                       MB_ICONWARNING);
        return;
    }
    LimpaCopiaPVDAV(&copia);
    Dados* holder = GetDadosClasse();
    holder->Limpar();
    // Current and reference records get the same content, so they start out equal. The casts
    // assign just the CQHDadosPVDAV part; whatever else the records hold stays as Limpar left it.
    static_cast<CQHDadosPVDAV&>(holder->m_atual) = copia;
    static_cast<CQHDadosPVDAV&>(holder->m_referencia) = copia;
    m_trabalho = copia;
    if (m_formulario) m_formulario->MostraCopia();
}

void CDocumentoPVDAV::OnRecusar() {
    const uint64_t chave = GetAtual().GetChaveCompostaPVDAV();
    // Checked again here, whatever state the menu shows; a document without a key has nothing to
    // refuse on the server.
    if (chave == 0 || !EmpresaAberta() || !m_permissoes.recusar) return;
    // The second button, "No", is the default, so pressing Enter by habit refuses nothing.
    if (MostraMensagem(kPerguntaRecusa, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
        return;
    {
        // The inner block ends the wait cursor before the form is cleared and the list reloaded.
        CursorEspera espera;
        m_regras->CancelaDAV(chave);
    }
    Incluir();
    Reinicializa(nullptr);
}

bool CDocumentoPVDAV::VerificaImprimirCodBarrasPV() {
    // The branch record is kept between calls and read again only when the last branch differs.
    // Menu state is refreshed very often, and this test spares a server call each time.
    if (m_ultimaFilial != m_mestreFilial.GetPonteiroFilial()) {
        const long r = GetConexoes()->LeMestreFilial(m_ultimaFilial, &m_mestreFilial, 0);
        if (r < 0) {
            ReportaErroFatal(static_cast<uint32_t>(r), 405183, 1151, m_programa.fonteDoc, 248,
                             kCompilacaoFramework);
        }
    }
    return m_mestreFilial.GetConfiguracaoPAF_ImprimirCodBarrasPV() == 1;
}

void CDocumentoPVDAV::OnImprimirTicket() {
    CQHDadosPVDAV documento = GetAtual();
    if (!m_impressoraNF.ImprimirPVDAV(&documento))
        MostraMensagem(static_cast<int32_t>(GetConexoes()->GetUltimoErro()->GetCodigoErro()),
                       MB_ICONWARNING);
    // Runs after a failed print too, so the form is cleared and the list reloaded either way.
    Incluir();
    Reinicializa(nullptr);
}

void CDocumentoPVDAV::OnImprimirPDF() {
    const CQHDadosPVDAV& atual = GetAtual();
    // Any one of the three situation bits is enough to stop the PDF, and nothing is shown to the
    // user in that case.
    if (!m_permissoes.pdf ||
        (atual.GetSituacao() & (kSituacaoImpresso | kSituacaoFaturado | kSituacaoCancelado)) != 0)
        return;
    if (atual.GetChaveCompostaPVDAV() == 0) {
        MostraMensagem(kSemChave, MB_ICONWARNING);
        return;
    }
    char caminho[260];
    // Zeroed so that an empty string afterwards means that no path was delivered.
    std::memset(caminho, 0, sizeof caminho);
    // The cast is not checked at run time, so this command needs a rule object that is a
    // CQHTrataDadosDAV.
    auto* regras = static_cast<CQHTrataDadosDAV*>(m_regras.get());
    bool feito = false;
    {
        CursorEspera espera;
        feito = regras->ImprimePDF(atual.GetChaveCompostaPVDAV(), caminho);
    }
    // A copy that arrived is opened even when the server kept its file
    // (its removal failed).
    int64_t tamanho = 0;
    // A successful call with a path opens the file at once. After a failed call the file must
    // exist and hold at least one byte, and without a path nothing is opened.
    if (caminho[0] != '\0' &&
        (feito || (sistemaarquivos::TamanhoArquivo(caminho, &tamanho) && tamanho > 0)))
        ExecutaArquivo(caminho);
    Incluir();
    Reinicializa(nullptr);
}

void CDocumentoPVDAV::OnConfigurarImpNaoFiscal() {
    ContextoTela contexto = Contexto();
    contexto.conexoes = GetConexoes();
    CFabricaTelas::AbreOuAvisa(kTelaConfigurarImpNaoFiscal, contexto);
}

void CDocumentoPVDAV::OnMenuFiscal() { CFabricaTelas::AbreOuAvisa(IDD_MENU_FISCAL, Contexto()); }

// Collects the state and leaves the decision to HabilitaComandoPVDAV. The branch and printer
// details are fetched only for the command that depends on them, since this runs on each menu
// update.
HabilitacaoComando CDocumentoPVDAV::Habilitacao(int comando) {
    EstadoComandosPVDAV e;
    const CQHZVVelmoAppInfo* info = InfoApp();
    e.empresaDaLinhaComando = info && info->m_linhaComando;
    e.empresaAberta = EmpresaAberta();
    e.permissoes = m_permissoes;
    // Without a data holder the key and the situation keep their defaults.
    if (GetDadosClasse()) {
        e.chave = GetAtual().GetChaveCompostaPVDAV();
        e.situacao = GetAtual().GetSituacao();
    }
    const auto& c = m_programa.comandos;
    // A command number of 0 means that the program does not have the command, hence the test
    // before comparing. The branch is also tested against 0 before its record is asked for.
    if (c.imprimirTicket != 0 && comando == c.imprimirTicket && e.empresaAberta) {
        e.usaImpressoraNF = m_impressoraNF.EstaInicializado() && m_impressoraNF.GetUsaImpressora();
        e.ultimaFilial = m_ultimaFilial;
        e.imprimeCodBarras = m_ultimaFilial != 0 && VerificaImprimirCodBarrasPV();
    }
    if (c.imprimirPDF != 0 && comando == c.imprimirPDF && e.empresaAberta && e.chave != 0) {
        CQHDadosMestreFilial filial;
        // If the read fails, the emitter field simply keeps its default.
        if (GetConexoes()->LeBufferMestreFilial(m_trabalho.GetPonteiroFilial(), &filial, 0) >= 0)
            e.equipamentoEmissorDAV = filial.GetConfiguracaoPAF_EquipamentoEmissorDAV();
    }
    return HabilitaComandoPVDAV(m_programa, comando, e);
}

void CDocumentoPVDAV::OnAtualizaComando(wxUpdateUIEvent& evento) {
    const int comando = Comando(evento.GetId());
    if (comando == m_programa.comandos.barraFerramentas) {
        evento.Skip();  // the frame's
        return;
    }
    const HabilitacaoComando h = Habilitacao(comando);
    evento.Enable(h.habilitado);
    // Only these two commands carry a check mark; the others are just enabled or disabled.
    if (comando == kComandoIncluir || comando == kComandoAlterarConsultar) evento.Check(h.marcado);
}

// Compares against the program's own table, so one handler serves programs with different command
// numbers. Optional commands are also tested against 0, the value of a command the program lacks.
void CDocumentoPVDAV::OnComando(wxCommandEvent& evento) {
    const int comando = Comando(evento.GetId());
    const auto& c = m_programa.comandos;
    try {
        if (comando == c.limpar) {
            Incluir();
        } else if (comando == c.atualizar) {
            // Reloading would discard unsaved edits, so the user has to agree first.
            if (ConfirmaAbandono()) Reinicializa(nullptr);
        } else if (comando == c.filtro) {
            OnFiltro();
        } else if (comando == c.recusar && c.recusar != 0) {
            OnRecusar();
        } else if (comando == c.imprimirTicket && c.imprimirTicket != 0) {
            OnImprimirTicket();
        } else if (comando == c.configurarImpNF && c.configurarImpNF != 0) {
            OnConfigurarImpNaoFiscal();
        } else if (comando == c.imprimirPDF && c.imprimirPDF != 0) {
            OnImprimirPDF();
        } else if (comando == c.copiar) {
            OnCopiar();
        } else if (comando == c.menuFiscal) {
            OnMenuFiscal();
        } else {
            // Lets the event travel on to the framework's own handlers.
            evento.Skip();
        }
    } catch (const CQHZVFCException&) {
        // Reported by the program's TrataErro.
    }
}
