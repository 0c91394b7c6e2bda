#pragma once
// ISS rate of a service for a municipality. Element of CQHDadosProdutoServico's
// list ISS.

#include <cstddef>
#include <cstdint>

#include "plataforma/TiposWin.h"
#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/QHDadosReg.h"

#pragma pack(push, 1)
struct _REG_QH_PRODUTO_SERVICO_ALIQUOTA_ISSPS {
    CY AliquotaISS;
    uint32_t PonteiroVelmoMunicipio;  // 0 every municipality without an entry of its own
    uint8_t Reservado12[20];
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_PRODUTO_SERVICO_ALIQUOTA_ISSPS, 32);
VB_OFFSET(_REG_QH_PRODUTO_SERVICO_ALIQUOTA_ISSPS, AliquotaISS, 0);
VB_OFFSET(_REG_QH_PRODUTO_SERVICO_ALIQUOTA_ISSPS, PonteiroVelmoMunicipio, 8);

class CQHDadosProdutoServicoISS : public CQHDadosReg<_REG_QH_PRODUTO_SERVICO_ALIQUOTA_ISSPS> {
public:
    ~CQHDadosProdutoServicoISS() override;

    VB_CAMPO(CY, AliquotaISS);
    VB_CAMPO(uint32_t, PonteiroVelmoMunicipio);
};
