/*
 * Stamps records, digests texts and signs files with MD5, adding a secret salt for texts and an
 * RSA private key for files. A record carries its digest in its own last 32 bytes, while a file
 * gets a final line that starts with "EAD". The salt and the key are read from their files at each
 * use, and the buffers that held them are wiped. Failures that pass through Falha leave a reason
 * in a text kept per thread; success does not clear it, so GetUltimoErro means something only
 * right after a failure.
 */
#include "vbnucleo/base/QHGeradorMD5.h"

#include <openssl/bio.h>
#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/param_build.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "plataforma/ArquivoPosix.h"
#include "plataforma/GravacaoAtomica.h"
#include "plataforma/Registro.h"
#include "plataforma/SistemaArquivos.h"

namespace {

constexpr size_t kTamanhoDigest = 16;
constexpr size_t kTamanhoHexa = 32;
// Callers' text buffers need this many bytes, since all of them are zeroed first; the digits and
// their terminator then take 33.
constexpr size_t kTamanhoTextoMD5 = 34;
// Bytes in a 1024-bit RSA modulus, and so the size of both the block to sign and the signature.
constexpr size_t kTamanhoBloco = 128;
// A key or salt file larger than this is not one of ours.
constexpr size_t kTamanhoMaximoSegredo = 64 * 1024;

// One text per thread, so a failure in one thread cannot replace the reason another is about to
// read.
thread_local std::string tUltimoErro;

// Returns false so that a caller can report and leave in one statement. The OpenSSL error queue is
// emptied too, or old entries would turn up in a later, unrelated check of it.
bool Falha(const std::string& motivo) {
    tUltimoErro = motivo;
    ERR_clear_error();
    return false;
}

// Zeroes a buffer that held key or salt bytes when it goes out of scope.
class Apagador {
public:
    // Only a reference is kept, so the array must be declared before its Apagador: locals are
    // destroyed in reverse order, and the wipe then runs while the array still owns its memory.
    explicit Apagador(CQHGeradorMD5::ArrayBytes& bytes) : bytes_(bytes) {}
    ~Apagador() {
        if (!bytes_.empty()) OPENSSL_cleanse(bytes_.data(), bytes_.size());
    }
    Apagador(const Apagador&) = delete;
    Apagador& operator=(const Apagador&) = delete;

private:
    CQHGeradorMD5::ArrayBytes& bytes_;
};

// A failed write never leaves a signed fiscal file cut short: the file is
// replaced whole or not at all, keeping its permissions.
bool GravaAtomico(std::span<const std::string_view> partes, const std::string& caminho) {
    // A path that ends in a slash names a folder. The empty test comes first because size() - 1
    // would wrap on an empty path.
    const size_t barra = caminho.rfind('/');
    if (caminho.empty() || barra == caminho.size() - 1)
        return Falha("Nome de arquivo inválido: " + caminho);
    if (gravacao::Grava(caminho, partes)) return true;
    return Falha("Não foi possível gravar o arquivo " + caminho + ": " + std::strerror(errno));
}

bool GravaAtomico(const CQHGeradorMD5::ArrayBytes& bytes, const std::string& caminho) {
    const std::string_view parte(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return GravaAtomico(std::span<const std::string_view>(&parte, 1), caminho);
}

std::string Hexa(const uint8_t* bytes, size_t tamanho) {
    static const char kDigitos[] = "0123456789abcdef";
    std::string texto;
    texto.reserve(tamanho * 2);
    for (size_t i = 0; i < tamanho; ++i) {
        // High half first: the byte 0xA5 becomes "a5".
        texto += kDigitos[bytes[i] >> 4];
        texto += kDigitos[bytes[i] & 0x0F];
    }
    return texto;
}

// The file a secret lives in: the machine setting, else the default name in
// the settings folder.
std::string CaminhoSegredo(const char* valor, const char* padrao) {
    auto configurado = Registro::LeTexto(Colmeia::Maquina, kChaveRegistroAssinatura, valor);
    // A setting that exists but is empty counts as not set.
    if (configurado && !configurado->empty()) return *configurado;
    return Registro::Pasta() + "/" + padrao;
}

// Reads a secret file whole. It must be a regular file that nobody but its
// owner can read or write; the reason for a refusal names the file, never
// its contents.
bool LeSegredo(const std::string& caminho, const std::string& descricao,
               CQHGeradorMD5::ArrayBytes& bytes) {
    // Cleared up front, so a refusal before the read leaves no bytes of an earlier use in the
    // array.
    bytes.clear();
    if (caminho.empty() || caminho[0] != '/')
        return Falha(descricao + ": o caminho configurado deve ser absoluto: " + caminho);
    using sistemaarquivos::FalhaSegredo;
    int erro = 0;
    switch (sistemaarquivos::LeSegredo(caminho, kTamanhoMaximoSegredo, &bytes, &erro)) {
        case FalhaSegredo::nenhuma:
            return true;
        case FalhaSegredo::naoEncontrado:
            return Falha(descricao + " não encontrado: " + caminho);
        case FalhaSegredo::naoAbre:
            return Falha(descricao + " não pode ser lido: " + caminho + ": " + std::strerror(erro));
        case FalhaSegredo::naoComum:
            return Falha(descricao + " não é um arquivo comum: " + caminho);
        case FalhaSegredo::acessivelOutros:
            return Falha(descricao +
                         " está acessível a outros usuários (o modo deve ser 0600): " + caminho);
        case FalhaSegredo::tamanhoInvalido:
            return Falha(descricao + " com tamanho inválido: " + caminho);
        case FalhaSegredo::naoLido:
            break;
    }
    return Falha(descricao + " não pode ser lido: " + caminho);
}

// Refuses a passphrase prompt: an encrypted key file is an error, never a
// question on the terminal.
int SemSenha(char*, int, int, void*) { return 0; }

// The raw private-key operation (m^d mod n) over one block, no padding.
bool OperacaoPrivada(EVP_PKEY* chave, const uint8_t* bloco, uint8_t* saida, size_t& tamanho) {
    // Without padding RSA needs an input as long as the modulus and smaller than it. MontaLinhaEAD
    // puts 16 in the first byte, and a 1024-bit modulus starts with at least 0x80, so its block is
    // always below. tamanho goes in as the room in saida and comes back as the bytes written.
    std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> ctx(
        EVP_PKEY_CTX_new_from_pkey(nullptr, chave, nullptr), &EVP_PKEY_CTX_free);
    return ctx && EVP_PKEY_sign_init(ctx.get()) > 0 &&
           EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_NO_PADDING) > 0 &&
           EVP_PKEY_sign(ctx.get(), saida, &tamanho, bloco, kTamanhoBloco) > 0;
}

}  // namespace

