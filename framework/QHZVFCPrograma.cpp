/*
 * Holds the process-wide pointers to the program and its main frame, routes errors through the
 * current program, takes over a session from a launcher and runs the identification file in the
 * background. An error given to LancaErro reaches TrataErro first and the caller's catch
 * afterwards. A launcher session needs both valid switches and a token that can be read once. The
 * identification steps are replaceable functions, which must be registered before the start.
 */
#include "framework/QHZVFCPrograma.h"

#include <cstdlib>
#include <vector>

#include "framework/BibliotecaRemota.h"
#include "framework/QHZVFCDocument.h"
#include "framework/QHZVFCMolduraBase.h"
#include "framework/QHZVFCParametros.h"
#include "plataforma/SistemaArquivos.h"
#include "vbnucleo/base/QHPastas.h"
#include "vbnucleo/base/QHMensagens.h"
#include "vbnucleo/fiscais/IdentificacaoEmParalelo.h"
#include "vbtelas/kit/RotinasTela.h"
#include "plataforma/TiposWin.h"

namespace {

// Neither pointer owns its object, so whoever registers one has to withdraw it before the object
// dies.
CQHZVFCPrograma* g_programa = nullptr;
CQHZVFCMolduraBase* g_moldura = nullptr;
constexpr std::size_t kMaxToken = 256;

}  // namespace

CQHZVFCMolduraBase* CQHZVFCMolduraBase::Principal() { return g_moldura; }
void CQHZVFCMolduraBase::DefinePrincipal(CQHZVFCMolduraBase* moldura) { g_moldura = moldura; }

// A null usuario is replaced by a plain CQHZVFCUsuario.
CQHZVFCPrograma::CQHZVFCPrograma(std::unique_ptr<CQHZVFCUsuario> usuario)
    : m_usuario(usuario ? std::move(usuario) : std::make_unique<CQHZVFCUsuario>()) {}

CQHZVFCPrograma::~CQHZVFCPrograma() {
    if (g_programa == this) g_programa = nullptr;
}

CQHZVFCPrograma* CQHZVFCPrograma::Atual() { return g_programa; }
void CQHZVFCPrograma::Define(CQHZVFCPrograma* programa) { g_programa = programa; }

bool CQHZVFCPrograma::TrataErro(const CQHZVFCException& /*erro*/) {
    if (CQHZVFCMolduraBase* moldura = CQHZVFCMolduraBase::Principal()) {
        // The base answer to an error is to finish the active document; with no frame or document
        // nothing happens.
        if (CQHZVFCDocument* documento = moldura->DocumentoAtivo()) documento->OnFinaliza();
    }
    return false;
}

CQHZVVelmoPrograma::CQHZVVelmoPrograma()
    : CQHZVFCPrograma(std::make_unique<CQHZVVelmoUsuario>()),
      m_appInfo(std::make_unique<CQHZVVelmoAppInfo>()) {}

CQHZVVelmoPrograma* CQHZVVelmoPrograma::AtualVelmo() {
    return dynamic_cast<CQHZVVelmoPrograma*>(Atual());
}

CQHZVVelmoUsuario* CQHZVVelmoPrograma::GetUsuarioVelmo() const {
    // The cast relies on the constructor above, which hands the base class a CQHZVVelmoUsuario.
    return static_cast<CQHZVVelmoUsuario*>(GetUsuario());
}

bool CQHZVVelmoPrograma::TrataErro(const CQHZVFCException& erro) {
    // Only a CQHZVVelmoException carries a server number; other errors report 0.
    const auto* velmo = dynamic_cast<const CQHZVVelmoException*>(&erro);
    ReportaErroFatal(static_cast<uint32_t>(erro.resultado), erro.numero,
                     velmo ? velmo->servidor : 0, erro.fonte, erro.linha, erro.compilacao);
}

void LancaErro(const CQHZVFCException& erro) {
    if (CQHZVFCPrograma* programa = CQHZVFCPrograma::Atual()) programa->TrataErro(erro);
    throw erro;
}

// An overload of its own because throw copies the declared type: through the one above, the error
// would be cut down to CQHZVFCException and lose its servidor.
void LancaErro(const CQHZVVelmoException& erro) {
    if (CQHZVFCPrograma* programa = CQHZVFCPrograma::Atual()) programa->TrataErro(erro);
    throw erro;
}

