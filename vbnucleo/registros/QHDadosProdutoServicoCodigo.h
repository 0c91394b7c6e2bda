/*
 * Lays out four text codes in an 88-byte packed record and wraps it in a class that derives from
 * CQHDadosReg and declares one text field per code.
 */
#pragma once
// The extra codes of a product gathered by kind (standard, reference, bar code,
// GTIN). Element of CQHDadosProdutoServico's list Codigo.

#include <cstddef>
#include <cstdint>
#include <string>

#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/QHDadosReg.h"

#pragma pack(push, 1)
// Packing leaves no padding, so the fields add up directly: 16 + 18 + 16 + 16 + 22 = 88 bytes.
struct _REG_QH_PRODUTO_SERVICO_CODIGOPS {
    char CodigoPadrao[16];
    char CodigoReferencia[18];
    char CodigoBarras[16];
    char CodigoGTIN[16];
    // Starts at byte 66; a new field taken from here must shrink this array by its own size.
    uint8_t Reservado66[22];
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_PRODUTO_SERVICO_CODIGOPS, 88);
VB_OFFSET(_REG_QH_PRODUTO_SERVICO_CODIGOPS, CodigoPadrao, 0);
VB_OFFSET(_REG_QH_PRODUTO_SERVICO_CODIGOPS, CodigoReferencia, 16);
VB_OFFSET(_REG_QH_PRODUTO_SERVICO_CODIGOPS, CodigoBarras, 34);
VB_OFFSET(_REG_QH_PRODUTO_SERVICO_CODIGOPS, CodigoGTIN, 50);

class CQHDadosProdutoServicoCodigo : public CQHDadosReg<_REG_QH_PRODUTO_SERVICO_CODIGOPS> {
public:
    ~CQHDadosProdutoServicoCodigo() override;

    VB_CAMPO_TEXTO(CodigoPadrao);
    VB_CAMPO_TEXTO(CodigoReferencia);
    VB_CAMPO_TEXTO(CodigoBarras);
    VB_CAMPO_TEXTO(CodigoGTIN);
};