const std::string& CQHGeradorMD5::GetUltimoErro() { return tUltimoErro; }

namespace {

// The MD5 algorithm fetched once: an implicit fetch takes the provider's
// locks on every digest, which a walk over millions of records feels.
const EVP_MD* AlgoritmoMD5() {
    // Initialised once even when several threads arrive together, and kept until the process ends.
    // If the fetch fails, that result is kept as well and each call falls back to EVP_md5().
    static EVP_MD* const kMD5 = EVP_MD_fetch(nullptr, "MD5", nullptr);
    return kMD5 != nullptr ? kMD5 : EVP_md5();
}

// The record's stamp: the digest of its bytes before the last 32, in hex.
bool CarimboRegistro(const uint8_t* bytes, uint32_t tamanho, char hexa[kTamanhoHexa]) {
    static const char kDigitos[] = "0123456789abcdef";
    // One context per thread, kept: a new one per record costs an
    // allocation and a wipe every time.
    thread_local const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> contexto(
        EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    unsigned int quantos = 0;
    uint8_t resultado[EVP_MAX_MD_SIZE];
    // The caller must have checked that tamanho is above 32, since the unsigned subtraction would
    // wrap. Initialising again resets the kept context, so a digest that failed halfway does not
    // leak into the next record.
    if (!contexto || EVP_DigestInit_ex2(contexto.get(), AlgoritmoMD5(), nullptr) != 1 ||
        EVP_DigestUpdate(contexto.get(), bytes, tamanho - kTamanhoHexa) != 1 ||
        EVP_DigestFinal_ex(contexto.get(), resultado, &quantos) != 1 || quantos != kTamanhoDigest)
        return Falha("Falha no cálculo do MD5.");
    // Writes exactly 32 characters with no terminator, as the stamp sits inside a fixed record.
    for (size_t i = 0; i < kTamanhoDigest; ++i) {
        hexa[2 * i] = kDigitos[resultado[i] >> 4];
        hexa[2 * i + 1] = kDigitos[resultado[i] & 0x0F];
    }
    return true;
}

}  // namespace

// The output is zeroed first and filled only after the length is confirmed, so a failure leaves 16
// zero bytes. OpenSSL writes to a local buffer of its largest digest size, not to the caller's 16
// bytes.
bool CQHGeradorMD5::CalculaMD5(uint8_t digest[16], const ArrayBytes& bytes) {
    std::memset(digest, 0, kTamanhoDigest);
    unsigned int tamanho = 0;
    uint8_t resultado[EVP_MAX_MD_SIZE];
    if (EVP_Digest(bytes.data(), bytes.size(), resultado, &tamanho, EVP_md5(), nullptr) != 1 ||
        tamanho != kTamanhoDigest)
        return Falha("Falha no cálculo do MD5.");
    std::memcpy(digest, resultado, kTamanhoDigest);
    return true;
}

// Writes the stamp in place over the last 32 bytes. For a record of 100 bytes the digest covers
// bytes 0 to 67 and the text goes to 68 to 99, so whatever stood there before has no influence and
// stamping twice gives the same record. The record must be final beforehand: a later change to the
// first part makes the stamp wrong.
bool CQHGeradorMD5::GravaMD5Registro(uint32_t tamanho, void* registro) {
    // With 32 bytes or fewer there would be nothing in front of the stamp to digest.
    if (tamanho <= kTamanhoHexa || registro == nullptr) return false;
    auto* bytes = static_cast<uint8_t*>(registro);
    char hexa[kTamanhoHexa];
    if (!CarimboRegistro(bytes, tamanho, hexa)) return false;
    std::memcpy(bytes + (tamanho - kTamanhoHexa), hexa, kTamanhoHexa);
    return true;
}

// Computes the stamp again and compares it byte for byte, so a stamp in capital hex digits does
// not match. False can also mean that the digest could not be computed, not only that the record
// differs.
bool CQHGeradorMD5::VerificaMD5Registro(const void* registro, uint32_t tamanho) {
    if (tamanho <= kTamanhoHexa || registro == nullptr) return false;
    const auto* bytes = static_cast<const uint8_t*>(registro);
    char hexa[kTamanhoHexa];
    if (!CarimboRegistro(bytes, tamanho, hexa)) return false;
    return std::memcmp(bytes + (tamanho - kTamanhoHexa), hexa, kTamanhoHexa) == 0;
}

// Digests the file alone, without the salt. On failure md5Texto holds 34 zero bytes, which read as
// an empty text.
bool CQHGeradorMD5::GerarMD5Arquivo(const std::string& caminho, char* md5Texto) {
    std::memset(md5Texto, 0, kTamanhoTextoMD5);
    ArrayBytes conteudo;
    if (!LeArquivo(conteudo, caminho)) return false;
    uint8_t digest[kTamanhoDigest];
    if (!CalculaMD5(digest, conteudo)) return false;
    std::memcpy(md5Texto, Hexa(digest, kTamanhoDigest).c_str(), kTamanhoHexa + 1);
    return true;
}

bool CQHGeradorMD5::GerarMD5TextoComplemento(const std::string& texto, char* md5Texto) {
    // A view on the caller's text, valid because texto outlives the call; the text is not copied.
    const std::string_view parte(texto);
    return GerarMD5TextoComplemento(std::span<const std::string_view>(&parte, 1), md5Texto);
}

// Same result format as GerarMD5Arquivo, but the digest also covers the salt, so the two give
// different values for the same bytes.
bool CQHGeradorMD5::GerarMD5TextoComplemento(std::span<const std::string_view> partes,
                                             char* md5Texto) {
    std::memset(md5Texto, 0, kTamanhoTextoMD5);
    uint8_t digest[kTamanhoDigest];
    if (!CalculaMD5TextoComplemento(partes, digest)) return false;
    std::memcpy(md5Texto, Hexa(digest, kTamanhoDigest).c_str(), kTamanhoHexa + 1);
    return true;
}

bool CQHGeradorMD5::CalculaMD5TextoComplemento(const std::string& texto, uint8_t digest[16]) {
    const std::string_view parte(texto);
    return CalculaMD5TextoComplemento(std::span<const std::string_view>(&parte, 1), digest);
}

// The digest runs over the parts in order and then over the salt. Where the parts are cut makes no
// difference: "ab" and "c" give the same digest as "abc". Without a readable salt there is no
// digest at all, never one of the text alone.
bool CQHGeradorMD5::CalculaMD5TextoComplemento(std::span<const std::string_view> partes,
                                               uint8_t digest[16]) {
    std::memset(digest, 0, kTamanhoDigest);
    ArrayBytes complemento;
    // Set up before the salt is read, so every way out of the method wipes it.
    Apagador apagaComplemento(complemento);
    if (!LeComplemento(complemento)) return false;
    // Text and salt go to the digest one after the other: the recovery file
    // signs megabytes, and a joined copy of them cost more than the digest.
    EVP_MD_CTX* contexto = EVP_MD_CTX_new();
    unsigned int tamanho = 0;
    uint8_t resultado[EVP_MAX_MD_SIZE];
    bool ok = contexto && EVP_DigestInit_ex(contexto, EVP_md5(), nullptr) == 1;
    for (const std::string_view parte : partes)
        ok = ok && EVP_DigestUpdate(contexto, parte.data(), parte.size()) == 1;
    ok = ok && EVP_DigestUpdate(contexto, complemento.data(), complemento.size()) == 1 &&
         EVP_DigestFinal_ex(contexto, resultado, &tamanho) == 1 && tamanho == kTamanhoDigest;
    // Each step above runs only while ok holds, so success and failure both come through here and
    // the context is freed once. Freeing a null context does nothing.
    EVP_MD_CTX_free(contexto);
    if (!ok) return Falha("Falha no cálculo do MD5.");
    std::memcpy(digest, resultado, kTamanhoDigest);
    return true;
}

// Fills the array with the salt and leaves wiping it to the caller, which should have an Apagador
// ready.
bool CQHGeradorMD5::LeComplemento(ArrayBytes& complemento) {
    const std::string caminho =
        CaminhoSegredo(kValorArquivoComplementoMD5, kArquivoComplementoMD5Padrao);
    if (!LeSegredo(caminho, "Arquivo do complemento MD5", complemento)) return false;
    if (complemento.size() != kTamanhoComplementoMD5) {
        // clear() only sets the size to 0 and leaves the bytes in memory. The caller's Apagador
        // would then see an empty array and wipe nothing, so the wipe has to happen here, before
        // the clear.
        OPENSSL_cleanse(complemento.data(), complemento.size());
        complemento.clear();
        return Falha("Arquivo do complemento MD5 deve ter " +
                     std::to_string(kTamanhoComplementoMD5) + " bytes: " + caminho);
    }
    return true;
}

// Loads the whole file into memory or fails with the array empty. A return of 0 from ArquivoPosix
// is success.
bool CQHGeradorMD5::LeArquivo(ArrayBytes& bytes, const std::string& caminho) {
    bytes.clear();
    ArquivoPosix arquivo;
    if (arquivo.Abre(caminho, ArquivoPosix::modeRead | ArquivoPosix::shareDenyNone) != 0)
        return Falha("Não foi possível abrir o arquivo " + caminho);
    int64_t tamanho = 0;
    if (arquivo.Tamanho(&tamanho) != 0 || tamanho < 0)
        return Falha("Não foi possível ler o arquivo " + caminho);
    // Sizes of 4 GiB and above are refused: 4294967295 bytes pass this test and 4294967296 do not.
    if ((static_cast<uint64_t>(tamanho) >> 32) != 0)
        return Falha("Arquivo grande demais: " + caminho);
    bytes.resize(static_cast<size_t>(tamanho));
    size_t lidos = 0;
    // A short read counts as a failure, for instance when the file shrank after its size was
    // taken; a digest of part of the file must not pass for the whole.
    if (arquivo.Le(0, bytes.data(), bytes.size(), &lidos) != 0 || lidos != bytes.size()) {
        bytes.clear();
        return Falha("Não foi possível ler o arquivo " + caminho);
    }
    return true;
}

bool CQHGeradorMD5::GravaArquivo(const ArrayBytes& bytes, const std::string& caminho) {
    return GravaAtomico(bytes, caminho);
}

std::string CQHGeradorMD5::ConverteHexa(const ArrayBytes& bytes) {
    return Hexa(bytes.data(), bytes.size());
}

// Cuts a fixed layout of big-endian numbers into the eight parts of an RSA private key. The table
// adds up to 579 bytes: n at 0, e at 128, d at 131, then five parts of 64 from 259 on. A short
// blob is a caller's error and throws; numbers OpenSSL does not accept give a null key and a
// message.
ChaveRSA CQHGeradorMD5::MontaChaveRSA(const ArrayBytes& blob) {
    struct Parte {
        const char* nome;
        size_t bytes;
    };
    static const Parte kPartes[] = {
        {OSSL_PKEY_PARAM_RSA_N, 128},        {OSSL_PKEY_PARAM_RSA_E, 3},
        {OSSL_PKEY_PARAM_RSA_D, 128},        {OSSL_PKEY_PARAM_RSA_FACTOR1, 64},
        {OSSL_PKEY_PARAM_RSA_FACTOR2, 64},   {OSSL_PKEY_PARAM_RSA_EXPONENT1, 64},
        {OSSL_PKEY_PARAM_RSA_EXPONENT2, 64}, {OSSL_PKEY_PARAM_RSA_COEFFICIENT1, 64},
    };
    if (blob.size() < kTamanhoBlobChaveRSA) throw std::invalid_argument("RSA key blob too short");

    std::unique_ptr<OSSL_PARAM_BLD, decltype(&OSSL_PARAM_BLD_free)> construtor(
        OSSL_PARAM_BLD_new(), &OSSL_PARAM_BLD_free);
    // The builder keeps only pointers to the numbers until OSSL_PARAM_BLD_to_param runs, so they
    // must all stay alive up to that call. BN_clear_free wipes each one when the vector goes.
    std::vector<std::unique_ptr<BIGNUM, decltype(&BN_clear_free)>> numeros;
    size_t posicao = 0;
    bool ok = construtor != nullptr;
    for (const Parte& parte : kPartes) {
        if (!ok) break;
        numeros.emplace_back(
            BN_bin2bn(blob.data() + posicao, static_cast<int>(parte.bytes), nullptr),
            &BN_clear_free);
        // The order of the table is the order in the blob, so moving an entry would read the wrong
        // bytes.
        posicao += parte.bytes;
        ok = numeros.back() &&
             OSSL_PARAM_BLD_push_BN(construtor.get(), parte.nome, numeros.back().get()) == 1;
    }
    if (!ok) {
        Falha("Chave de assinatura EAD inválida.");
        return nullptr;
    }
    std::unique_ptr<OSSL_PARAM, decltype(&OSSL_PARAM_free)> parametros(
        OSSL_PARAM_BLD_to_param(construtor.get()), &OSSL_PARAM_free);
    std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> ctx(
        EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr), &EVP_PKEY_CTX_free);
    EVP_PKEY* chave = nullptr;
    if (!parametros || !ctx || EVP_PKEY_fromdata_init(ctx.get()) <= 0 ||
        EVP_PKEY_fromdata(ctx.get(), &chave, EVP_PKEY_KEYPAIR, parametros.get()) <= 0) {
        Falha("Chave de assinatura EAD inválida.");
        return nullptr;
    }
    // Ownership of the raw pointer passes to the ChaveRSA returned.
    return ChaveRSA(chave);
}

