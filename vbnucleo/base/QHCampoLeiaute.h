#pragma once
// One field of a fixed-width record layout. A layout is a T_Lista of these in
// the order of the fields in the line; the fiscal files, the card-payment
// fields and the file generators' line sorting use it.

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
struct REG_QH_CAMPO_LEIAUTE {
    // The record's number in its layout family x 100 + the field's number
    // (1-based): 201 and 202 are the first two fields of record 2.
    uint16_t NumeroCampo;
    uint16_t Tamanho;     // width in characters
    uint8_t Decrescente;  // non-zero: sorts this field in descending order
    uint8_t Reservado;    // zero
};
#pragma pack(pop)
static_assert(sizeof(REG_QH_CAMPO_LEIAUTE) == 6, "REG_QH_CAMPO_LEIAUTE size");
static_assert(offsetof(REG_QH_CAMPO_LEIAUTE, NumeroCampo) == 0);
static_assert(offsetof(REG_QH_CAMPO_LEIAUTE, Tamanho) == 2);
static_assert(offsetof(REG_QH_CAMPO_LEIAUTE, Decrescente) == 4);
static_assert(offsetof(REG_QH_CAMPO_LEIAUTE, Reservado) == 5);
