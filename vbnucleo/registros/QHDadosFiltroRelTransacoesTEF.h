/*
 * Lays out the card-transactions filter as a 56-byte packed record with one accessor pair per
 * condition. It only carries the values; applying them is left to the code that reads the record.
 */
#pragma once
// Filter of the card-transactions report.
// A zero record number or date is left for the report to read as no limit.

#include <cstddef>
#include <cstdint>

#include "plataforma/TiposWin.h"
#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/QHDadosReg.h"

#pragma pack(push, 1)
// Seven 4-byte numbers fill bytes 0 to 27, so a field inserted among them would shift those after
// it.
struct _REG_QH_FILTRO_REL_TRANSACOES_TEFPS {
    uint32_t DataMovimentacaoInicial;
    uint32_t DataMovimentacaoFinal;
    uint32_t PonteiroEmissorECF;
    uint32_t PonteiroFilial;
    uint32_t PonteiroVendedor;
    uint32_t PonteiroCliente;
    uint32_t PonteiroFormaPagto;
    // Starts at 28 and completes 28 + 28 = 56 bytes; new fields belong here, with the reserve cut
    // by their size.
    uint8_t Reservado28[28];
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_FILTRO_REL_TRANSACOES_TEFPS, 56);
VB_OFFSET(_REG_QH_FILTRO_REL_TRANSACOES_TEFPS, DataMovimentacaoInicial, 0);
VB_OFFSET(_REG_QH_FILTRO_REL_TRANSACOES_TEFPS, DataMovimentacaoFinal, 4);
VB_OFFSET(_REG_QH_FILTRO_REL_TRANSACOES_TEFPS, PonteiroEmissorECF, 8);
VB_OFFSET(_REG_QH_FILTRO_REL_TRANSACOES_TEFPS, PonteiroFilial, 12);
VB_OFFSET(_REG_QH_FILTRO_REL_TRANSACOES_TEFPS, PonteiroVendedor, 16);
VB_OFFSET(_REG_QH_FILTRO_REL_TRANSACOES_TEFPS, PonteiroCliente, 20);
VB_OFFSET(_REG_QH_FILTRO_REL_TRANSACOES_TEFPS, PonteiroFormaPagto, 24);

class CQHDadosFiltroRelTransacoesTEF : public CQHDadosReg<_REG_QH_FILTRO_REL_TRANSACOES_TEFPS> {
public:
    ~CQHDadosFiltroRelTransacoesTEF() override;

    VB_CAMPO(uint32_t, DataMovimentacaoInicial);
    VB_CAMPO(uint32_t, DataMovimentacaoFinal);
    VB_CAMPO(uint32_t, PonteiroEmissorECF);
    VB_CAMPO(uint32_t, PonteiroFilial);
    VB_CAMPO(uint32_t, PonteiroVendedor);
    VB_CAMPO(uint32_t, PonteiroCliente);
    VB_CAMPO(uint32_t, PonteiroFormaPagto);
};
