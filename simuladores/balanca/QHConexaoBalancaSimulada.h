#pragma once
// The scale library's connection: keeps the scale's serial settings in the
// section "Balanca" of the PAF settings file and reads each weighing from a
// text file named there, so a till can weigh without a scale attached.

#include <string>

#include "plataforma/QHConexaoBalanca.h"

class CQHConexaoBalancaSimulada : public CQHConexaoBalanca {
public:
    CQHConexaoBalancaSimulada() = default;
    ~CQHConexaoBalancaSimulada() override;

    const char* GetNomeBalanca(uint32_t modelo) const override;
    bool InstanciaBalanca() override;
    bool LiberaBalanca() override;
    bool FazLeitura(REG_VBPESAGEM_LEITURA* leitura) override;
    bool GetConfiguracoes(REG_VBPESAGEM_CONFIGURACOES* configuracoes) override;
    bool SetConfiguracoes(const REG_VBPESAGEM_CONFIGURACOES* configuracoes) override;
    uint32_t GetCodigoUltimoErro() const override { return ultimoErro_; }

    // Where the settings and the reading live, for the control and tests:
    // the PAF settings file in the installation folder, and the reading file
    // ("ArquivoLeitura" of section "Balanca", default "Balanca.txt" beside it).
    static std::string ArquivoConfiguracao();
    static std::string ArquivoLeitura();

private:
    bool Falha(uint32_t codigo);

    bool aberta_ = false;
    uint32_t modelo_ = eModeloNenhum;
    uint32_t ultimoErro_ = 0;
};
