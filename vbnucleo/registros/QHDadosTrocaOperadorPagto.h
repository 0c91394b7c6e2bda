#pragma once
// The amount of one payment form in an operator change. Element of
// CQHDadosTrocaOperador's list FormaPagto.

#include <cstddef>
#include <cstdint>

#include "plataforma/TiposWin.h"
#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/QHDadosReg.h"

#pragma pack(push, 1)
struct _REG_QH_TROCA_OPERADOR_PAGTOPS {
    CY Valor;
    uint32_t PonteiroFormaPagto;
    uint8_t Reservado12[20];
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_TROCA_OPERADOR_PAGTOPS, 32);
VB_OFFSET(_REG_QH_TROCA_OPERADOR_PAGTOPS, Valor, 0);
VB_OFFSET(_REG_QH_TROCA_OPERADOR_PAGTOPS, PonteiroFormaPagto, 8);

class CQHDadosTrocaOperadorPagto : public CQHDadosReg<_REG_QH_TROCA_OPERADOR_PAGTOPS> {
public:
    ~CQHDadosTrocaOperadorPagto() override;

    VB_CAMPO(CY, Valor);
    VB_CAMPO(uint32_t, PonteiroFormaPagto);
};
