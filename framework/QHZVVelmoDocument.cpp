/*
 * Opens and closes the company session of a module program. AbreEmpresa settles company and user,
 * has the data converted if the person agrees, runs the initialisation exchange and stores its
 * answer in the program's information and user, then checks the printer and notifies the views.
 * FechaEmpresa clears that shared state before telling frame and views. Since a non-empty company
 * text is what counts as open, a refused conversion has to clear it again. Failures of the
 * program's own base go to Fatal, which does not return.
 */
#include "framework/QHZVVelmoDocument.h"

#include <cstdio>

#include "framework/CursorEspera.h"
#include "framework/QHZVFCMolduraBase.h"
#include "framework/QHZVFCPrograma.h"
#include "framework/RotinasFramework.h"
#include "plataforma/TiposWin.h"
#include "vbnucleo/acesso/QHBaseParaRotinas.h"
#include "vbnucleo/base/QHMensagens.h"
#include "vbnucleo/registros/QHDadosInfVersao.h"
#include "vbnucleo/registros/QHDadosInicializacaoIn.h"
#include "vbtelas/cadastros/QHEmpresa.h"
#include "vbtelas/impressora/QHAcessoECF.h"
#include "vbtelas/kit/QHZVStatusBar.h"
#include "vbtelas/kit/RotinasTela.h"
#include "vbtelas/venda/QHControleEmissaoCupomFiscal.h"

namespace {

constexpr const char* kFonte = "QHZVVelmoDocument";
constexpr const char* kFonteInicializacao = "QHZVDadosInicializacao";
constexpr int32_t kModulo = 24;

// With componente at its default of -1 the server code comes from the connection's last error; a
// value of 0 or more is reported in its place, and the last error is not read.
[[noreturn]] void Fatal(long resultado, int32_t numero, CQHBaseParaRotinas& objeto,
                        const char* fonte, int32_t linha, int32_t componente = -1) {
    const int32_t servidor =
        componente >= 0 ? componente
                        : static_cast<int32_t>(objeto.GetConexoes()->GetUltimoErro()->GetCodigoServidor());
    ReportaErroFatal(static_cast<uint32_t>(resultado), numero, servidor, fonte, linha,
                     kCompilacaoFramework);
}

// Message 168 or 169: Yes/No, No the default, with the two version texts.
bool PerguntaConversao(int32_t mensagem, int versaoBase) {
    // Both texts stay in locals because the message receives only their c_str pointers.
    const std::string base = TextoVersaoDados(versaoBase);
    const std::string programa = TextoVersaoDados(kVersaoDadosPrograma);
    return MostraMensagemFormatada(nullptr, mensagem, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2,
                                   base.c_str(), programa.c_str()) == IDYES;
}

}  // namespace

std::string TextoVersaoDados(int numero) {
    switch (numero) {
        case 0:
        case 1: return "1.0.0";
        case 2: return "1.0.1";
        case 3: return "1.1.0";
        case 4: return "1.1.1";
        // The program's own version is 5, which gives "1.1.2"; a base with a higher number falls
        // to the unknown text.
        case kVersaoDadosPrograma: {
            char texto[32];
            std::snprintf(texto, sizeof texto, "%i.%i.%i", 1, 1, 2);
            return texto;
        }
        default: return "??.??.??";
    }
}

void QHZVDadosInicializacao(const PedidoInicializacao& pedido, ResultadoInicializacao& resultado,
                            bool local) {
    CQHDadosInicializacaoIn entrada;
    entrada.SetEmpresa(pedido.empresa);
    entrada.SetPonteiroUsuario(pedido.usuario);
    entrada.SetNumeroSessao(pedido.sessao);
    entrada.SetNumeroModulo(kModulo);
    entrada.SetCodigoModulo(GetSiglaProjeto());
    CQHBaseParaRotinas objeto;
    objeto.SetBaseLocal(local);
    long status = objeto.Inicializa(entrada.GetEmpresa(), entrada.GetPonteiroUsuario(),
                                    entrada.GetNumeroSessao());
    // This failure is reported with the fixed component 1151, the two below with the last error's
    // server code.
    if (status < 0) Fatal(status, 366951, objeto, kFonteInicializacao, 94, 1151);
    CQHDadosInicializacaoOut saida;
    status = objeto.GetConexoes()->GetRazaoSocial(&entrada, &saida);
    if (status < 0) Fatal(status, 366960, objeto, kFonteInicializacao, 101);
    status = objeto.GetConexoes()->LePermissaoUsuario(entrada.GetPonteiroUsuario(),
                                                      &resultado.permissao);
    if (status < 0) Fatal(status, 376744, objeto, kFonteInicializacao, 108);
    resultado.saida = saida;
}