// Reads the key file again at each call, so a replaced file takes effect with the next signature.
// The content decides the format: text that opens as PEM, else a blob of the exact size. Anything
// else leaves the key null and ends in the common refusal below.
ChaveRSA CQHGeradorMD5::GetChaveRSA() {
    const std::string caminho = CaminhoSegredo(kValorArquivoChaveEAD, kArquivoChaveEADPadrao);
    ArrayBytes bytes;
    Apagador apaga(bytes);
    if (!LeSegredo(caminho, "Arquivo da chave de assinatura EAD", bytes)) return nullptr;

    ChaveRSA chave;
    static const char kPem[] = "-----BEGIN";
    // sizeof counts the terminator, hence the - 1. The length is tested first so that memcmp stays
    // inside a very short file.
    if (bytes.size() >= sizeof kPem - 1 && std::memcmp(bytes.data(), kPem, sizeof kPem - 1) == 0) {
        // The BIO reads straight from bytes without copying, so it has to be gone before bytes is
        // wiped; its inner scope sees to that.
        std::unique_ptr<BIO, decltype(&BIO_free)> bio(
            BIO_new_mem_buf(bytes.data(), static_cast<int>(bytes.size())), &BIO_free);
        if (bio) chave.reset(PEM_read_bio_PrivateKey(bio.get(), nullptr, &SemSenha, nullptr));
    } else if (bytes.size() == kTamanhoBlobChaveRSA) {
        // The size was matched exactly, so the exception for a short blob cannot occur here.
        chave = MontaChaveRSA(bytes);
    }
    // A PEM file may hold another kind of key or another length. The block and the signature
    // buffer are both 128 bytes, so only an RSA key of that size may go on. This message replaces
    // any that MontaChaveRSA left.
    if (!chave || !EVP_PKEY_is_a(chave.get(), "RSA") ||
        EVP_PKEY_get_size(chave.get()) != static_cast<int>(kTamanhoBloco)) {
        Falha(
            "Arquivo da chave de assinatura EAD inválido (uma chave privada RSA de 1024 bits "
            "sem senha, PEM): " +
            caminho);
        return nullptr;
    }
    ERR_clear_error();
    return chave;
}

