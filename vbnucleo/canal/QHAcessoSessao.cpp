/*
 * Stands between a client's session and the real back end, which it owns. Operations go straight
 * through by a generated body, except those marked QH_PROPRIA_, whose hand-written bodies check
 * file names, replace the client's initialisation data, cap batch reads or turn a server path into
 * a bare file name. The count of waiting calls is shared by the sessions of the process:
 * CEsperaChamada raises and lowers it, and batch reads hand it on through OutrasEsperam.
 */
#include "vbnucleo/canal/QHAcessoSessao.h"

#include <strings.h>

#include <algorithm>
#include <atomic>
#include <utility>

#include "plataforma/GravacaoAtomica.h"
#include "vbnucleo/acesso/CessaoLote.h"
#include "vbnucleo/base/QHPastas.h"
#include "vbnucleo/canal/StatusCanal.h"

// A mark keeps QH_OP below from generating the forwarding body for that name. The mark and the
// hand-written body go together: a body without its mark would be defined twice, a mark without a
// body would leave the method undefined.
#define QH_PROPRIA_LeVersao ~, 1
#define QH_PROPRIA_FazConversao ~, 1
#define QH_PROPRIA_EnviaArquivoServidor ~, 1
#define QH_PROPRIA_BuscaArquivoServidor ~, 1
#define QH_PROPRIA_RemoveArquivoServidor ~, 1
#define QH_PROPRIA_GerarArquivoConvenio5795 ~, 1
#define QH_PROPRIA_GerarArquivoCotepe0908 ~, 1
#define QH_PROPRIA_ImprimeDAV ~, 1
#define QH_PROPRIA_ImprimeMapaResumo ~, 1
#define QH_PROPRIA_LeLoteCupomFiscal ~, 1

namespace {

// Calls other than batch reads waiting for the server's lock now.
std::atomic<int> g_esperando{0};

// Relaxed order is enough because the count is a hint and guards no other data.
bool OutrasEsperam() { return g_esperando.load(std::memory_order_relaxed) > 0; }

}  // namespace

// Batch reads are left out, so they do not count as a reason for one another to give way. The
// choice is kept in m_conta so that the destructor lowers the count exactly when the constructor
// raised it.
CQHAcessoSessao::CEsperaChamada::CEsperaChamada(EOperacaoAcesso operacao)
    : m_conta(operacao != OperacaoAcesso_LeLoteCupomFiscal) {
    if (m_conta) ++g_esperando;
}

CQHAcessoSessao::CEsperaChamada::~CEsperaChamada() {
    if (m_conta) --g_esperando;
}

CQHAcessoSessao::CQHAcessoSessao(std::unique_ptr<CQHAcessoBase> interno)
    : m_interno(std::move(interno)) {}

CQHAcessoSessao::~CQHAcessoSessao() {
    // Done here because once this destructor ends, virtual calls no longer reach this class's
    // OnFinaliza and m_interno is gone.
    if (EstaInicializado()) Finaliza();
}

long CQHAcessoSessao::OnInicializa() {
    m_dados = GetDadosInicializa();
    const long status = m_interno->Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao());
    // Negative codes are passed on and the rest become 0: -2 stays -2, 3 becomes 0.
    return status < 0 ? status : 0;
}

long CQHAcessoSessao::OnFinaliza() { return m_interno->Finaliza(); }

// Once the session is initialised its own data wins over what the client sends with the call;
// before that there is only the client's.
const CQHDadosInicializa& CQHAcessoSessao::Dados(const CQHDadosInicializa& doCliente) const {
    return EstaInicializado() ? m_dados : doCliente;
}

// Accepts a single path component: "a..b" passes, while "..", "a/b" and the empty name do not. An
// embedded NUL is refused because a C string made from the name would end there.
bool CQHAcessoSessao::NomeAceito(const std::string& nome) {
    if (nome.empty() || nome.find('\0') != std::string::npos ||
        nome.find('/') != std::string::npos || nome.find('\\') != std::string::npos) {
        return false;
    }
    return nome != "." && nome != "..";
}

