#pragma once
// The text shown when the ERP refuses to generate an invoice from a coupon,
// and the list of integration errors that the integration server returns after
// a hand-over, with its release.

#include <cstdint>
#include <string>

#include "vbnucleo/registros/Leiaute.h"

#pragma pack(push, 1)
// One integration error: the ERP's entry fields copied, and its own text.
struct _REG_QH_INTEGRACAO_ERROPS {
    uint32_t Campo0;        // first 32-bit field of the ERP's entry
    uint32_t Campo4;        // second 32-bit field of the ERP's entry
    uint32_t TamanhoTexto;  // text length + 1; 0 without a text
    uint8_t Byte12;         // byte 12 of the ERP's entry
    uint8_t Reservado13;
    uint8_t Byte13;  // byte 13 of the ERP's entry
    uint8_t Reservado15[17];
    char* Texto;  // zero-terminated, new[]; null when TamanhoTexto is 0
};

// The errors of one hand-over: a count and a new[] array, both freed by
// LiberaListaIntegracaoErro.
struct _REG_QH_LISTA_INTEGRACAO_ERROPS {
    uint32_t Quantidade;
    _REG_QH_INTEGRACAO_ERROPS* Lista;
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_INTEGRACAO_ERROPS, 40);
VB_OFFSET(_REG_QH_INTEGRACAO_ERROPS, TamanhoTexto, 8);
VB_OFFSET(_REG_QH_INTEGRACAO_ERROPS, Byte12, 12);
VB_OFFSET(_REG_QH_INTEGRACAO_ERROPS, Byte13, 14);
VB_OFFSET(_REG_QH_INTEGRACAO_ERROPS, Texto, 32);
VB_TAMANHO(_REG_QH_LISTA_INTEGRACAO_ERROPS, 12);

class CQHInterpretaErroIntegracao {
public:
    // "Não foi possível gerar a nota fiscal." with hr, its low 16 bits and the
    // description of that code.
    static std::string GetDescricaoErroFT(long hr);
};

// Frees each element's text and the array and leaves the list {0, null}; a
// second call finds nothing to free.
void LiberaListaIntegracaoErro(_REG_QH_LISTA_INTEGRACAO_ERROPS* lista);