namespace {

// Where the signed bytes of a content end: before a last line that starts
// with "EAD". The line break looked for is the last one at least three bytes
// before the end, so a content that only ends in CR LF keeps it.
size_t FimAssinado(std::span<const std::string_view> partes) {
    size_t total = 0;
    for (const std::string_view parte : partes) total += parte.size();
    // Three bytes or fewer cannot hold a line break followed by "EAD".
    if (total <= 3) return total;
    // The three bytes after the one looked at, nearest first.
    char seguintes[3] = {};
    size_t conhecidos = 0;
    size_t posicao = total;
    // Walks backwards over the parts as if they were one text; the window of following bytes
    // carries over from one part to the next, so a marker split between two parts is still found.
    for (auto parte = partes.rbegin(); parte != partes.rend(); ++parte) {
        for (auto c = parte->rbegin(); c != parte->rend(); ++c) {
            --posicao;
            // In "abc\\r\\nEADxyz\\r\\n", 13 bytes long, the break at 12 is too near the end and
            // is passed over. The one at 4 is followed by "EAD", so 5 bytes are signed. If another
            // text followed it, the answer would be all 13, as the search ends at the first break
            // that qualifies.
            if (*c == '\n' && posicao + 3 <= total) {
                const bool ead = conhecidos >= 3 && seguintes[0] == 'E' && seguintes[1] == 'A' &&
                                 seguintes[2] == 'D';
                return ead ? posicao + 1 : total;
            }
            seguintes[2] = seguintes[1];
            seguintes[1] = seguintes[0];
            seguintes[0] = *c;
            ++conhecidos;
        }
    }
    return total;
}

}  // namespace

