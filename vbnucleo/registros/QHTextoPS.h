#pragma once
// _REG_QH_TEXTOPS: a text handed across the data interface (a generated file
// name, for one): the buffer size (text length + 1) and a pointer to the
// zero-terminated text. The buffer is array new; the receiver frees it with
// delete[].

#include <cstddef>
#include <cstdint>

#include "vbnucleo/registros/Leiaute.h"

#pragma pack(push, 1)
struct _REG_QH_TEXTOPS {
    uint32_t Tamanho;
    uint8_t Reservado4[12];
    char* Texto;
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_TEXTOPS, 24);
VB_OFFSET(_REG_QH_TEXTOPS, Tamanho, 0);
VB_OFFSET(_REG_QH_TEXTOPS, Texto, 16);
