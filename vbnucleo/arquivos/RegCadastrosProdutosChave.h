#pragma once
// Disk records of the product keys ("QHPSCHAV.DAT": one per product and
// combination of grade items) and of the product codes ("QHPSCODI.DAT":
// code, reference, barcode and GTIN texts of a key). Byte-exact.

#include <cstddef>
#include <cstdint>

#include "vbnucleo/registros/Leiaute.h"

#pragma pack(push, 1)
struct REG_QH_PRODUTO_SERVICO_CHAVE {
    uint32_t PonteiroProdutoServico;  // header position in "QHPROSRV.DAT"
    uint32_t PonteiroVelmoProdutoServico;
    uint16_t PonteiroVelmoItemGrade1;
    uint16_t PonteiroVelmoItemGrade2;
    uint16_t PonteiroVelmoItemGrade3;
    uint8_t TipoProdutoServico;  // 'P' or 'S'
    uint8_t Excluido;
};

// Code types of REG_QH_PRODUTO_SERVICO_CODIGO::TipoCodigo.
inline constexpr uint8_t kTipoCodigoPadrao = 1;
inline constexpr uint8_t kTipoCodigoReferencia = 2;
inline constexpr uint8_t kTipoCodigoBarras = 4;
inline constexpr uint8_t kTipoCodigoGTIN = 8;

struct REG_QH_PRODUTO_SERVICO_CODIGO {
    uint32_t PonteiroProdutoServicoChave;
    char Codigo[18];
    uint8_t TipoCodigo;
    uint8_t Reservado23;
};
#pragma pack(pop)

VB_TAMANHO(REG_QH_PRODUTO_SERVICO_CHAVE, 16);
VB_OFFSET(REG_QH_PRODUTO_SERVICO_CHAVE, PonteiroVelmoItemGrade1, 8);
VB_OFFSET(REG_QH_PRODUTO_SERVICO_CHAVE, TipoProdutoServico, 14);
VB_OFFSET(REG_QH_PRODUTO_SERVICO_CHAVE, Excluido, 15);
VB_TAMANHO(REG_QH_PRODUTO_SERVICO_CODIGO, 24);
VB_OFFSET(REG_QH_PRODUTO_SERVICO_CODIGO, Codigo, 4);
VB_OFFSET(REG_QH_PRODUTO_SERVICO_CODIGO, TipoCodigo, 22);
