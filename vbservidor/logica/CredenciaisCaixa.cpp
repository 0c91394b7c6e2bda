/*
 * Keeps the tills' credentials in a tab-separated text file that holds the SHA-256 digest of each
 * secret, not the secret. Emite hands the secret out once; Confere checks a presented one and
 * returns its digest as a link, which Viva later tests for being still live. Both read through
 * LeAtual, a cached copy guarded by m_trava and reread when the file's identity changes. Emite and
 * Revoga take m_trava and then the lock file, reread the store and rewrite it whole.
 */
#include "vbservidor/logica/CredenciaisCaixa.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cstring>
#include <utility>

#include "plataforma/GravacaoAtomica.h"
#include "plataforma/Registro.h"
#include "plataforma/SistemaArquivos.h"
#include "vbnucleo/canal/ConfiguracaoCanal.h"

namespace {

constexpr std::size_t kMaxArquivo = 4u << 20;

// The accepted set has no tab or line break, so a valid code cannot split a line of the store, and
// no dot or slash either.
bool SoCodigo(const std::string& texto, std::size_t maximo) {
    if (texto.empty() || texto.size() > maximo) return false;
    for (char c : texto) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                        (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

// Changes ASCII letters only, whatever the locale. Serials are stored and compared in this form,
// so "ab1" and "AB1" are the same till; company codes are compared as given.
std::string Maiusculas(std::string texto) {
    for (char& c : texto)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return texto;
}

const char kHex[] = "0123456789abcdef";

std::string Hex(const uint8_t* bytes, std::size_t n) {
    std::string texto;
    for (std::size_t i = 0; i < n; ++i) {
        texto.push_back(kHex[bytes[i] >> 4]);
        texto.push_back(kHex[bytes[i] & 15]);
    }
    return texto;
}

int Digito(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Needs exactly two digits per byte, high half first: "4f" gives 4 * 16 + 15 = 79. On a bad digit
// the bytes before it are already written, so the output counts only when the result is true.
bool DeHex(const std::string& texto, uint8_t* bytes, std::size_t n) {
    if (texto.size() != n * 2) return false;
    for (std::size_t i = 0; i < n; ++i) {
        const int a = Digito(texto[2 * i]);
        const int b = Digito(texto[2 * i + 1]);
        if (a < 0 || b < 0) return false;
        bytes[i] = static_cast<uint8_t>(a * 16 + b);
    }
    return true;
}

bool Numero(const std::string& texto, uint32_t* valor) {
    // Nine digits at most, so the largest value, 999999999, fits in 32 bits and stoul cannot
    // throw. Zero is refused below, as Emite refuses user 0.
    if (texto.empty() || texto.size() > 9 || texto.find_first_not_of("0123456789") != std::string::npos)
        return false;
    *valor = static_cast<uint32_t>(std::stoul(texto));
    return *valor != 0;
}

bool Sha256(const uint8_t* dados, std::size_t n, uint8_t digest[32]) {
    unsigned int tamanho = 0;
    return EVP_Digest(dados, n, digest, &tamanho, EVP_sha256(), nullptr) == 1 && tamanho == 32;
}

// The digest of a credential given as 64 hexadecimal digits.
bool Digest(const std::string& credencial, uint8_t digest[32]) {
    // The digest covers the 32 raw bytes, not the text, so the case of the hexadecimal letters
    // does not matter. The secret is wiped on failure too, with a call the compiler may not drop
    // as it may a plain memset.
    uint8_t segredo[32];
    const bool calculado =
        DeHex(credencial, segredo, sizeof segredo) && Sha256(segredo, sizeof segredo, digest);
    OPENSSL_cleanse(segredo, sizeof segredo);
    return calculado;
}

// Holds the store's lock file across processes for one read-modify-write.
class CTrava {
public:
    // Locks a file beside the store rather than the store itself, which Grava rewrites. Opening
    // can fail, so callers must ask Ok() before they touch the store.
    explicit CTrava(const std::string& arquivo)
        : m_fd(sistemaarquivos::AbreTravaExclusiva(arquivo + ".trava")) {}
    ~CTrava() {
        if (m_fd >= 0) sistemaarquivos::LiberaTrava(m_fd);
    }
    bool Ok() const { return m_fd >= 0; }

private:
    int m_fd;
};

}  // namespace

CCredenciaisCaixa::CCredenciaisCaixa(std::string arquivo) : m_arquivo(std::move(arquivo)) {}

std::string CCredenciaisCaixa::ArquivoPadrao() {
    if (auto v = Registro::LeTexto(Colmeia::Maquina, ConfiguracaoCanal::kChave,
                                   "ArquivoCredenciais");
        v && !v->empty()) {
        return *v;
    }
    return Registro::Pasta() + "/CredenciaisCaixas.txt";
}

bool CCredenciaisCaixa::EmpresaValida(const std::string& empresa) { return SoCodigo(empresa, 23); }
bool CCredenciaisCaixa::SerieValida(const std::string& numeroSerial) {
    return SoCodigo(numeroSerial, 20);
}

bool CCredenciaisCaixa::Le(std::vector<Entrada>* entradas) const {
    entradas->clear();
    // With no store file yet the list is empty and the read succeeds, which lets the first Emite
    // create the store.
    if (!sistemaarquivos::ArquivoComum(m_arquivo)) return true;
    std::vector<uint8_t> bytes;
    int erro = 0;
    if (sistemaarquivos::LeSegredo(m_arquivo, kMaxArquivo, &bytes, &erro) !=
        sistemaarquivos::FalhaSegredo::nenhuma) {
        return false;
    }
    std::string linha;
    auto fecha = [&] {
        if (linha.empty()) return;
        // Starting with one empty field makes four tabs give five fields, and keeps empty fields
        // in the count.
        std::vector<std::string> campos(1);
        for (char c : linha) {
            if (c == '\t') {
                campos.emplace_back();
            } else {
                campos.back() += c;
            }
        }
        Entrada e{};
        // A malformed line is skipped: it can never match.
        if (campos.size() == 5 && EmpresaValida(campos[0]) && SerieValida(campos[1]) &&
            Numero(campos[2], &e.usuario) && DeHex(campos[3], e.digest, sizeof e.digest) &&
            (campos[4] == "A" || campos[4] == "R")) {
            e.empresa = campos[0];
            e.serie = Maiusculas(campos[1]);
            e.revogada = campos[4] == "R";
            entradas->push_back(std::move(e));
        }
        linha.clear();
    };
    for (uint8_t b : bytes) {
        if (b == '\n') {
            fecha();
        } else if (b != '\r') {
            linha.push_back(static_cast<char>(b));
        }
    }
    // Takes in a last line that has no line break after it.
    fecha();
    return true;
}

// Writes the five fields in the order Le expects. Lines that Le skipped are not in the list and so
// are not carried over.
bool CCredenciaisCaixa::Grava(const std::vector<Entrada>& entradas) const {
    std::string texto;
    for (const Entrada& e : entradas) {
        texto += e.empresa + '\t' + e.serie + '\t' + std::to_string(e.usuario) + '\t' +
                 Hex(e.digest, sizeof e.digest) + '\t' +
                 (e.revogada ? "R" : "A") + '\n';
    }
    // Le refuses a file others may read or write, so a kept file is private.
    return gravacao::Grava(m_arquivo, texto, 0600);
}

// The caller must hold m_trava, and go on holding it while using the list: the pointer leads to
// the shared copy, which the next reread overwrites.
bool CCredenciaisCaixa::LeAtual(const std::vector<Entrada>** entradas) {
    if (!m_lido || LeIdentidadeArquivo(m_arquivo) != m_identidade) {
        // Cleared first, so that a failed read never leaves the old copy marked as current.
        m_lido = false;
        // Held before it is read: a copy is kept only when the name still
        // reaches the file held, which no other file can then pretend to be.
        const IdentidadeArquivo retida = m_retido.Retem(m_arquivo);
        if (!Le(&m_entradas)) {
            m_retido.Solta();
            return false;
        }
        m_identidade = retida;
        // If the file changed during the read, this call still answers from what was read, but the
        // next one reads again.
        m_lido = LeIdentidadeArquivo(m_arquivo) == retida;
    }
    *entradas = &m_entradas;
    return true;
}

ICredenciaisCanal::Emissao CCredenciaisCaixa::Emite(const std::string& empresa,
                                                    const std::string& numeroSerial,
                                                    uint32_t usuario, const std::string& atual,
                                                    bool supervisor, std::string* credencial) {
    // Emptied at once, so every outcome but Emitida leaves the caller without a credential.
    credencial->clear();
    if (!EmpresaValida(empresa) || !SerieValida(numeroSerial) || usuario == 0)
        return Emissao::Falha;
    uint8_t digestAtual[32];
    // A missing or malformed current credential is no error here; it just proves nothing in the
    // test below.
    const bool comAtual = Digest(atual, digestAtual);
    uint8_t segredo[32];
    Entrada nova{};
    if (RAND_bytes(segredo, sizeof segredo) != 1 ||
        !Sha256(segredo, sizeof segredo, nova.digest)) {
        OPENSSL_cleanse(segredo, sizeof segredo);
        return Emissao::Falha;
    }
    nova.empresa = empresa;
    nova.serie = Maiusculas(numeroSerial);
    nova.usuario = usuario;
    nova.revogada = false;
    std::string emitida = Hex(segredo, sizeof segredo);
    OPENSSL_cleanse(segredo, sizeof segredo);

    // The mutex covers this object's threads and the lock file other processes. Revoga takes them
    // in the same order. The store is then read afresh instead of from the cached copy, so that
    // another process's change is not overwritten.
    std::lock_guard<std::mutex> guarda(m_trava);
    CTrava trava(m_arquivo);
    std::vector<Entrada> entradas;
    if (!trava.Ok() || !Le(&entradas)) {
        OPENSSL_cleanse(emitida.data(), emitida.size());
        return Emissao::Falha;
    }
    // One credential per till: the new one replaces the earlier one, but
    // another user's live one only from its own till or by a supervisor.
    std::vector<Entrada> outras;
    bool recusada = false;
    for (Entrada& e : entradas) {
        // Other tills' entries are kept as they are. Those of this till are left out, revoked ones
        // included, so the new entry stands alone for it.
        if (e.empresa != nova.empresa || e.serie != nova.serie) {
            outras.push_back(std::move(e));
            continue;
        }
        const bool apresentada =
            comAtual && CRYPTO_memcmp(digestAtual, e.digest, sizeof digestAtual) == 0;
        // With a live entry of user 7, a request for user 9 is refused unless a supervisor makes
        // it or the credential of that entry was presented. User 7 may renew without either, and a
        // revoked entry blocks nobody.
        recusada |= !e.revogada && e.usuario != usuario && !supervisor && !apresentada;
    }
    if (recusada) {
        OPENSSL_cleanse(emitida.data(), emitida.size());
        return Emissao::Recusada;
    }
    outras.push_back(std::move(nova));
    // The secret reaches the caller only after the store holds its digest, so a failed write hands
    // out nothing.
    if (!Grava(outras)) {
        OPENSSL_cleanse(emitida.data(), emitida.size());
        return Emissao::Falha;
    }
    *credencial = std::move(emitida);
    return Emissao::Emitida;
}

bool CCredenciaisCaixa::Confere(const std::string& credencial, const std::string& empresa,
                                const std::string& numeroSerial, uint32_t usuario,
                                std::string* vinculo) {
    uint8_t digest[32];
    // Malformed text is turned away before any lock is taken or file read.
    if (!Digest(credencial, digest)) return false;
    const std::string serie = Maiusculas(numeroSerial);
    std::lock_guard<std::mutex> guarda(m_trava);
    const std::vector<Entrada>* entradas = nullptr;
    if (!LeAtual(&entradas)) return false;
    // Every digest is compared, whatever matched before.
    bool achou = false;
    for (const Entrada& e : *entradas) {
        // CRYPTO_memcmp takes the same time wherever the bytes differ.
        const bool igual = CRYPTO_memcmp(digest, e.digest, sizeof digest) == 0;
        achou |= igual && !e.revogada && e.empresa == empresa && e.serie == serie &&
                 e.usuario == usuario;
    }
    // The link is the 32 raw digest bytes, the form Viva expects; it is left untouched when
    // nothing matched.
    if (achou && vinculo != nullptr)
        vinculo->assign(reinterpret_cast<char*>(digest), sizeof digest);
    return achou;
}

// Looks for the digest alone, since Confere already tied it to company, till and user. Once the
// credential is revoked or replaced the answer becomes false, as it does when the store cannot be
// read.
bool CCredenciaisCaixa::Viva(const std::string& vinculo) {
    if (vinculo.size() != 32) return false;
    std::lock_guard<std::mutex> guarda(m_trava);
    const std::vector<Entrada>* entradas = nullptr;
    if (!LeAtual(&entradas)) return false;
    bool viva = false;
    for (const Entrada& e : *entradas)
        viva |= !e.revogada && CRYPTO_memcmp(vinculo.data(), e.digest, sizeof e.digest) == 0;
    return viva;
}

// Marks the entry instead of removing it. False covers both no live entry for the till and a
// failed write; with nothing to revoke the file is not rewritten.
bool CCredenciaisCaixa::Revoga(const std::string& empresa, const std::string& numeroSerial) {
    const std::string serie = Maiusculas(numeroSerial);
    std::lock_guard<std::mutex> guarda(m_trava);
    CTrava trava(m_arquivo);
    std::vector<Entrada> entradas;
    if (!trava.Ok() || !Le(&entradas)) return false;
    bool revogou = false;
    for (Entrada& e : entradas) {
        if (e.empresa == empresa && e.serie == serie && !e.revogada) {
            e.revogada = true;
            revogou = true;
        }
    }
    return revogou && Grava(entradas);
}
