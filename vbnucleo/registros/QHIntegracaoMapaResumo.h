#pragma once
// The hand-over of summary maps to the ERP (GeraIntegracaoMapaResumo) and
// the ERP's answers written back into the maps (AtualizaStatusIntegracao).
// Passed by value or as caller arrays; no record class.

#include <cstddef>
#include <cstdint>

#include "vbnucleo/registros/Leiaute.h"

#pragma pack(push, 1)
struct _REG_QH_INTEGRACAO_MAPA_RESUMOPS {
    uint32_t Quantidade;  // keys in ChavesCompostas; 0 selects by the fields below
    uint32_t DataInicial;
    uint32_t DataFinal;
    uint32_t PonteiroFilial;
    uint32_t PonteiroECF;
    uint8_t IntegrarContabil;
    uint8_t Reservado21[2];
    uint8_t IntegrarFiscal;
    uint8_t Reservado24[24];
    uint64_t* ChavesCompostas;
};

struct _REG_QH_MAPA_RESUMO_STATUS_INTEGRACAOPS {
    uint64_t ChaveCompostaMapaResumo;
    uint64_t ChaveCompostaIntegracao;
    uint8_t AlteraIntegradoFiscal;  // non-zero: store the value below
    uint8_t AlteraIntegradoContabil;
    uint8_t AlteraIntegradoFinanceiro;
    uint8_t AlteraIntegradoEstoque;
    uint8_t IntegradoFiscal;
    uint8_t IntegradoContabil;
    uint8_t IntegradoFinanceiro;
    uint8_t IntegradoEstoque;
    uint8_t Reservado24[24];
};
#pragma pack(pop)
VB_OFFSET(_REG_QH_INTEGRACAO_MAPA_RESUMOPS, IntegrarContabil, 20);
VB_OFFSET(_REG_QH_INTEGRACAO_MAPA_RESUMOPS, IntegrarFiscal, 23);
VB_OFFSET(_REG_QH_INTEGRACAO_MAPA_RESUMOPS, ChavesCompostas, 48);
VB_TAMANHO(_REG_QH_MAPA_RESUMO_STATUS_INTEGRACAOPS, 48);
VB_OFFSET(_REG_QH_MAPA_RESUMO_STATUS_INTEGRACAOPS, AlteraIntegradoFiscal, 16);
VB_OFFSET(_REG_QH_MAPA_RESUMO_STATUS_INTEGRACAOPS, IntegradoFiscal, 20);
