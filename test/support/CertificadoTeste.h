/*
 * Builds a throwaway TLS identity in memory: the constructor makes the key, fills in the
 * certificate, adds its extensions, signs it with that same key and leaves both as PEM texts in
 * the two public fields. The OpenSSL objects live only inside the constructor, so a finished
 * object is just two strings.
 */
#pragma once
// A self-signed server certificate and its key, made at test time (never
// checked in): an EC P-256 key and a certificate for the name "vbservidor"
// valid for a day, both as PEM texts.

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <string>

struct CertificadoTeste {
    std::string certificado;
    std::string chave;

    explicit CertificadoTeste(const std::string& nome = "vbservidor") {
        EVP_PKEY* pkey = EVP_EC_gen("P-256");
        X509* x = X509_new();
        // Versions are numbered from zero, so 2 means X.509 v3, which the extensions need.
        X509_set_version(x, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(x), 1);
        X509_gmtime_adj(X509_getm_notBefore(x), -60);
        X509_gmtime_adj(X509_getm_notAfter(x), 86400);
        X509_set_pubkey(x, pkey);
        X509_NAME* n = X509_get_subject_name(x);
        X509_NAME_add_entry_by_txt(n, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>(nome.c_str()), -1, -1, 0);
        // Issuer equal to subject is what makes the certificate self-signed.
        X509_set_issuer_name(x, n);
        X509V3_CTX ctx;
        X509V3_set_ctx_nodb(&ctx);
        X509V3_set_ctx(&ctx, x, x, nullptr, nullptr, 0);
        const std::string san = "DNS:" + nome;
        // san must outlive this loop, which holds only its character pointer.
        for (auto [nid, valor] : {std::pair<int, const char*>{NID_subject_alt_name, san.c_str()},
                                  {NID_basic_constraints, "critical,CA:TRUE"},
                                  {NID_key_usage, "critical,digitalSignature,keyCertSign"}}) {
            X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, valor);
            X509_add_ext(x, ext, -1);
            X509_EXTENSION_free(ext);
        }
        // Signing comes last because the signature covers every field and extension set above.
        X509_sign(x, pkey, EVP_sha256());
        certificado = Pem([&](BIO* b) { PEM_write_bio_X509(b, x); });
        chave = Pem([&](BIO* b) {
            PEM_write_bio_PrivateKey(b, pkey, nullptr, nullptr, 0, nullptr, nullptr);
        });
        X509_free(x);
        EVP_PKEY_free(pkey);
    }

private:
    template <class F>
    static std::string Pem(F&& escreve) {
        BIO* b = BIO_new(BIO_s_mem());
        escreve(b);
        char* dados = nullptr;
        const long n = BIO_get_mem_data(b, &dados);
        // The bytes belong to the BIO, so they are copied before it is freed.
        std::string texto(dados, static_cast<size_t>(n));
        BIO_free(b);
        return texto;
    }
};
