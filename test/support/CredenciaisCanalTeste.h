#pragma once
// Till credentials for the channel's tests, in memory: one per serial, each
// live until another replaces it; and the printer records of the test data
// that a credential's checks read (a credential is minted only for a serial
// the company's printers hold, and a till's write passes only for records
// naming its printer).

#include <cstdint>
#include <map>
#include <mutex>
#include <string>

#include "test/support/DadosAcessoTeste.h"
#include "vbnucleo/canal/CredenciaisCanal.h"
#include "vbnucleo/registros/QHDadosEmissorECF.h"

class CCredenciaisTeste : public ICredenciaisCanal {
public:
    Emissao Emite(const std::string& empresa, const std::string& serie, uint32_t usuario,
                  const std::string&, bool, std::string* credencial) override {
        std::lock_guard<std::mutex> trava(m_trava);
        *credencial = std::string(64, static_cast<char>('a' + m_emitidas.size() % 6));
        m_emitidas[serie] = {empresa, usuario, *credencial};
        return Emissao::Emitida;
    }
    bool Confere(const std::string& credencial, const std::string& empresa,
                 const std::string& serie, uint32_t usuario, std::string* vinculo) override {
        std::lock_guard<std::mutex> trava(m_trava);
        auto achado = m_emitidas.find(serie);
        if (achado == m_emitidas.end() || achado->second.empresa != empresa ||
            achado->second.usuario != usuario || achado->second.credencial != credencial)
            return false;
        *vinculo = serie + '\n' + credencial;
        return true;
    }
    bool Viva(const std::string& vinculo) override {
        std::lock_guard<std::mutex> trava(m_trava);
        const std::string serie = vinculo.substr(0, vinculo.find('\n'));
        auto achado = m_emitidas.find(serie);
        return achado != m_emitidas.end() && serie + '\n' + achado->second.credencial == vinculo;
    }

private:
    struct Emitida {
        std::string empresa;
        uint32_t usuario = 0;
        std::string credencial;
    };
    std::mutex m_trava;
    std::map<std::string, Emitida> m_emitidas;
};

// The company's printer of that number and serial, by either key.
inline void DefineImpressora(CDadosAcessoTeste& dados, uint32_t numero, const std::string& serie) {
    CQHDadosEmissorECF emissor;
    emissor.SetPonteiroECF(numero);
    emissor.SetNumeroSerial(serie);
    dados.DefineRegistro(numero, emissor);
    dados.DefineRegistroCodigo(serie, emissor);
}