// Unlike LancaErro this does not throw by itself: the caller gets erro back filled in.
void ReportaErro(int32_t resultado, int32_t numero, CQHZVVelmoException& erro, uint16_t servidor,
                 int32_t linha, const std::string& fonte, const std::string& compilacao) {
    erro.resultado = resultado;
    erro.numero = numero;
    erro.servidor = servidor;
    erro.linha = linha;
    erro.fonte = fonte;
    erro.compilacao = compilacao;
    if (CQHZVFCPrograma* programa = CQHZVFCPrograma::Atual()) programa->TrataErro(erro);
}

std::string LeTokenLancador() {
    const char* arquivo = std::getenv(kVariavelTokenLancador);
    if (arquivo == nullptr || *arquivo == '\0') return std::string();
    // Copied before unsetenv, after which the pointer from getenv may no longer be valid. With the
    // variable gone, child processes do not inherit the path.
    const std::string caminho = arquivo;
    unsetenv(kVariavelTokenLancador);
    std::vector<uint8_t> bytes;
    int erro = 0;
    const auto falha = sistemaarquivos::LeSegredo(caminho, kMaxToken, &bytes, &erro);
    // One use only: whatever was read, the file goes.
    sistemaarquivos::RemoveArquivo(caminho);
    if (falha != sistemaarquivos::FalhaSegredo::nenhuma) return std::string();
    std::string token(bytes.begin(), bytes.end());
    std::fill(bytes.begin(), bytes.end(), 0);
    while (!token.empty() && (token.back() == '\n' || token.back() == '\r')) token.pop_back();
    // Line ends at the tail are gone by now: "abc\r\n" gives "abc".
    return token;
}

void LeParametrosLinhaComando(const CQHZVFCParametros& parametros, CQHZVVelmoAppInfo& info) {
    const std::string empresa = parametros.Valor('E');
    // A missing or non-numeric switch gives 0, which the test below takes as no user.
    const uint32_t usuario = static_cast<uint32_t>(std::atoi(parametros.Valor('U').c_str()));
    const int32_t sessao = static_cast<int32_t>(std::atol(parametros.Valor('L').c_str()));
    // The switches are checked before the token is read, because reading uses it up: with a bad
    // company code the token file stays in place.
    if (usuario == 0 || empresa.empty()) return;
    // The company becomes part of paths: a bad one goes to the dialog.
    if (!CodigoEmpresaValido(empresa)) return;
    // A user number on a command line logs nobody in: only the launcher's
    // token names a session the server issued.
    const std::string token = LeTokenLancador();
    if (token.empty()) return;
    CBibliotecaRemota::Entrada().defineSessao(token);
    // info is changed only from here on, so a failed check leaves it as it came.
    info.SetEmpresaUsuarioSessao(empresa, usuario, sessao);
    info.m_sessaoLancador = true;
}

namespace {

GeradorIdentificacao& Gerador() {
    // Built at the first call, so it can be set even while other static objects are still being
    // constructed.
    static GeradorIdentificacao gerador;
    return gerador;
}

}  // namespace

void DefineGeradorIdentificacao(GeradorIdentificacao gerador) { Gerador() = std::move(gerador); }

// Until this or another DefineGeradorIdentificacao call has run, IniciaArquivoIdentificacao does
// nothing.
void RegistraIdentificacaoPAF() {
    DefineGeradorIdentificacao({
        [](std::function<void()> pronto) { CIdentificacaoEmParalelo::Inicia(std::move(pronto)); },
        [](std::string& nome) { return CIdentificacaoEmParalelo::Conclui(nome); },
        [] { CIdentificacaoEmParalelo::Aguarda(); },
    });
}

void IniciaArquivoIdentificacao(std::function<void(MensagemIdentificacao)> posta) {
    const GeradorIdentificacao gerador = Gerador();
    if (!gerador.inicia) return;
    // The work ends in two steps. The ready callback only posts a function; the result is
    // collected and the message shown when the receiver runs that function with its window.
    // conclui is captured by value because both steps can run after this method has returned.
    gerador.inicia([conclui = gerador.conclui, posta = std::move(posta)] {
        posta([conclui](wxWindow* dono) {
            std::string nome;
            if (conclui && conclui(nome))
                MostraMensagemFormatada(dono, 480, MB_ICONINFORMATION, nome.c_str());
            else
                MostraMensagem(dono, 469, MB_ICONWARNING);
        });
    });
}

void AguardaArquivoIdentificacao() {
    const GeradorIdentificacao& gerador = Gerador();
    std::string nome;
    // The name is thrown away here. Each function is tested first, since calling an empty
    // std::function throws.
    if (gerador.conclui) gerador.conclui(nome);
    if (gerador.aguarda) gerador.aguarda();
}
