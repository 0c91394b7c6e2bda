#pragma once
// PIS or COFINS data of a product for a branch and a period. Element of
// CQHDadosProdutoServico's lists PIS and COFINS.

#include <cstddef>
#include <cstdint>

#include "plataforma/TiposWin.h"
#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/QHDadosReg.h"

#pragma pack(push, 1)
struct _REG_QH_PRODUTO_SERVICO_ALIQUOTA_PIS_COFINSPS {
    CY FatorIncidencia;
    CY AliquotaDiferenciada;
    CY Aliquota;
    uint32_t PonteiroFilial;
    uint32_t DataInicioVigencia;
    uint32_t DataFinalVigencia;  // yyyymmdd, 0 open-ended
    uint16_t CST;
    uint16_t CSTDiferenciada;
    uint8_t Reservado40[16];
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_PRODUTO_SERVICO_ALIQUOTA_PIS_COFINSPS, 56);
VB_OFFSET(_REG_QH_PRODUTO_SERVICO_ALIQUOTA_PIS_COFINSPS, FatorIncidencia, 0);
VB_OFFSET(_REG_QH_PRODUTO_SERVICO_ALIQUOTA_PIS_COFINSPS, AliquotaDiferenciada, 8);
VB_OFFSET(_REG_QH_PRODUTO_SERVICO_ALIQUOTA_PIS_COFINSPS, Aliquota, 16);
VB_OFFSET(_REG_QH_PRODUTO_SERVICO_ALIQUOTA_PIS_COFINSPS, PonteiroFilial, 24);
VB_OFFSET(_REG_QH_PRODUTO_SERVICO_ALIQUOTA_PIS_COFINSPS, DataInicioVigencia, 28);
VB_OFFSET(_REG_QH_PRODUTO_SERVICO_ALIQUOTA_PIS_COFINSPS, DataFinalVigencia, 32);
VB_OFFSET(_REG_QH_PRODUTO_SERVICO_ALIQUOTA_PIS_COFINSPS, CST, 36);
VB_OFFSET(_REG_QH_PRODUTO_SERVICO_ALIQUOTA_PIS_COFINSPS, CSTDiferenciada, 38);

class CQHDadosProdutoServicoPisCofins
    : public CQHDadosReg<_REG_QH_PRODUTO_SERVICO_ALIQUOTA_PIS_COFINSPS> {
public:
    ~CQHDadosProdutoServicoPisCofins() override;

    // True when the entry applies on the date (yyyymmdd): from its first day on,
    // up to its last day or open-ended when that is 0.
    bool EstaVigente(uint32_t data) const;

    VB_CAMPO(CY, FatorIncidencia);
    VB_CAMPO(CY, AliquotaDiferenciada);
    VB_CAMPO(CY, Aliquota);
    VB_CAMPO(uint32_t, PonteiroFilial);
    VB_CAMPO(uint32_t, DataInicioVigencia);
    VB_CAMPO(uint32_t, DataFinalVigencia);
    VB_CAMPO(uint16_t, CST);
    VB_CAMPO(uint16_t, CSTDiferenciada);
};
