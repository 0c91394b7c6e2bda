#include "test/support/dia_fiscal/PassosServidor.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "plataforma/Relogio.h"
#include "plataforma/SistemaArquivos.h"
#include "test/support/FachadaRemotaTeste.h"
#include "test/support/ServidorPrograma.h"
#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/arquivos/QHChaveComposta.h"
#include "vbnucleo/remoto/CredencialCaixa.h"
#include "vbnucleo/remoto/RegistraBackEndsRemotos.h"
#include "vbservidor/demo/PreparaDemo.h"
#include "vbtelas/cadastros/QHControleSincronizacao.h"

namespace passos_servidor {

namespace {

std::string Le(const std::string& arquivo) {
    std::ifstream f(arquivo, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

bool Falha(std::string* erro, const std::string& texto, long status = 0) {
    *erro = texto;
    if (status != 0) *erro += " (" + std::to_string(status) + ")";
    return false;
}

// Logs a demo user in on the server as the till's login does; the user's
// position, 0 when refused. The session lives as long as the facade.
template <class Fachada>
uint32_t Login(Fachada& fachada, const std::string& apelido, const std::string& senha,
               int32_t sessao, std::string* erro) {
    fachada.Inicializa(DadosInicializa(""), false);
    CQHDadosUsuario usuario;
    usuario.SetApelido(apelido);
    usuario.SetSenha(senha);
    const long r = fachada.FazLogin(DadosInicializa(CPreparaDemo::kEmpresa, 0, sessao), &usuario);
    usuario.LimparSenha();
    if (r < 0) {
        Falha(erro, apelido + " could not log in to the server", r);
        return 0;
    }
    return usuario.GetPonteiroUsuario();
}

}  // namespace

bool ComSupervisor(Dia& dia, const std::function<bool(CQHBufferDados&)>& passo, std::string* erro) {
    RegistraBackEndsRemotos();
    CQHBufferDados fachada;
    const uint32_t supervisor = Login(fachada, "SUPERVISOR", "SUP123", dia.sessao, erro);
    if (supervisor == 0) return false;
    // What the steps record as their user (a DAV's change log names it).
    dia.supervisor = supervisor;
    if (const long r = fachada.Inicializa(
            DadosInicializa(CPreparaDemo::kEmpresa, supervisor, dia.sessao), false);
        r < 0) {
        return Falha(erro, "the supervisor's facade did not open the company", r);
    }
    return passo(fachada);
}

// The demo keys, salt and server certificate, as the run command makes them.
bool ChavesDemo(Dia& dia, std::string* erro) {
    const std::string comando =
        "bash '" + dia.fontes + "/scripts/chave_demo.sh' '" + dia.pasta + "' > /dev/null";
    if (std::system(comando.c_str()) != 0) return Falha(erro, "chave_demo.sh failed");
    // The demo users' passwords, as the ERP stand-in's demo company has them.
    dia.senhas = dia.pasta + "/senhas_demo";
    const int fd = ::open(dia.senhas.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0) return Falha(erro, "cannot create the passwords file");
    const char texto[] = "SUP123\nCX456\nVD789\n";
    const bool ok = ::write(fd, texto, sizeof texto - 1) == static_cast<ssize_t>(sizeof texto - 1);
    ::close(fd);
    return ok || Falha(erro, "cannot write the passwords file");
}

// The server program on a free loopback port, its errors in the settings
// folder; the till's channel settings for it. The port is the one this start
// said, never one of an earlier day.
bool IniciaServidor(Dia& dia, std::string* erro) {
    dia.porta = 0;
    auto servidor = std::make_shared<CServidorPrograma>();
    if (!servidor->Inicia(dia.servidor, dia.pasta + "/servidor.err", erro)) return false;
    dia.servidorPrograma = servidor;
    dia.porta = servidor->Porta();
    return CPreparaDemo::GravaCanal(dia.porta, erro);
}

bool GravaMestres(Dia& dia, std::string* erro) {
    return CPreparaDemo::GravaMestres(dia.senhas, erro);
}

// A pending pre-sale and DAV on the server, as the pre-sale and DAV programs
// store them; their keys for the steps that bill them.
bool GravaPVDAV(Dia& dia, std::string* erro) {
    std::string chaves;
    if (!CPreparaDemo::GravaPVDAV(dia.senhas, true, &chaves, erro)) return false;
    std::istringstream linhas(chaves);
    std::string tipo, chave;
    while (linhas >> tipo >> chave) {
        const uint64_t c = CQHChaveComposta::ChaveCompostaFromString(chave.c_str(), 1);
        if (tipo == "PV") dia.preVenda = c;
        if (tipo == "DAV") dia.dav = c;
    }
    return (dia.preVenda != 0 && dia.dav != 0) || Falha(erro, "no keys: " + chaves);
}

// The till's first start: the cashier logs in on the server, the local base
// comes down whole and the control file names the till's printer and
// operator.
bool LoginCaixa(Dia& dia, std::string* erro) {
    RegistraBackEndsRemotos();
    dia.serie = CPreparaDemo::kSerie;
    {
        CFachadaTeste supervisor;
        dia.supervisor = Login(supervisor, "SUPERVISOR", "SUP123", dia.sessao, erro);
        if (dia.supervisor == 0) return false;
    }
    dia.login = std::make_shared<CFachadaTeste>();
    dia.caixa = Login(*dia.login, "CAIXA", "CX456", dia.sessao, erro);
    if (dia.caixa == 0) return false;
    // The till's credential; it also lets the users' password hashes come
    // down for the offline login.
    if (const long r = CCredencialCaixa::Emite(dia.serie); r != 0)
        return Falha(erro, "the till's credential was not issued", r);
    CQHControleSincronizacao controle;
    if (const long r = controle.Inicializa(CPreparaDemo::kEmpresa, dia.caixa, dia.sessao); r < 0)
        return Falha(erro, "the replication controller did not start", r);
    if (const long r = controle.GetBaseLocalFromServidor(dia.serie, 0xFFFFFFFF, false); r < 0)
        return Falha(erro, "the local base did not come down", r);
    REG_QH_CTRL_REPLICADO& registro = controle.GetRegCtrlReplicado();
    std::memset(&registro, 0, sizeof registro);
    registro.PonteiroUsuario = dia.caixa;
    CQHControleSincronizacao::GravaEmpresaControle(&registro, CPreparaDemo::kEmpresa);
    CQHControleSincronizacao::GravaSerialControle(&registro, dia.serie);
    if (const long r = controle.GravarArquivoReplicacao(); r < 0)
        return Falha(erro, "the replication control file was not written", r);
    return true;
}

// The cashier logged in again on a restarted server, as every password
// login at the till does: the session and the till's new credential, which
// lets that session upload the till's summary maps.
bool SessaoCaixa(Dia& dia, std::string* erro) {
    RegistraBackEndsRemotos();
    dia.login = std::make_shared<CFachadaTeste>();
    dia.caixa = Login(*dia.login, "CAIXA", "CX456", dia.sessao, erro);
    if (dia.caixa == 0) return false;
    if (const long r = CCredencialCaixa::Emite(dia.serie); r != 0)
        return Falha(erro, "the till's credential was not issued", r);
    return true;
}

// The upload the till's worker makes: every movement not yet sent goes to
// the server, which hands coupons and summaries to the ERP.
bool EnviaDia(Dia& dia, std::string* erro) {
    CQHControleSincronizacao controle;
    if (const long r = controle.Inicializa(CPreparaDemo::kEmpresa, dia.caixa, dia.sessao); r < 0)
        return Falha(erro, "the replication controller did not start", r);
    controle.SetBaseServidorFromLocal(dia.serie);
    bool pendente = true;
    if (const long r = controle.ExisteSincronizacaoPendente(&pendente); r < 0)
        return Falha(erro, "the pending check failed", r);
    return !pendente || Falha(erro, "movements still pending after the upload");
}

bool ParaServidor(Dia& dia, std::string* erro) {
    dia.login.reset();  // the session ends first
    if (!dia.servidorPrograma) return true;
    const bool limpo = dia.servidorPrograma->Para();
    dia.servidorPrograma.reset();
    dia.porta = 0;
    return limpo ||
           Falha(erro, "the server program did not end cleanly: " + Le(dia.pasta + "/servidor.err"));
}

}  // namespace passos_servidor
