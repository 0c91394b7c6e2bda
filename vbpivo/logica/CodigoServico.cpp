/*
 * Turns a service code into a salted hash text, keeps that text in the machine registry and checks
 * a typed code against it. GeraHash writes the text and Confere takes it apart, so both must agree
 * on its four parts: prefix, iteration count, salt and hash, parted by '$'. Grava and Guardado
 * move the text to and from the registry. ModoServico ties the pieces together: LeCodigo fetches
 * the code, Guardado the stored text, and Confere decides. RecusaDaLinhaDeComando runs LeCodigo on
 * its own, without looking at the stored hash.
 */
#include "vbpivo/logica/CodigoServico.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cstdlib>
#include <cstring>
#include <sstream>
#include <vector>

#include "framework/QHZVFCParametros.h"
#include "plataforma/Registro.h"
#include "plataforma/SistemaArquivos.h"

namespace {

// Applies to new hashes. Confere takes the salt length from the stored text, so changing this
// leaves older hashes valid.
constexpr std::size_t kTamanhoSal = 16;
// Both the length Deriva writes and the length Confere demands: changing it makes every hash
// stored before fail.
constexpr std::size_t kTamanhoHash = 32;
constexpr const char* kPrefixo = "pbkdf2-sha256$";

// High half of the byte first, in lower case: 0xA5 gives "a5". DeHex reads back just this form.
std::string Hex(const unsigned char* bytes, std::size_t n) {
    static const char kHex[] = "0123456789abcdef";
    std::string t;
    for (std::size_t i = 0; i < n; ++i) {
        t.push_back(kHex[bytes[i] >> 4]);
        t.push_back(kHex[bytes[i] & 15]);
    }
    return t;
}

// Undoes Hex: "a5" gives 10 * 16 + 5 = 165. Upper-case digits and odd lengths are refused. An
// empty text succeeds with no bytes, so the caller must check the size; after a failure *bytes may
// hold the pairs read so far.
bool DeHex(const std::string& t, std::vector<unsigned char>* bytes) {
    if (t.size() % 2 != 0) return false;
    auto valor = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    bytes->clear();
    for (std::size_t i = 0; i < t.size(); i += 2) {
        const int a = valor(t[i]), b = valor(t[i + 1]);
        if (a < 0 || b < 0) return false;
        bytes->push_back(static_cast<unsigned char>(a * 16 + b));
    }
    return true;
}

// The same code, salt and count give the same 32 bytes, which is what lets Confere repeat the work
// of GeraHash. OpenSSL returns 1 on success; on false, saida must not be used.
bool Deriva(const std::string& codigo, const unsigned char* sal, std::size_t tamanhoSal,
            uint32_t iteracoes, unsigned char saida[kTamanhoHash]) {
    return PKCS5_PBKDF2_HMAC(codigo.data(), static_cast<int>(codigo.size()), sal,
                             static_cast<int>(tamanhoSal), static_cast<int>(iteracoes),
                             EVP_sha256(), kTamanhoHash, saida) == 1;
}

// The first line of a text, without its line end.
std::string PrimeiraLinha(const std::string& texto) {
    // With no line end, find_first_of gives npos and substr keeps the whole text. Cutting at '\r'
    // too drops what getline leaves of a CR LF line.
    return texto.substr(0, texto.find_first_of("\r\n"));
}

}  // namespace

std::string CCodigoServico::GeraHash(const std::string& codigo, uint32_t iteracoes) {
    unsigned char sal[kTamanhoSal];
    unsigned char hash[kTamanhoHash];
    // The order matters: the salt must be filled before Deriva reads it.
    if (codigo.empty() || iteracoes == 0 || RAND_bytes(sal, sizeof sal) != 1 ||
        !Deriva(codigo, sal, sizeof sal, iteracoes, hash))
        return std::string();
    // With 1000 iterations the text has 14 + 4 + 1 + 32 + 1 + 64 = 116 characters.
    std::string t = std::string(kPrefixo) + std::to_string(iteracoes) + "$" + Hex(sal, sizeof sal) +
                    "$" + Hex(hash, sizeof hash);
    OPENSSL_cleanse(hash, sizeof hash);
    return t;
}