bool CQHAcessoSessao::ArquivoDeSenhas(const std::string& nome) {
    static constexpr char kPrefixo[] = "QHUSUHSH.";
    // Compares the 9 characters of the prefix, dot included and case ignored: "qhusuhsh.x"
    // matches, "QHUSUHSH" does not.
    return strncasecmp(nome.c_str(), kPrefixo, sizeof kPrefixo - 1) == 0;
}

#define QH_SESSAO_ENCAMINHA(Nome, Servidor, AvisoLocal, AvisoRemoto, ...)               \
    int CQHAcessoSessao::Nome(QH_PARAMETROS(__VA_ARGS__), CQHDadosErro* erro) {         \
        return m_interno->Nome(QH_ARGUMENTOS(__VA_ARGS__), erro);                       \
    }
#define QH_OP(Nome, ...) \
    QH_PP_SE(QH_PP_NAO(QH_PP_MARCADO(QH_PROPRIA_, Nome)))(QH_SESSAO_ENCAMINHA(Nome, __VA_ARGS__))
#include "vbnucleo/acesso/OperacoesAcesso.def"
#undef QH_OP

int CQHAcessoSessao::LeLoteCupomFiscal(uint32_t quantidade, const _REG_QH_POSICAO_CUPOMPS* posicoes,
                                       T_Lista<CQHDadosCupom>* lista, uint32_t detalhe,
                                       uint32_t orcamento, CQHDadosErro* erro) {
    // Must live until the inner read returns, as it provides OutrasEsperam for the length of that
    // call.
    cessao_lote::CCessao cessao(&OutrasEsperam);
    // The client may ask for a smaller budget than kOrcamentoLote but not a larger one.
    return m_interno->LeLoteCupomFiscal(quantidade, posicoes, lista, detalhe,
                                        std::min(orcamento, kOrcamentoLote), erro);
}

int CQHAcessoSessao::LeVersao(const CQHDadosInicializa& dadosInicializa, CQHDadosInfVersao* versao,
                              CQHDadosErro* erro) {
    return m_interno->LeVersao(Dados(dadosInicializa), versao, erro);
}

int CQHAcessoSessao::FazConversao(const CQHDadosInicializa& dadosInicializa, CQHDadosErro* erro) {
    return m_interno->FazConversao(Dados(dadosInicializa), erro);
}

int CQHAcessoSessao::EnviaArquivoServidor(TipoArquivoServidor tipo, const std::string& nomeArquivo,
                                          uint32_t opcoes, const std::vector<uint8_t>& conteudo,
                                          CQHDadosErro* erro) {
    // Refused before the inner back end sees the call. Installation files may not be written or
    // removed through a session, though BuscaArquivoServidor does not refuse that type.
    if (!NomeAceito(nomeArquivo) || tipo == TipoArquivoInstalacao) {
        Falha(erro, canal::kAcessoNegado, EServidorAcesso::Mestre);
        // Set after Falha so that kErro is the type that remains.
        if (erro != nullptr) erro->SetTipoErro(CQHDadosErro::kErro);
        return 0;
    }
    return m_interno->EnviaArquivoServidor(tipo, nomeArquivo, opcoes, conteudo, erro);
}

int CQHAcessoSessao::BuscaArquivoServidor(TipoArquivoServidor tipo, const std::string& nomeArquivo,
                                          std::vector<uint8_t>* conteudo, uint32_t opcoes,
                                          CQHDadosErro* erro) {
    // The hashes would let a peer guess passwords offline.
    if (!NomeAceito(nomeArquivo) || (ArquivoDeSenhas(nomeArquivo) && !m_senhas)) {
        // Emptied so that a refused read does not leave the caller's earlier bytes looking like an
        // answer.
        if (conteudo != nullptr) conteudo->clear();
        Falha(erro, canal::kAcessoNegado, EServidorAcesso::Mestre);
        if (erro != nullptr) erro->SetTipoErro(CQHDadosErro::kErro);
        return 0;
    }
    return m_interno->BuscaArquivoServidor(tipo, nomeArquivo, conteudo, opcoes, erro);
}

