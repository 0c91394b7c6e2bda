#pragma once
// The request and answer of the servers' generic function: a counted data
// block whose meaning the function number gives. An answer is array new,
// its block too; the receiver frees both (LiberaFuncaoGenerica).

#include <cstddef>
#include <cstdint>

#include "vbnucleo/registros/Leiaute.h"

#pragma pack(push, 1)
struct _REG_QH_FUNCAO_GENERICAPS {
    uint32_t Tamanho;  // bytes of Dados
    uint8_t Reservado4[20];
    uint8_t* Dados;
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_FUNCAO_GENERICAPS, 32);  // 28 in the 32-bit form
VB_OFFSET(_REG_QH_FUNCAO_GENERICAPS, Dados, 24);

// Frees an answer and its block; null is allowed.
inline void LiberaFuncaoGenerica(_REG_QH_FUNCAO_GENERICAPS* funcao) {
    if (funcao == nullptr) return;
    delete[] funcao->Dados;
    delete funcao;
}