// Builds the signature line for a content given in parts. The steps are: find where the signed
// bytes end, digest them, place the digest in a block, and run the private key over it. assinados
// is optional and is set even when a later step fails; linha is changed only on success.
bool CQHGeradorMD5::MontaLinhaEAD(std::span<const std::string_view> partes, const std::string& nome,
                                  std::string& linha, size_t* assinados) {
    const size_t fim = FimAssinado(partes);
    if (assinados != nullptr) *assinados = fim;

    // Block layout: byte 0 holds the digest length 16, bytes 1 to 16 the digest, and bytes 17 to
    // 127 stay zero.
    uint8_t bloco[kTamanhoBloco] = {};
    {
        const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> contexto(EVP_MD_CTX_new(),
                                                                               &EVP_MD_CTX_free);
        unsigned int tamanho = 0;
        uint8_t resultado[EVP_MAX_MD_SIZE];
        bool ok = contexto && EVP_DigestInit_ex2(contexto.get(), AlgoritmoMD5(), nullptr) == 1;
        size_t resta = fim;
        for (const std::string_view parte : partes) {
            if (!ok || resta == 0) break;
            // The last part may be signed only partly: with parts of 10 and 8 bytes and 13 to
            // sign, the digest takes 10 and then 3.
            const size_t n = std::min(resta, parte.size());
            ok = EVP_DigestUpdate(contexto.get(), parte.data(), n) == 1;
            resta -= n;
        }
        ok = ok && EVP_DigestFinal_ex(contexto.get(), resultado, &tamanho) == 1 &&
             tamanho == kTamanhoDigest;
        if (!ok) return Falha("Falha no cálculo do MD5.");
        std::memcpy(bloco + 1, resultado, kTamanhoDigest);
    }
    bloco[0] = static_cast<uint8_t>(kTamanhoDigest);

    ChaveRSA chave = GetChaveRSA();
    if (!chave) return false;
    uint8_t assinatura[kTamanhoBloco] = {};
    // Starts as the room available and must come back as the full 128, or the line would have the
    // wrong length.
    size_t tamanho = sizeof assinatura;
    if (!OperacaoPrivada(chave.get(), bloco, assinatura, tamanho) || tamanho != kTamanhoBloco)
        return Falha("Falha na assinatura EAD do arquivo " + nome);
    ERR_clear_error();
    // The line is always 261 characters: 3 for the mark, 256 hex digits and the line end.
    linha = "EAD" + Hexa(assinatura, kTamanhoBloco) + "\r\n";
    return true;
}