CQHZVVelmoDocument::CQHZVVelmoDocument() {
    Bind(wxEVT_MENU, &CQHZVVelmoDocument::OnComandoEmpresa, this, ID_ABRIR_EMPRESA);
    Bind(wxEVT_MENU, &CQHZVVelmoDocument::OnComandoEmpresa, this, ID_FECHAR_EMPRESA);
}

// Needs a running program that already has its information: neither pointer is tested. Usuario has
// the same precondition.
CQHZVVelmoAppInfo& CQHZVVelmoDocument::Info() const {
    return *CQHZVVelmoPrograma::AtualVelmo()->GetAppInfo();
}

CQHZVVelmoUsuario& CQHZVVelmoDocument::Usuario() const {
    return *CQHZVVelmoPrograma::AtualVelmo()->GetUsuarioVelmo();
}

void CQHZVVelmoDocument::OnComandoEmpresa(wxCommandEvent& evento) {
    if (evento.GetId() == ID_ABRIR_EMPRESA) AbreEmpresa();
    else FechaEmpresa();
}

bool CQHZVVelmoDocument::OnNewDocument() {
    AbreEmpresa();
    // AbreEmpresa returns nothing, so the company text tells whether it succeeded; a cancelled
    // dialog with no company open makes the creation fail.
    if (!Info().EmpresaAberta()) return false;
    return wxDocument::OnNewDocument();
}

bool CQHZVVelmoDocument::EscolheEmpresa(std::string& empresa, uint32_t& usuario,
                                        CQHDadosUsuario& registro) {
    char buffer[24] = {};
    CQHEmpresa escolha;
    const bool escolheu =
        escolha.GetEmpresaEx(Info().m_codigoModulo, false, buffer, usuario, &registro);
    empresa = buffer;
    return escolheu;
}

std::unique_ptr<CQHAcessoECF> CQHZVVelmoDocument::CriaAcessoECF() {
    return std::make_unique<CQHAcessoECF>();
}

void CQHZVVelmoDocument::AbreEmpresa() {
    CQHZVVelmoAppInfo& info = Info();
    // 1. The data object.
    CQHBaseParaRotinas objeto;
    objeto.InicializaSemEmpresa();
    objeto.SetBaseLocal(GetBaseLocal());
    // 2. Company and user.
    if (!info.m_linhaComando) {
        std::string empresa;
        uint32_t usuario = 0;
        CQHDadosUsuario registro;
        const bool escolheu = EscolheEmpresa(empresa, usuario, registro);
        // The password is wiped before the choice is looked at, so it is gone on the cancelled
        // path too.
        registro.LimparSenha();
        if (!escolheu) {
            // Giving up while a company is open leaves that session running untouched.
            if (!info.EmpresaAberta()) info.Limpar();
            return;
        }
        // The old company is closed only once a new one was chosen, and before the new identity is
        // stored, because FechaEmpresa clears the same fields. It also sets the session to 0.
        if (info.EmpresaAberta()) FechaEmpresa();
        info.SetEmpresaUsuario(empresa, usuario);
        // An identity chosen in the dialog works on the server's base, so step 4 is left to a
        // command-line identity in a document whose GetBaseLocal is true.
        objeto.SetBaseLocal(false);
    }
    // 3. The initialisation record.
    CQHDadosInicializa inicializa;
    inicializa.SetEmpresa(info.m_empresa);
    inicializa.SetUsuario(info.m_usuario);
    inicializa.SetNumeroSessao(info.m_sessao);
    // 4. In local mode, the server's base first.
    if (objeto.GetBaseLocal()) {
        CQHBaseParaRotinas servidor;
        servidor.InicializaSemEmpresa();
        servidor.SetBaseLocal(false);
        CQHDadosInfVersao versao;
        // The status is tested before the version is read. A failed read or a No to message 169
        // just moves on to step 5; only a failed conversion is fatal here.
        if (servidor.GetConexoes()->LeVersao(inicializa, &versao) == 0 &&
            versao.GetNecessitaConversao() == 1 && PerguntaConversao(169, versao.GetVersaoBaseDados())) {
            CursorEspera espera;
            const long status = servidor.GetConexoes()->FazConversao(inicializa);
            if (status < 0) Fatal(status, 392723, servidor, kFonte, 118);
        }
    }
    // 5. This program's base.
    CQHDadosInfVersao versao;
    long status = objeto.GetConexoes()->LeVersao(inicializa, &versao);
    if (status < 0) Fatal(status, 392731, objeto, kFonte, 126);
    if (versao.GetNecessitaConversao() == 1) {
        // Unlike at step 4, a No ends the opening: with the company text cleared, OnNewDocument
        // returns false.
        if (!PerguntaConversao(168, versao.GetVersaoBaseDados())) {
            info.Limpar();
            return;
        }
        CursorEspera espera;
        status = objeto.GetConexoes()->FazConversao(inicializa);
        if (status < 0) Fatal(status, 392740, objeto, kFonte, 145);
    }
    // 6. The exchange.
    CursorEspera espera;
    // The values follow the field order of the struct: company, session, user.
    PedidoInicializacao pedido{info.m_empresa, info.m_sessao, info.m_usuario};
    ResultadoInicializacao resultado;
    QHZVDadosInicializacao(pedido, resultado, info.m_trocaLocal);
    // 7. Its answer.
    info.m_tipos = resultado.saida.GetTiposRevevuvo();
    // The session from the answer replaces the one sent, and it must be stored before step 9,
    // which opens the printer access with it.
    info.m_sessao = resultado.saida.GetNumeroSessao();
    info.m_razaoSocial = resultado.saida.GetRazaoSocial();
    CQHZVFCMolduraBase* moldura = CQHZVFCMolduraBase::Principal();
    if (moldura) moldura->EmpresaAlterada(info.m_razaoSocial);
    // 8. The current user.
    CQHZVVelmoUsuario& usuario = Usuario();
    usuario.m_supervisor = resultado.saida.GetSupervisor() != 0;
    usuario.m_nome = resultado.saida.GetNomeUsuario();
    usuario.m_testarEnter = resultado.saida.GetTestarEnter() != 0;
    usuario.m_permissao = resultado.permissao;
    // 9. The printer only warns.
    VerificaImpressora();
    // 10. The views, once the frame is the main window.
    moldura = CQHZVFCMolduraBase::Principal();
    if (moldura) {
        TrataNotificacao(nullptr, NOTIFICA_EMPRESA_ABERTA, nullptr);
        // Views get the close notice to empty themselves although the new company is already set,
        // so a handler must not take EmpresaAberta() to be false. The document's own OnInicializa
        // runs before the views are told to start.
        TrataNotificacao(nullptr, NOTIFICA_FECHA_EMPRESA, nullptr);
        OnInicializa();
        TrataNotificacao(nullptr, NOTIFICA_INICIALIZA, nullptr);
        moldura->SetUsuarioBase(usuario.m_nome, info.m_empresa);
    }
}

