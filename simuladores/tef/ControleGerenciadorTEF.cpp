/*
 * Queues instructions for the card manager as text lines in a file of its state folder. The public
 * setters check their arguments, build one line and hand it to Acrescenta, directly or through
 * UmaVez for actions that apply once; Retira is the other end and empties the queue. The two ends
 * share only the folder and take the same lock, so a line cannot slip in between a read and the
 * write or removal that follows it.
 */
#include "simuladores/tef/ControleGerenciadorTEF.h"

#include <sstream>

#include "plataforma/ArquivoTroca.h"
#include "plataforma/GravacaoAtomica.h"
#include "plataforma/SistemaArquivos.h"

namespace {

// Holds the control file's lock for its lifetime.
class Trava {
public:
    // The lock sits on a file of its own because Retira removes controle.txt. A negative
    // descriptor means it was not obtained, so callers check Obtida before they touch the queue.
    explicit Trava(const std::string& pasta)
        : fd_(sistemaarquivos::AbreTravaExclusiva(pasta + "/controle.trava")) {}
    ~Trava() {
        if (fd_ >= 0) sistemaarquivos::LiberaTrava(fd_);
    }
    // A copy would release the same descriptor twice.
    Trava(const Trava&) = delete;
    Trava& operator=(const Trava&) = delete;
    bool Obtida() const { return fd_ >= 0; }

private:
    int fd_;
};

// Empty stands for no particular command. Otherwise exactly three capitals, which also keeps '=',
// '@' and line breaks out of the line: "CRT" passes, "crt" does not. Whether the command exists is
// not checked here.
bool ComandoValido(const std::string& comando) {
    if (comando.empty()) return true;
    if (comando.size() != 3) return false;
    for (char c : comando)
        if (c < 'A' || c > 'Z') return false;
    return true;
}

}  // namespace

ControleGerenciadorTEF::ControleGerenciadorTEF(std::string pastaEstado)
    : pasta_(std::move(pastaEstado)) {}

bool ControleGerenciadorTEF::Acrescenta(const std::string& linha) {
    if (!arquivotroca::PastaPrivada(pasta_)) return false;
    Trava trava(pasta_);
    if (!trava.Obtida()) return false;
    const std::string caminho = pasta_ + "/controle.txt";
    std::string atual;
    // No file yet means an empty queue, but a file that cannot be read stops here: writing on
    // would replace the lines still waiting in it.
    if (sistemaarquivos::ArquivoComum(caminho) &&
        !sistemaarquivos::LeArquivoInteiro(caminho, &atual, 1 << 20)) {
        return false;
    }
    return gravacao::Grava(caminho, atual + linha + "\n", 0600);
}

bool ControleGerenciadorTEF::Retira(const std::string& pastaEstado,
                                    std::vector<std::string>& linhas) {
    linhas.clear();
    const std::string caminho = pastaEstado + "/controle.txt";
    if (!sistemaarquivos::ArquivoComum(caminho)) return true;
    Trava trava(pastaEstado);
    if (!trava.Obtida()) return false;
    std::string texto;
    if (!sistemaarquivos::LeArquivoInteiro(caminho, &texto, 1 << 20)) return false;
    // Removed under the lock and only after a full read; a line added later lands in a new file
    // for the next call.
    sistemaarquivos::RemoveArquivo(caminho);
    std::istringstream entrada(texto);
    std::string linha;
    while (std::getline(entrada, linha)) {
        // Accepts files written by hand with CRLF ends.
        if (!linha.empty() && linha.back() == '\r') linha.pop_back();
        if (!linha.empty()) linhas.push_back(linha);
    }
    return true;
}

bool ControleGerenciadorTEF::UmaVez(const std::string& acao, const std::string& valor,
                                    const std::string& comando) {
    if (!ComandoValido(comando)) return false;
    // Value before command, as in "sem_campo=27@CRT": AplicaControles cuts at '@' first and at '='
    // in what is left.
    std::string linha = acao;
    if (!valor.empty()) linha += "=" + valor;
    if (!comando.empty()) linha += "@" + comando;
    return Acrescenta(linha);
}

bool ControleGerenciadorTEF::Aprova() { return Acrescenta("modo=aprova"); }
bool ControleGerenciadorTEF::Recusa() { return Acrescenta("modo=recusa"); }

bool ControleGerenciadorTEF::DefineVias(Vias vias) {
    return Acrescenta(std::string("vias=") + (vias == Vias::unica      ? "unica"
                                              : vias == Vias::reduzido ? "reduzido"
                                                                       : "duas"));
}

bool ControleGerenciadorTEF::DefineDesconto(int64_t centavos) {
    if (centavos < 0) return false;
    return Acrescenta("desconto=" + std::to_string(centavos));
}

bool ControleGerenciadorTEF::SemStatus(const std::string& c) { return UmaVez("sem_status", {}, c); }
bool ControleGerenciadorTEF::SemResposta(const std::string& c) {
    return UmaVez("sem_resposta", {}, c);
}
bool ControleGerenciadorTEF::Descarta(const std::string& c) { return UmaVez("descarta", {}, c); }
bool ControleGerenciadorTEF::IdErradoStatus(const std::string& c) {
    return UmaVez("id_errado", "status", c);
}
bool ControleGerenciadorTEF::IdErradoResposta(const std::string& c) {
    return UmaVez("id_errado", "resposta", c);
}
bool ControleGerenciadorTEF::ParaAposStatus(const std::string& c) {
    return UmaVez("para_apos_status", {}, c);
}
bool ControleGerenciadorTEF::RespostaTruncada(const std::string& c) {
    return UmaVez("truncada", {}, c);
}
bool ControleGerenciadorTEF::LinhaMalformada(const std::string& c) {
    return UmaVez("linha_malformada", {}, c);
}
bool ControleGerenciadorTEF::SemCampo(uint16_t campo, const std::string& c) {
    if (campo > 999) return false;
    return UmaVez("sem_campo", std::to_string(campo), c);
}
bool ControleGerenciadorTEF::TipoTransacao99(const std::string& c) {
    return UmaVez("tipo99", {}, c);
}

bool ControleGerenciadorTEF::CancelaVenda(const std::string& nsu, int64_t centavos) {
    // Digits only, so the ':' between NSU and value is the sole one: "000001" and 1250 give
    // "cancela_venda=000001:1250".
    if (nsu.empty() || nsu.size() > 12 || centavos < 0) return false;
    for (char c : nsu)
        if (c < '0' || c > '9') return false;
    return Acrescenta("cancela_venda=" + nsu + ":" + std::to_string(centavos));
}

bool ControleGerenciadorTEF::CancelaDaLista(int n) {
    if (n < 1) return false;
    return Acrescenta("cancela_da_lista=" + std::to_string(n));
}