int CQHAcessoSessao::RemoveArquivoServidor(TipoArquivoServidor tipo, const std::string& nomeArquivo,
                                           uint32_t opcoes, CQHDadosErro* erro) {
    if (!NomeAceito(nomeArquivo) || tipo == TipoArquivoInstalacao) {
        Falha(erro, canal::kAcessoNegado, EServidorAcesso::Mestre);
        if (erro != nullptr) erro->SetTipoErro(CQHDadosErro::kErro);
        return 0;
    }
    return m_interno->RemoveArquivoServidor(tipo, nomeArquivo, opcoes, erro);
}

int CQHAcessoSessao::GerarArquivoConvenio5795(_REG_QH_PARAMETROS_CONVENIO_5795PS* parametros,
                                              std::string* nomeArquivo, bool opcao,
                                              CQHDadosErro* erro) {
    // The full path stays in this local; nomeArquivo receives what EntregaArquivoFiscal allows, or
    // stays empty.
    std::string caminho;
    const int feito = m_interno->GerarArquivoConvenio5795(parametros, &caminho, opcao, erro);
    return EntregaArquivoFiscal(feito, caminho, nomeArquivo, erro);
}

int CQHAcessoSessao::GerarArquivoCotepe0908(_REG_QH_PARAMETROS_COTEPE_0908PS* parametros,
                                            std::string* nomeArquivo, bool opcao,
                                            CQHDadosErro* erro) {
    std::string caminho;
    const int feito = m_interno->GerarArquivoCotepe0908(parametros, &caminho, opcao, erro);
    return EntregaArquivoFiscal(feito, caminho, nomeArquivo, erro);
}

// The DAV's PDF the ERP writes reaches the peer as the tax files do.
int CQHAcessoSessao::ImprimeDAV(uint64_t chave, std::string* nomeArquivo, CQHDadosErro* erro) {
    std::string caminho;
    const int feito = m_interno->ImprimeDAV(chave, &caminho, erro);
    return EntregaArquivoFiscal(feito, caminho, nomeArquivo, erro);
}

// The map's form too: the peer accepts a bare name only.
int CQHAcessoSessao::ImprimeMapaResumo(const _REG_QH_CTRL_IMPRESSAO_MAPA_RESUMOPS& controle,
                                       std::string* nomeArquivo, CQHDadosErro* erro) {
    std::string caminho;
    const int feito = m_interno->ImprimeMapaResumo(controle, &caminho, erro);
    return EntregaArquivoFiscal(feito, caminho, nomeArquivo, erro);
}

// Copies the produced file into the company's temporary folder and answers with its bare name. For
// "/a/b/mapa.pdf" the copy is pasta + "mapa.pdf" and the name is "mapa.pdf". The name is cleared
// first, so each failing way out leaves it empty.
int CQHAcessoSessao::EntregaArquivoFiscal(int feito, const std::string& caminho,
                                          std::string* nome, CQHDadosErro* erro) {
    if (nome != nullptr) nome->clear();
    // A failure, or an answer that names no file, goes back as it came.
    if (feito == 0 || caminho.empty()) return feito;
    // A path ending in '/' gives an empty bare name, which NomeAceito then refuses.
    const size_t barra = caminho.find_last_of('/');
    const std::string simples = barra == std::string::npos ? caminho : caminho.substr(barra + 1);
    // The folder is joined to the name as it stands, with no separator added here, and an empty
    // folder counts as a failure.
    const std::string pasta = GetDiretorioTemporarioEmpresa(GetEmpresa());
    if (!NomeAceito(simples) || pasta.empty() || !gravacao::Copia(caminho, pasta + simples))
        return Falha(erro, canal::kFalha, EServidorAcesso::Integracao);
    // Given out after the copy has succeeded, so the peer never gets the name of a file that was
    // not copied.
    if (nome != nullptr) *nome = simples;
    return feito;
}