bool CQHGeradorMD5::MontaLinhaEAD(const std::string& caminho, ArrayBytes& conteudo,
                                  std::string& linha) {
    if (!LeArquivo(conteudo, caminho)) return false;
    const std::string_view parte(reinterpret_cast<const char*>(conteudo.data()), conteudo.size());
    size_t assinados = 0;
    if (!MontaLinhaEAD(std::span<const std::string_view>(&parte, 1), caminho, linha, &assinados))
        return false;
    // Cutting the content here drops an earlier EAD line, so the caller can append the new one
    // directly.
    conteudo.resize(assinados);
    return true;
}

// Signs a file in place. Signing again replaces the old line instead of adding a second, because
// MontaLinhaEAD returns the content without it. If anything fails before the write, the file has
// not been touched.
bool CQHGeradorMD5::GerarAssinaturaEAD(const std::string& caminho) {
    ArrayBytes conteudo;
    std::string linha;
    if (!MontaLinhaEAD(caminho, conteudo, linha)) return false;
    // The content and its line go out as two parts: no copy of the whole.
    const std::string_view partes[] = {
        std::string_view(reinterpret_cast<const char*>(conteudo.data()), conteudo.size()), linha};
    return GravaAtomico(partes, caminho);
}

// Leaves the signed file as it is and writes only the line to companheiro. An EAD line already at
// the end of caminho is not part of what is signed.
bool CQHGeradorMD5::GerarAssinaturaEADArquivo(const std::string& caminho,
                                              const std::string& companheiro) {
    ArrayBytes conteudo;
    std::string linha;
    if (!MontaLinhaEAD(caminho, conteudo, linha)) return false;
    return GravaArquivo(ArrayBytes(linha.begin(), linha.end()), companheiro);
}

void CQHGeradorMD5::RemoveBytes(int64_t inicio, int64_t quantidade, ArrayBytes& bytes) {
    const int64_t total = static_cast<int64_t>(bytes.size());
    // inicio is checked against total before the subtraction, which therefore cannot go negative,
    // and comparing with total - inicio avoids a sum that could overflow. Removing 3 bytes from 4
    // on in an array of 10 takes 4 to 6 and leaves 7; a start equal to the size is allowed with a
    // count of 0.
    if (inicio < 0 || quantidade < 0 || inicio > total || quantidade > total - inicio)
        throw std::invalid_argument("byte range outside the array");
    bytes.erase(bytes.begin() + inicio, bytes.begin() + inicio + quantidade);
}
