#pragma once
// MD5 digests of records, files and salted texts, and the EAD signature line
// of signed fiscal files. Holds no data: create one on the stack and call it;
// any number of threads may call it at once.

#include <openssl/evp.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Where the signing key and the salt complement live: files named in the
// machine settings, mode 0600, read at every use and never shown. When a value
// is absent the file of that name in the settings folder is used.
inline constexpr const char* kChaveRegistroAssinatura = "SOFTWARE\\ZV Revevuvo\\RE RUR";
inline constexpr const char* kValorArquivoChaveEAD = "ArquivoChaveEAD";
inline constexpr const char* kValorArquivoComplementoMD5 = "ArquivoComplementoMD5";
inline constexpr const char* kArquivoChaveEADPadrao = "ChaveEAD.pem";
inline constexpr const char* kArquivoComplementoMD5Padrao = "ComplementoMD5.bin";

// Length of the salt complement appended before a salted digest.
inline constexpr size_t kTamanhoComplementoMD5 = 1158;
// Bytes of the key blob: n 128, e 3, d 128, p, q, dmp1, dmq1, iqmp 64 each.
inline constexpr size_t kTamanhoBlobChaveRSA = 579;
// "EAD", 256 hex digits, CR LF.
inline constexpr size_t kTamanhoLinhaEAD = 261;

struct LiberaChaveRSA {
    void operator()(EVP_PKEY* chave) const { EVP_PKEY_free(chave); }
};
using ChaveRSA = std::unique_ptr<EVP_PKEY, LiberaChaveRSA>;

class CQHGeradorMD5 {
public:
    using ArrayBytes = std::vector<uint8_t>;

    CQHGeradorMD5() = default;
    virtual ~CQHGeradorMD5() = default;

    // Digest of all bytes; the 16-byte output is zeroed first.
    bool CalculaMD5(uint8_t digest[16], const ArrayBytes& bytes);

    // Record trailer: the last 32 bytes of a record of `tamanho` bytes (more
    // than 32) hold the lowercase hex MD5 of the bytes before them.
    bool GravaMD5Registro(uint32_t tamanho, void* registro);
    bool VerificaMD5Registro(const void* registro, uint32_t tamanho);

    // Hex digests into a buffer of at least 34 bytes (32 digits, zero, spare).
    bool GerarMD5Arquivo(const std::string& caminho, char* md5Texto);
    bool GerarMD5TextoComplemento(const std::string& texto, char* md5Texto);
    bool CalculaMD5TextoComplemento(const std::string& texto, uint8_t digest[16]);
    // The same over the parts one after the other, as if joined.
    bool GerarMD5TextoComplemento(std::span<const std::string_view> partes, char* md5Texto);
    bool CalculaMD5TextoComplemento(std::span<const std::string_view> partes, uint8_t digest[16]);

    // Whole files, under 4 GB. Writing replaces the file atomically.
    bool LeArquivo(ArrayBytes& bytes, const std::string& caminho);
    bool GravaArquivo(const ArrayBytes& bytes, const std::string& caminho);

    std::string ConverteHexa(const ArrayBytes& bytes);

    // A key from the 579-byte blob; throws std::invalid_argument when the blob
    // runs short, gives null when the parts do not make a key.
    ChaveRSA MontaChaveRSA(const ArrayBytes& blob);
    // The signing key from its file (PEM, or the raw blob); null when missing
    // or unusable, with the reason in GetUltimoErro().
    ChaveRSA GetChaveRSA();

    // Signs the file in place, replacing an EAD last line.
    bool GerarAssinaturaEAD(const std::string& caminho);
    // The EAD line of a content given as parts one after the other, as the
    // file of those bytes would be signed (an EAD last line left out); nome
    // names the file in a failure's reason. *assinados, when given, gets how
    // many leading bytes were signed.
    bool MontaLinhaEAD(std::span<const std::string_view> partes, const std::string& nome,
                       std::string& linha, size_t* assinados = nullptr);
    // Writes the file's EAD line alone into the companion file.
    bool GerarAssinaturaEADArquivo(const std::string& caminho, const std::string& companheiro);

    // Removes `quantidade` bytes from `inicio`; throws std::invalid_argument
    // for a range outside the array.
    void RemoveBytes(int64_t inicio, int64_t quantidade, ArrayBytes& bytes);

    // The reason the calling thread's last failed operation gave, for the
    // message the caller shows; never holds key or salt contents.
    static const std::string& GetUltimoErro();

private:
    bool MontaLinhaEAD(const std::string& caminho, ArrayBytes& conteudo, std::string& linha);
    bool LeComplemento(ArrayBytes& complemento);
};
