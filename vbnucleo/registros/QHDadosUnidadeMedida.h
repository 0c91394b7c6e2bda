/*
 * Describes a unit of measure as a packed 80-byte struct with an accessor pair for each field that
 * is not reserved; copying and comparing are left to CQHDadosReg.
 */
#pragma once
// A unit of measure and the number of decimals of quantities in it.

#include <cstddef>
#include <cstdint>
#include <string>

#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/QHDadosReg.h"

#pragma pack(push, 1)
struct _REG_QH_UNIDADE_MEDIDAPS {
    uint32_t PonteiroUnidadeMedida;
    char Codigo[12];
    // An uneven 42 bytes from offset 16 put CasasDecimais at 58, with no padding because of the
    // packing.
    char Descricao[42];
    uint8_t CasasDecimais;
    uint8_t TipoProdutoServico;  // 'P' product, 'S' service
    // 60 + 20 gives the stated 80.
    uint8_t Reservado60[20];
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_UNIDADE_MEDIDAPS, 80);
VB_OFFSET(_REG_QH_UNIDADE_MEDIDAPS, PonteiroUnidadeMedida, 0);
VB_OFFSET(_REG_QH_UNIDADE_MEDIDAPS, Codigo, 4);
VB_OFFSET(_REG_QH_UNIDADE_MEDIDAPS, Descricao, 16);
VB_OFFSET(_REG_QH_UNIDADE_MEDIDAPS, CasasDecimais, 58);
VB_OFFSET(_REG_QH_UNIDADE_MEDIDAPS, TipoProdutoServico, 59);

class CQHDadosUnidadeMedida : public CQHDadosReg<_REG_QH_UNIDADE_MEDIDAPS> {
public:
    ~CQHDadosUnidadeMedida() override;

    VB_CAMPO(uint32_t, PonteiroUnidadeMedida);
    VB_CAMPO_TEXTO(Codigo);
    VB_CAMPO_TEXTO(Descricao);
    VB_CAMPO(uint8_t, CasasDecimais);
    VB_CAMPO(uint8_t, TipoProdutoServico);
};
