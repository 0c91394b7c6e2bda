#pragma once
// One instalment of a payment condition: the share of the total and the days to
// its due date. Element of CQHDadosCondicaoPagto's list Parcela.

#include <cstddef>
#include <cstdint>

#include "plataforma/TiposWin.h"
#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/QHDadosReg.h"

#pragma pack(push, 1)
struct _REG_QH_CONDICAO_PAGAMENTO_PARCELASPS {
    CY PercentualParcela;  // share of the total, in percent
    uint32_t QtdDias;      // days from the sale to the due date
    uint8_t Reservado12[20];
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_CONDICAO_PAGAMENTO_PARCELASPS, 32);
VB_OFFSET(_REG_QH_CONDICAO_PAGAMENTO_PARCELASPS, PercentualParcela, 0);
VB_OFFSET(_REG_QH_CONDICAO_PAGAMENTO_PARCELASPS, QtdDias, 8);

class CQHDadosCondicaoPagtoParcela : public CQHDadosReg<_REG_QH_CONDICAO_PAGAMENTO_PARCELASPS> {
public:
    ~CQHDadosCondicaoPagtoParcela() override;

    VB_CAMPO(CY, PercentualParcela);
    VB_CAMPO(uint32_t, QtdDias);
};
