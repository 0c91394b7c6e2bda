/*
 * Lays out a 48-byte packed struct that ties one document key to one coupon and wraps it in a
 * record class with generated accessors. It holds numbers only, with no text and no list, so
 * copying the struct copies the whole link.
 */
#pragma once
// The link from a pre-sale or DAV to the fiscal coupon or non-fiscal document
// that sold or printed it.

#include <cstddef>
#include <cstdint>

#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/QHDadosReg.h"

#pragma pack(push, 1)
struct _REG_QH_PVDAV_RELACAO_CUPOMPS {
    // This key is 64 bits wide, unlike the 32-bit coupon key below, so it must not pass through a
    // uint32_t.
    uint64_t ChaveCompostaPVDAV;
    uint32_t PonteiroCupom;
    uint32_t DataEmissaoCupom;
    uint32_t NumeroCOOCF;
    uint32_t NumeroCOOCNF;
    uint8_t FlagAlteracaoSituacao;
    uint8_t ValorAlteracaoSituacao;
    // Starts at 8 + 16 + 2 = 26; 22 bytes more give 48.
    uint8_t Reservado26[22];
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_PVDAV_RELACAO_CUPOMPS, 48);
VB_OFFSET(_REG_QH_PVDAV_RELACAO_CUPOMPS, ChaveCompostaPVDAV, 0);
VB_OFFSET(_REG_QH_PVDAV_RELACAO_CUPOMPS, PonteiroCupom, 8);
VB_OFFSET(_REG_QH_PVDAV_RELACAO_CUPOMPS, DataEmissaoCupom, 12);
VB_OFFSET(_REG_QH_PVDAV_RELACAO_CUPOMPS, NumeroCOOCF, 16);
VB_OFFSET(_REG_QH_PVDAV_RELACAO_CUPOMPS, NumeroCOOCNF, 20);
VB_OFFSET(_REG_QH_PVDAV_RELACAO_CUPOMPS, FlagAlteracaoSituacao, 24);
VB_OFFSET(_REG_QH_PVDAV_RELACAO_CUPOMPS, ValorAlteracaoSituacao, 25);

class CQHDadosPVDAVRelacaoCupom : public CQHDadosReg<_REG_QH_PVDAV_RELACAO_CUPOMPS> {
public:
    ~CQHDadosPVDAVRelacaoCupom() override;

    VB_CAMPO(uint64_t, ChaveCompostaPVDAV);
    VB_CAMPO(uint32_t, PonteiroCupom);
    VB_CAMPO(uint32_t, DataEmissaoCupom);
    VB_CAMPO(uint32_t, NumeroCOOCF);
    VB_CAMPO(uint32_t, NumeroCOOCNF);
    VB_CAMPO(uint8_t, FlagAlteracaoSituacao);
    VB_CAMPO(uint8_t, ValorAlteracaoSituacao);
};