void CQHZVVelmoDocument::VerificaImpressora() {
    std::unique_ptr<CQHAcessoECF> ecf = CriaAcessoECF();
    if (!ecf) return;
    CQHZVVelmoAppInfo& info = Info();
    ecf->Inicializa(info.m_empresa, info.m_usuario, info.m_sessao);
    const int32_t mensagem =
        MensagemVerificaImpressora(*ecf, &CQHControleEmissaoCupomFiscal::PassoImpressoraPendente);
    if (mensagem != 0) MostraMensagem(nullptr, mensagem, MB_ICONINFORMATION);
}

void CQHZVVelmoDocument::FechaEmpresa() {
    // Cleared first, so views handling the notice below find no company open.
    Info().Limpar();
    Usuario().Limpar();
    if (CQHZVFCMolduraBase* moldura = CQHZVFCMolduraBase::Principal()) {
        moldura->RestauraTitulo();
        moldura->SetUsuarioBase("", "");
    }
    TrataNotificacao(nullptr, NOTIFICA_FECHA_EMPRESA, nullptr);
}

void CQHZVVelmoDocument::ReabreEmpresa() {
    // This empties the company text, so OnFinaliza stops the worker and sends its notice without
    // closing a second time.
    FechaEmpresa();
    OnFinaliza();
}

void CQHZVVelmoDocument::OnFinaliza() {
    // The worker is stopped before the views are told to finish, and a company still open is
    // closed last.
    StopThread();
    TrataNotificacao(nullptr, NOTIFICA_FINALIZA, nullptr);
    if (Info().EmpresaAberta()) FechaEmpresa();
}

void CQHZVVelmoDocument::AntesEntrega(bool ocupado) {
    // When not busy, the colour stays as it is.
    if (ocupado) CQHZVStatusBar::SetCorSemaforo(2);
}
void CQHZVVelmoDocument::AposEntrega() { CQHZVStatusBar::SetCorSemaforo(1); }
void CQHZVVelmoDocument::AntesAcordar() { CQHZVStatusBar::SetCorSemaforo(2); }
void CQHZVVelmoDocument::AposAcordar() { CQHZVStatusBar::SetCorSemaforo(0); }

void CQHZVVelmoDocument::LancaErroGravacao(int32_t tipo, int32_t resultado, uint32_t numero,
                                           const uint16_t* servidor) {
    CQHZVVelmoException erro;
    erro.resultado = resultado;
    erro.numero = static_cast<int32_t>(numero);
    // A null server pointer is reported as server code 0.
    erro.servidor = servidor ? *servidor : 0;
    erro.fonte = kFonte;
    // The reported line depends on the notice: 388 for a single record, 423 for any other type.
    erro.linha = tipo == AVISO_GRAVADO ? 388 : 423;
    erro.compilacao = kCompilacaoFramework;
    LancaErro(erro);
}
