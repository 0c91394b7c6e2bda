#pragma once
// CQHRelatorioTotalizadoresAliquotas ("TAQ"): for each movement day and ECF,
// the total sold per tax rate and tax situation, summed from the items of
// the issued coupons (cancelled items left out), in the order of the
// report's maps.

#include <cstdint>
#include <memory>

#include "vbnucleo/fiscais/MapaAgrupamento.h"
#include "vbnucleo/fiscais/QHRelatorioBase.h"
#include "vbnucleo/registros/QHDadosEmissorECF.h"
#include "vbnucleo/registros/QHDadosFilial.h"
#include "vbnucleo/registros/QHDadosRelTotalizadoresAliquotas.h"

class CQHRelatorioTotalizadoresAliquotas : public CQHRelatorioBase {
public:
    // Group key: movement date and ECF.
    struct KEY_PERIODO_POSICAO {
        uint32_t Data = 0;
        uint32_t PonteiroECF = 0;
        uint16_t Terceiro = 0;
        bool operator==(const KEY_PERIODO_POSICAO& o) const {
            return Data == o.Data && PonteiroECF == o.PonteiroECF && Terceiro == o.Terceiro;
        }
    };
    // Rate key: the rate and the tax situation.
    struct KEY_ALIQUOTA {
        int64_t Aliquota = 0;
        uint8_t Situacao = 0;
        bool operator==(const KEY_ALIQUOTA& o) const {
            return Aliquota == o.Aliquota && Situacao == o.Situacao;
        }
    };
    static uint32_t HashPeriodo(const KEY_PERIODO_POSICAO& chave);
    static uint32_t HashAliquota(const KEY_ALIQUOTA& chave);
    static constexpr uint32_t kBaldes = 17;

    struct REG_CABECALHO {
        uint32_t PonteiroEmissorECF = 0;
        uint32_t DataMovimentacao = 0;
        MapaAgrupamento<KEY_ALIQUOTA, int64_t> Totais{kBaldes, HashAliquota};
    };

    std::string GetCodigoRelatorio() override { return "TAQ"; }

protected:
    long BuscaDados() override;
    bool EhCampoSubordinado(uint16_t codigo) override { return codigo > 200; }
    long AdicionaCampo(uint16_t codigo, int32_t linha) override;
    long AdicionaCampoSubordinado(uint16_t codigo, int32_t linha) override;
    uint16_t TipoCampo(uint16_t codigo) override;

private:
    CQHDadosEmissorECF m_emissorECF;
    CQHDadosFilial m_filial;
    uint32_t m_data = 0;
    CQHDadosRelTotalizadoresAliquotas m_totalizador;
    bool m_lerEmissorECF = false;
    bool m_lerFilial = false;
    bool m_lerData = false;
    bool m_lerTotalizadores = false;
};