bool CCodigoServico::Confere(const std::string& codigo, const std::string& guardado) {
    // A stored text shorter than the prefix compares as different and does not throw.
    if (codigo.empty() || guardado.compare(0, std::string(kPrefixo).size(), kPrefixo) != 0)
        return false;
    const std::string resto = guardado.substr(std::string(kPrefixo).size());
    const std::size_t a = resto.find('$');
    // When the first '$' is missing, b becomes npos as well, so the one test below covers both
    // separators.
    const std::size_t b = a == std::string::npos ? a : resto.find('$', a + 1);
    if (b == std::string::npos) return false;
    const std::string textoIteracoes = resto.substr(0, a);
    // Nine digits at most, so the value (up to 999999999) fits both uint32_t and the int that
    // OpenSSL takes. The digit check also refuses the signs and blanks strtoul would accept.
    if (textoIteracoes.empty() || textoIteracoes.size() > 9 ||
        textoIteracoes.find_first_not_of("0123456789") != std::string::npos)
        return false;
    const uint32_t iteracoes =
        static_cast<uint32_t>(std::strtoul(textoIteracoes.c_str(), nullptr, 10));
    std::vector<unsigned char> sal, esperado;
    // For "1000$ab$cd", a is 4 and b is 7: the salt is "ab" and the hash "cd". A further '$' would
    // fall into the hash part, where DeHex refuses it.
    if (iteracoes == 0 || !DeHex(resto.substr(a + 1, b - a - 1), &sal) || sal.empty() ||
        !DeHex(resto.substr(b + 1), &esperado) || esperado.size() != kTamanhoHash)
        return false;
    unsigned char hash[kTamanhoHash];
    if (!Deriva(codigo, sal.data(), sal.size(), iteracoes, hash)) return false;
    // Reads kTamanhoHash bytes from both sides, which the size check on esperado above makes
    // valid.
    const bool igual = CRYPTO_memcmp(hash, esperado.data(), kTamanhoHash) == 0;
    OPENSSL_cleanse(hash, sizeof hash);
    return igual;
}

std::optional<std::string> CCodigoServico::Guardado() {
    auto v = Registro::LeTexto(Colmeia::Maquina, kChave, kNome);
    if (!v || v->empty()) return std::nullopt;
    return v;
}

// When GeraHash fails nothing is written, so a hash stored earlier stays in force.
bool CCodigoServico::Grava(const std::string& codigo) {
    const std::string hash = GeraHash(codigo);
    return !hash.empty() && Registro::GravaTexto(Colmeia::Maquina, kChave, kNome, hash);
}

std::string CCodigoServico::LeCodigo(const std::string& valor, std::istream& entrada,
                                     std::string* motivo) {
    motivo->clear();
    std::string texto;
    if (valor == "-") {
        std::getline(entrada, texto);
    } else {
        std::vector<uint8_t> bytes;
        int erro = 0;
        using sistemaarquivos::FalhaSegredo;
        switch (sistemaarquivos::LeSegredo(valor, 4096, &bytes, &erro)) {
            case FalhaSegredo::nenhuma:
                texto.assign(bytes.begin(), bytes.end());
                // The bytes now live in texto, so this first copy is wiped; texto itself is wiped
                // once the first line is taken out.
                OPENSSL_cleanse(bytes.data(), bytes.size());
                break;
            case FalhaSegredo::acessivelOutros:
                *motivo = "the service code file must be readable by its owner only (mode 0600)";
                return std::string();
            // A code typed in place of the path normally ends here, as no file has that name. The
            // message explains the switch without echoing the value.
            case FalhaSegredo::naoEncontrado:
                *motivo = "-C takes the file that holds the service code (mode 0600), or - for "
                          "standard input; never the code itself";
                return std::string();
            default:
                *motivo = "the service code file cannot be read";
                return std::string();
        }
    }
    std::string codigo = PrimeiraLinha(texto);
    OPENSSL_cleanse(texto.data(), texto.size());
    if (codigo.empty() && motivo->empty()) *motivo = "no service code given";
    return codigo;
}

std::string CCodigoServico::RecusaDaLinhaDeComando(const CQHZVFCParametros& parametros) {
    // "-" returns before any read: taking the line here would leave nothing on standard input for
    // a later ModoServico.
    if (!parametros.Existe('C') || parametros.Valor('C') == "-") return std::string();
    std::istringstream nada;
    std::string motivo;
    std::string codigo = LeCodigo(parametros.Valor('C'), nada, &motivo);
    OPENSSL_cleanse(codigo.data(), codigo.size());
    return motivo;
}

bool CCodigoServico::ModoServico(const CQHZVFCParametros& parametros, std::istream& entrada,
                                 std::string* motivo) {
    motivo->clear();
    if (!parametros.Existe('C')) return false;
    std::string codigo = LeCodigo(parametros.Valor('C'), entrada, motivo);
    const std::optional<std::string> guardado = Guardado();
    // Service mode only for the exact code; with no stored hash it stays off.
    const bool confere = guardado && !codigo.empty() && Confere(codigo, *guardado);
    // LeCodigo hands over an unwiped copy, so the caller clears it, and does so after Confere has
    // used it.
    OPENSSL_cleanse(codigo.data(), codigo.size());
    return confere;
}
