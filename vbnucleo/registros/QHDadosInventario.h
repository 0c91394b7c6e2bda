#pragma once
// One line of the inventory of a period (register H010 of the EFD file).

#include <cstddef>
#include <cstdint>
#include <string>

#include "plataforma/TiposWin.h"
#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/QHDadosReg.h"

#pragma pack(push, 1)
struct _REG_QH_INVENTARIOPS {
    CY Quantidade;
    uint32_t PonteiroProdutoServico;
    uint32_t PonteiroVelmoFornecedor;
    uint8_t IndicadorPropriedade;  // IND_PROP of H010: 0 own, 1 own held by others, 2 others' held
    uint8_t Reservado17[23];
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_INVENTARIOPS, 40);
VB_OFFSET(_REG_QH_INVENTARIOPS, Quantidade, 0);
VB_OFFSET(_REG_QH_INVENTARIOPS, PonteiroProdutoServico, 8);
VB_OFFSET(_REG_QH_INVENTARIOPS, PonteiroVelmoFornecedor, 12);
VB_OFFSET(_REG_QH_INVENTARIOPS, IndicadorPropriedade, 16);

class CQHDadosInventario : public CQHDadosReg<_REG_QH_INVENTARIOPS> {
public:
    ~CQHDadosInventario() override;

    VB_CAMPO(CY, Quantidade);
    VB_CAMPO(uint32_t, PonteiroProdutoServico);
    VB_CAMPO(uint32_t, PonteiroVelmoFornecedor);
    VB_CAMPO(uint8_t, IndicadorPropriedade);
};
