/*
 * Lays out the issued-coupons filter as an 80-byte packed record and gives its fields typed
 * accessors. The code here only stores the conditions; it neither applies them nor checks that a
 * first value comes before its last. The struct, the offset lines and the accessor list must
 * change together.
 */
#pragma once
// Filter of the issued-coupons and payments-by-coupon reports.
// A zero record number or date is left for the report to read as no limit.

#include <cstddef>
#include <cstdint>

#include "plataforma/TiposWin.h"
#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/QHDadosReg.h"

#pragma pack(push, 1)
// Twelve 4-byte numbers take bytes 0 to 47 and two one-byte flags take 48 and 49. The order
// differs from that of other report filters: the branch is at 20 here but at 12 in the
// card-transactions filter, so the raw bytes of one cannot be read as the other.
struct _REG_QH_FILTRO_REL_CUPONS_EMITIDOSPS {
    uint32_t DataMovimentacaoInicial;
    uint32_t DataMovimentacaoFinal;
    uint32_t NumeroCOOInicial;
    uint32_t NumeroCOOFinal;
    uint32_t PonteiroEmissorECF;
    uint32_t PonteiroFilial;
    uint32_t PonteiroVendedor;
    uint32_t PonteiroCliente;
    uint32_t PonteiroProduto;
    uint32_t PonteiroServico;
    uint32_t PonteiroTabPrecoProduto;
    uint32_t PonteiroTabPrecoServico;
    uint8_t ApresentarCuponsCancelados;
    uint8_t ApresentarItensCancelados;
    // Starts at byte 50 and brings the record to 50 + 30 = 80. A new field must be taken out of
    // this reserve to keep the offsets before it and the total size.
    uint8_t Reservado50[30];
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_FILTRO_REL_CUPONS_EMITIDOSPS, 80);
VB_OFFSET(_REG_QH_FILTRO_REL_CUPONS_EMITIDOSPS, DataMovimentacaoInicial, 0);
VB_OFFSET(_REG_QH_FILTRO_REL_CUPONS_EMITIDOSPS, DataMovimentacaoFinal, 4);
VB_OFFSET(_REG_QH_FILTRO_REL_CUPONS_EMITIDOSPS, NumeroCOOInicial, 8);
VB_OFFSET(_REG_QH_FILTRO_REL_CUPONS_EMITIDOSPS, NumeroCOOFinal, 12);
VB_OFFSET(_REG_QH_FILTRO_REL_CUPONS_EMITIDOSPS, PonteiroEmissorECF, 16);
VB_OFFSET(_REG_QH_FILTRO_REL_CUPONS_EMITIDOSPS, PonteiroFilial, 20);
VB_OFFSET(_REG_QH_FILTRO_REL_CUPONS_EMITIDOSPS, PonteiroVendedor, 24);
VB_OFFSET(_REG_QH_FILTRO_REL_CUPONS_EMITIDOSPS, PonteiroCliente, 28);
VB_OFFSET(_REG_QH_FILTRO_REL_CUPONS_EMITIDOSPS, PonteiroProduto, 32);
VB_OFFSET(_REG_QH_FILTRO_REL_CUPONS_EMITIDOSPS, PonteiroServico, 36);
VB_OFFSET(_REG_QH_FILTRO_REL_CUPONS_EMITIDOSPS, PonteiroTabPrecoProduto, 40);
VB_OFFSET(_REG_QH_FILTRO_REL_CUPONS_EMITIDOSPS, PonteiroTabPrecoServico, 44);
VB_OFFSET(_REG_QH_FILTRO_REL_CUPONS_EMITIDOSPS, ApresentarCuponsCancelados, 48);
VB_OFFSET(_REG_QH_FILTRO_REL_CUPONS_EMITIDOSPS, ApresentarItensCancelados, 49);

class CQHDadosFiltroRelCuponsEmitidos : public CQHDadosReg<_REG_QH_FILTRO_REL_CUPONS_EMITIDOSPS> {
public:
    // Only declared here; the body is in the .cpp file, which must be linked with code that
    // creates this filter.
    ~CQHDadosFiltroRelCuponsEmitidos() override;

    VB_CAMPO(uint32_t, DataMovimentacaoInicial);
    VB_CAMPO(uint32_t, DataMovimentacaoFinal);
    VB_CAMPO(uint32_t, NumeroCOOInicial);
    VB_CAMPO(uint32_t, NumeroCOOFinal);
    VB_CAMPO(uint32_t, PonteiroEmissorECF);
    VB_CAMPO(uint32_t, PonteiroFilial);
    VB_CAMPO(uint32_t, PonteiroVendedor);
    VB_CAMPO(uint32_t, PonteiroCliente);
    VB_CAMPO(uint32_t, PonteiroProduto);
    VB_CAMPO(uint32_t, PonteiroServico);
    VB_CAMPO(uint32_t, PonteiroTabPrecoProduto);
    VB_CAMPO(uint32_t, PonteiroTabPrecoServico);
    VB_CAMPO(uint8_t, ApresentarCuponsCancelados);
    VB_CAMPO(uint8_t, ApresentarItensCancelados);
};
