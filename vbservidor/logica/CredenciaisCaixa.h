#pragma once
// CCredenciaisCaixa: the server program's store of till credentials. Each
// till (company and printer serial) has at most one, bound to that till (the
// user whose login issued it is kept for the record; the exchange opens a
// session of the till's operator, a user the company must know): 256 random
// bits handed
// to it once as 64 hexadecimal digits, kept here only as their SHA-256
// digest. A check reads the file afresh, so a revocation made by another
// process (vbservidor --revoga) counts at the next exchange; every check
// compares all digests in constant time.
//
// File (mode 0600, rewritten whole): one line per till,
//   company TAB serial TAB user TAB digest (64 hex) TAB A|R (active or revoked)
// named by the machine setting SOFTWARE\ZV Revevuvo\RE RUR\Servidor,
// "ArquivoCredenciais", default CredenciaisCaixas.txt in the settings folder.

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "vbnucleo/canal/CredenciaisCanal.h"

class CCredenciaisCaixa : public ICredenciaisCanal {
public:
    explicit CCredenciaisCaixa(std::string arquivo);

    static std::string ArquivoPadrao();

    std::string Emite(const std::string& empresa, const std::string& numeroSerial,
                      uint32_t usuario) override;
    bool Confere(const std::string& credencial, const std::string& empresa,
                 const std::string& numeroSerial, uint32_t usuario) override;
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

    std::string m_arquivo;
    std::mutex m_trava;
};
