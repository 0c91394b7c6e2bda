#pragma once
// Ties a coupon, summary map, pre-sale or DAV to its hand-over to the ERP.

#include <cstddef>
#include <cstdint>
#include <string>

#include "plataforma/TiposWin.h"
#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/QHDadosReg.h"

#pragma pack(push, 1)
struct _REG_QH_INTEGRACAO_VELMOPS {
    uint64_t ChaveCompostaECF;  // composite key of the document
    uint32_t DataIntegracao;
    uint32_t HoraIntegracao;
    uint32_t PosicaoVelmo;
    uint16_t MesAnoVelmo;
    uint8_t OperacaoVelmo;          // '7' coupon, '9' stand-alone invoice coupon, '8' summary map
    uint8_t OperacaoIntegracaoECF;  // 1 invoice from coupon, 2 summary map, 3 coupon
    uint8_t Reservado24[24];
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_INTEGRACAO_VELMOPS, 48);
VB_OFFSET(_REG_QH_INTEGRACAO_VELMOPS, ChaveCompostaECF, 0);
VB_OFFSET(_REG_QH_INTEGRACAO_VELMOPS, DataIntegracao, 8);
VB_OFFSET(_REG_QH_INTEGRACAO_VELMOPS, HoraIntegracao, 12);
VB_OFFSET(_REG_QH_INTEGRACAO_VELMOPS, PosicaoVelmo, 16);
VB_OFFSET(_REG_QH_INTEGRACAO_VELMOPS, MesAnoVelmo, 20);
VB_OFFSET(_REG_QH_INTEGRACAO_VELMOPS, OperacaoVelmo, 22);
VB_OFFSET(_REG_QH_INTEGRACAO_VELMOPS, OperacaoIntegracaoECF, 23);

class CQHDadosIntegracaoVelmo : public CQHDadosReg<_REG_QH_INTEGRACAO_VELMOPS> {
public:
    ~CQHDadosIntegracaoVelmo() override;

    VB_CAMPO(uint64_t, ChaveCompostaECF);
    VB_CAMPO(uint32_t, DataIntegracao);
    VB_CAMPO(uint32_t, HoraIntegracao);
    VB_CAMPO(uint32_t, PosicaoVelmo);
    VB_CAMPO(uint16_t, MesAnoVelmo);
    VB_CAMPO(uint8_t, OperacaoVelmo);
    VB_CAMPO(uint8_t, OperacaoIntegracaoECF);
};
