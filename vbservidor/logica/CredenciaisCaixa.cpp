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

bool SoCodigo(const std::string& texto, std::size_t maximo) {
    if (texto.empty() || texto.size() > maximo) return false;
    for (char c : texto) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                        (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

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
    if (texto.empty() || texto.size() > 9 || texto.find_first_not_of("0123456789") != std::string::npos)
        return false;
    *valor = static_cast<uint32_t>(std::stoul(texto));
    return *valor != 0;
}

bool Sha256(const uint8_t* dados, std::size_t n, uint8_t digest[32]) {
    unsigned int tamanho = 0;
    return EVP_Digest(dados, n, digest, &tamanho, EVP_sha256(), nullptr) == 1 && tamanho == 32;
}

// Holds the store's lock file across processes for one read-modify-write.
class CTrava {
public:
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
    fecha();
    return true;
}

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

std::string CCredenciaisCaixa::Emite(const std::string& empresa, const std::string& numeroSerial,
                                     uint32_t usuario) {
    if (!EmpresaValida(empresa) || !SerieValida(numeroSerial) || usuario == 0)
        return std::string();
    uint8_t segredo[32];
    Entrada nova{};
    if (RAND_bytes(segredo, sizeof segredo) != 1 ||
        !Sha256(segredo, sizeof segredo, nova.digest)) {
        OPENSSL_cleanse(segredo, sizeof segredo);
        return std::string();
    }
    nova.empresa = empresa;
    nova.serie = Maiusculas(numeroSerial);
    nova.usuario = usuario;
    nova.revogada = false;
    std::string credencial = Hex(segredo, sizeof segredo);
    OPENSSL_cleanse(segredo, sizeof segredo);

    std::lock_guard<std::mutex> guarda(m_trava);
    CTrava trava(m_arquivo);
    std::vector<Entrada> entradas;
    if (!trava.Ok() || !Le(&entradas)) return std::string();
    // One credential per till: the new one replaces the earlier one.
    std::vector<Entrada> outras;
    for (Entrada& e : entradas)
        if (e.empresa != nova.empresa || e.serie != nova.serie) outras.push_back(std::move(e));
    outras.push_back(std::move(nova));
    if (!Grava(outras)) {
        OPENSSL_cleanse(credencial.data(), credencial.size());
        return std::string();
    }
    return credencial;
}

bool CCredenciaisCaixa::Confere(const std::string& credencial, const std::string& empresa,
                                const std::string& numeroSerial, uint32_t /*usuario*/) {
    uint8_t segredo[32];
    uint8_t digest[32];
    if (!DeHex(credencial, segredo, sizeof segredo)) return false;
    const bool calculado = Sha256(segredo, sizeof segredo, digest);
    OPENSSL_cleanse(segredo, sizeof segredo);
    if (!calculado) return false;
    const std::string serie = Maiusculas(numeroSerial);
    std::vector<Entrada> entradas;
    {
        std::lock_guard<std::mutex> guarda(m_trava);
        if (!Le(&entradas)) return false;
    }
    // Every digest is compared, whatever matched before.
    bool achou = false;
    for (const Entrada& e : entradas) {
        const bool igual = CRYPTO_memcmp(digest, e.digest, sizeof digest) == 0;
        // Bound to the till, not to the user who issued it: after an
        // operator change the till restarts as the new operator.
        achou |= igual && !e.revogada && e.empresa == empresa && e.serie == serie;
    }
    return achou;
}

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
