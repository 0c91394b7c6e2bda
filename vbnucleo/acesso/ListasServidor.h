#pragma once
// Result lists that cross the server interface: a count and an array of
// interface structs, and the pointer lists of numbers and keys. In this port
// the server objects and the wire decoder allocate every array (and every
// array or text nested in an element) with array new, as CopiarPara does;
// the receiver frees it with the release routines of LiberaListas.h.

#include <cstdint>

#include "vbnucleo/registros/Leiaute.h"

#pragma pack(push, 1)
// A list of records: count, then the first of count structs (null when 0).
template <class E>
struct REG_QH_LISTA {
    uint32_t Quantidade;
    E* Lista;
};

// A list of numbers or keys: count, three unused words, then the array.
template <class E>
struct REG_QH_LISTA_PONTEIROS {
    uint32_t Quantidade;
    uint32_t Reservado4[3];
    E* Lista;
};

// Where a coupon (or a cash movement, a cheque) is stored: its day and its
// record position; 0 in either field addresses nothing.
struct _REG_QH_POSICAO_CUPOMPS {
    uint32_t DataPosicao;
    uint32_t Posicao;
    uint8_t Reservado8[16];
};
#pragma pack(pop)
VB_TAMANHO(REG_QH_LISTA<int>, 12);
VB_TAMANHO(REG_QH_LISTA_PONTEIROS<int>, 24);
VB_OFFSET(REG_QH_LISTA_PONTEIROS<int>, Lista, 16);
VB_TAMANHO(_REG_QH_POSICAO_CUPOMPS, 24);
VB_OFFSET(_REG_QH_POSICAO_CUPOMPS, Posicao, 4);

using _REG_QH_PONTEIROSPS = REG_QH_LISTA_PONTEIROS<uint32_t>;
using _REG_QH_LISTA_CHAVE_COMPOSTAPS = REG_QH_LISTA_PONTEIROS<uint64_t>;
using _REG_QH_LISTA_BYTESPS = REG_QH_LISTA_PONTEIROS<uint8_t>;
using _REG_QH_LISTA_NUMEROS_SEQUENCIAIS = REG_QH_LISTA_PONTEIROS<int64_t>;
using _REG_QH_LISTA_POSICAO_CUPOMPS = REG_QH_LISTA<_REG_QH_POSICAO_CUPOMPS>;
