#pragma once
// AcessoLeituraMFD: "Ler MFD"'s own printer access on the printer configured
// on this machine (the software printer's lock serialises it with a
// running till), sharing the document's data connection.

#include <cstdint>
#include <string>

#include "vbresumo/logica/RegrasFormMapaResumo.h"
#include "vbtelas/impressora/QHAcessoECF.h"

class AcessoLeituraMFD : public IAcessoLeituraMFD {
public:
    AcessoLeituraMFD(std::string empresa, uint32_t usuario, int32_t sessao,
                     CQHBufferDados* conexao);

    bool InicializaAcesso() override;
    bool AplicarConsistenciasUtilizacao() override {
        return m_ecf.AplicarConsistenciasUtilizacao(false);
    }
    unsigned long GetDataMovimentoUltimaReducaoZ() override {
        return m_ecf.GetDataMovimentoUltimaReducaoZ();
    }
    uint32_t GetPonteiroECF() override { return m_ecf.GetDadosEmissorECF()->GetPonteiroECF(); }
    bool CarregarDadosMapaResumo(CQHDadosMapaResumo* mapa) override {
        return m_ecf.CarregarDadosMapaResumo(mapa);
    }
    uint32_t GetAviso() override;

private:
    std::string m_empresa;
    uint32_t m_usuario;
    int32_t m_sessao;
    CQHBufferDados* m_conexao;
    CQHAcessoECF m_ecf;
};
