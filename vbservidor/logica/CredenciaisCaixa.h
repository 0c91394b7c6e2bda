#pragma once
// CCredenciaisCaixa: the server program's store of till credentials. Each
// till (company and printer serial) has at most one live credential, bound
// to the till and to the user whose password login obtained it: 256 random
// bits handed to the till once as 64 hexadecimal digits, kept here only as
// their SHA-256 digest. Reads follow the file, so a revocation made by
// another process (vbservidor --revoga) counts at the next exchange and the
// next call of a session the credential opened; the parsed file is kept
// while the file stays the same one (held open, same identity), so that
// check costs a stat. Every check compares all digests in constant time.
//
// File (mode 0600, rewritten whole): one line per till,
//   company TAB serial TAB user TAB digest (64 hex) TAB A|R (active or revoked)
// named by the machine setting SOFTWARE\ZV Revevuvo\RE RUR\Servidor,
// "ArquivoCredenciais", default CredenciaisCaixas.txt in the settings folder.

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "plataforma/ArquivoRetido.h"
#include "plataforma/IdentidadeArquivo.h"
#include "vbnucleo/canal/CredenciaisCanal.h"

class CCredenciaisCaixa : public ICredenciaisCanal {
public:
    explicit CCredenciaisCaixa(std::string arquivo);

    static std::string ArquivoPadrao();

    Emissao Emite(const std::string& empresa, const std::string& numeroSerial, uint32_t usuario,
                  const std::string& atual, bool supervisor, std::string* credencial) override;
    bool Confere(const std::string& credencial, const std::string& empresa,
                 const std::string& numeroSerial, uint32_t usuario, std::string* vinculo) override;
    bool Viva(const std::string& vinculo) override;
    // Revokes the till's credential; false when it has no live one or the
    // file cannot be written.
    bool Revoga(const std::string& empresa, const std::string& numeroSerial);

    // A company code or serial that may name a till: [A-Za-z0-9_-], 1 to 23
    // characters (serials up to 20).
    static bool EmpresaValida(const std::string& empresa);
    static bool SerieValida(const std::string& numeroSerial);

private:
    struct Entrada {
        std::string empresa;
        std::string serie;  // upper case: serials differing in case only are one
        uint32_t usuario;
        uint8_t digest[32];
        bool revogada;
    };
    bool Le(std::vector<Entrada>* entradas) const;
    bool Grava(const std::vector<Entrada>& entradas) const;
    // The entries as the file holds them now, from the kept copy while the
    // file is the one it was read from (m_trava held).
    bool LeAtual(const std::vector<Entrada>** entradas);

    std::string m_arquivo;
    std::mutex m_trava;
    ArquivoRetido m_retido;
    IdentidadeArquivo m_identidade;
    bool m_lido = false;
    std::vector<Entrada> m_entradas;
};
