#pragma once
// Structs of the hand-over of coupons to the ERP: the request (which coupons,
// stock and/or finance), the error list that comes back, and the status
// elements that the integration server writes back. Arrays and texts are
// array new; the receiver of an error list frees it with
// LiberaListaIntegracaoErro.

#include <cstddef>
#include <cstdint>

#include "vbnucleo/registros/Leiaute.h"

#pragma pack(push, 1)
struct _REG_QH_INTEGRACAO_CUPOM_FISCALPS {
    uint32_t Quantidade;
    uint8_t IntegrarEstoque;
    uint8_t IntegrarFinanceiro;
    uint8_t Reservado6[18];
    uint64_t* ChavesCompostas;  // Quantidade coupon keys
};

// One error of a hand-over, as the ERP reported it.
struct _REG_QH_INTEGRACAO_ERROPS {
    uint32_t Campo0;
    uint32_t Campo4;
    uint32_t TamanhoMensagem;  // with the terminating zero; 0 = no text
    uint8_t Byte12;
    uint8_t Reservado13;
    uint8_t Byte14;
    uint8_t Reservado15[17];
    char* Mensagem;
};

struct _REG_QH_LISTA_INTEGRACAO_ERROPS {
    uint32_t Quantidade;
    _REG_QH_INTEGRACAO_ERROPS* Lista;
};

struct _REG_QH_CUPOM_FISCAL_STATUS_INTEGRACAOPS {
    uint64_t ChaveCompostaCupomFiscal;
    uint64_t ChaveCompostaIntegracao;
    uint32_t Reservado16;
    uint8_t AlteraIntegradoFinanceiro;
    uint8_t AlteraIntegradoEstoque;
    uint8_t IntegradoFinanceiro;
    uint8_t IntegradoEstoque;
    uint8_t Reservado24[20];
};
#pragma pack(pop)

VB_TAMANHO(_REG_QH_INTEGRACAO_CUPOM_FISCALPS, 32);  // 28 in the 32-bit form
VB_OFFSET(_REG_QH_INTEGRACAO_CUPOM_FISCALPS, ChavesCompostas, 24);
VB_TAMANHO(_REG_QH_INTEGRACAO_ERROPS, 40);  // 36 in the 32-bit form
VB_OFFSET(_REG_QH_INTEGRACAO_ERROPS, TamanhoMensagem, 8);
VB_OFFSET(_REG_QH_INTEGRACAO_ERROPS, Byte14, 14);
VB_OFFSET(_REG_QH_INTEGRACAO_ERROPS, Mensagem, 32);
VB_TAMANHO(_REG_QH_CUPOM_FISCAL_STATUS_INTEGRACAOPS, 44);
VB_OFFSET(_REG_QH_CUPOM_FISCAL_STATUS_INTEGRACAOPS, AlteraIntegradoFinanceiro, 20);
VB_OFFSET(_REG_QH_CUPOM_FISCAL_STATUS_INTEGRACAOPS, IntegradoEstoque, 23);

// Frees every text, then the array, and empties the list.
inline void LiberaListaIntegracaoErro(_REG_QH_LISTA_INTEGRACAO_ERROPS* lista) {
    if (lista == nullptr) return;
    if (lista->Lista != nullptr) {
        for (uint32_t i = 0; i < lista->Quantidade; ++i) delete[] lista->Lista[i].Mensagem;
        delete[] lista->Lista;
    }
    lista->Lista = nullptr;
    lista->Quantidade = 0;
}
