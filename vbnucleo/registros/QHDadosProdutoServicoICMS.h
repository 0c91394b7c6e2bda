/*
 * Describes one ICMS entry as a 72-byte packed record and exposes its fields through a class built
 * on CQHDadosReg. Rates, keys and codes sit side by side in the same entry, so a product needs
 * several entries when its data differs by state or branch.
 */
#pragma once
// ICMS data of a product for a state and a branch. Element of
// CQHDadosProdutoServico's list ICMS.

#include <cstddef>
#include <cstdint>
#include <string>

#include "plataforma/TiposWin.h"
#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/QHDadosReg.h"

#pragma pack(push, 1)
struct _REG_QH_PRODUTO_SERVICO_ALIQUOTA_ICMSPS {
    // CY is a fixed-point integer in ten-thousandths, so a rate of 18 percent is held as 180000.
    CY AliquotaICMS;
    CY AliquotaICMSST;
    CY PercentualReducaoBC;
    uint32_t PonteiroFilial;
    uint32_t PonteiroVelmoEstado;
    char SiglaUF[4];  // empty for every state
    char CodigoSituacaoTributaria[4];
    char CodigoCSOSN[4];
    // Held as a single byte with no terminating zero, so it is declared with VB_CAMPO and takes a
    // character such as 'T', unlike the text codes above.
    uint8_t SituacaoTributaria;  // one letter the printer receives
    uint8_t PonteiroVelmoSituacaoTributaria;
    uint8_t PonteiroVelmoCSOSN;
    // The three single bytes before it end at 47, and 47 + 25 gives the 72-byte total.
    uint8_t Reservado47[25];
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_PRODUTO_SERVICO_ALIQUOTA_ICMSPS, 72);
VB_OFFSET(_REG_QH_PRODUTO_SERVICO_ALIQUOTA_ICMSPS, AliquotaICMS, 0);
VB_OFFSET(_REG_QH_PRODUTO_SERVICO_ALIQUOTA_ICMSPS, AliquotaICMSST, 8);
VB_OFFSET(_REG_QH_PRODUTO_SERVICO_ALIQUOTA_ICMSPS, PercentualReducaoBC, 16);
VB_OFFSET(_REG_QH_PRODUTO_SERVICO_ALIQUOTA_ICMSPS, PonteiroFilial, 24);
VB_OFFSET(_REG_QH_PRODUTO_SERVICO_ALIQUOTA_ICMSPS, PonteiroVelmoEstado, 28);
VB_OFFSET(_REG_QH_PRODUTO_SERVICO_ALIQUOTA_ICMSPS, SiglaUF, 32);
VB_OFFSET(_REG_QH_PRODUTO_SERVICO_ALIQUOTA_ICMSPS, CodigoSituacaoTributaria, 36);
VB_OFFSET(_REG_QH_PRODUTO_SERVICO_ALIQUOTA_ICMSPS, CodigoCSOSN, 40);
VB_OFFSET(_REG_QH_PRODUTO_SERVICO_ALIQUOTA_ICMSPS, SituacaoTributaria, 44);
VB_OFFSET(_REG_QH_PRODUTO_SERVICO_ALIQUOTA_ICMSPS, PonteiroVelmoSituacaoTributaria, 45);
VB_OFFSET(_REG_QH_PRODUTO_SERVICO_ALIQUOTA_ICMSPS, PonteiroVelmoCSOSN, 46);

class CQHDadosProdutoServicoICMS : public CQHDadosReg<_REG_QH_PRODUTO_SERVICO_ALIQUOTA_ICMSPS> {
public:
    ~CQHDadosProdutoServicoICMS() override;

    VB_CAMPO(CY, AliquotaICMS);
    VB_CAMPO(CY, AliquotaICMSST);
    VB_CAMPO(CY, PercentualReducaoBC);
    VB_CAMPO(uint32_t, PonteiroFilial);
    VB_CAMPO(uint32_t, PonteiroVelmoEstado);
    VB_CAMPO_TEXTO(SiglaUF);
    VB_CAMPO_TEXTO(CodigoSituacaoTributaria);
    VB_CAMPO_TEXTO(CodigoCSOSN);
    VB_CAMPO(uint8_t, SituacaoTributaria);
    VB_CAMPO(uint8_t, PonteiroVelmoSituacaoTributaria);
    VB_CAMPO(uint8_t, PonteiroVelmoCSOSN);
};
