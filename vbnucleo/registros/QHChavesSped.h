#pragma once
// Keys of the tax-authority files' accumulators and lookup maps, with the
// hashes that decide the order in which their maps (17 buckets) hand the
// totals to the file: the analytic key (rate, CST, CFOP), the period key
// (date, position) and text keys.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "plataforma/TiposWin.h"
#include "vbnucleo/registros/Leiaute.h"

#pragma pack(push, 1)
struct _REG_QH_KEY_REGISTRO_ANALITICOPS {
    CURRENCY Aliquota;
    uint32_t CodigoSituacaoTributaria;
    char Codigo[22];
    uint8_t Reservado34[6];
};

struct _REG_QH_KEY_PERIODO_POSICAOPS {
    uint32_t Periodo;
    uint32_t Posicao;
    uint16_t Terceiro;
    uint8_t Reservado10[6];
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_KEY_REGISTRO_ANALITICOPS, 40);
VB_OFFSET(_REG_QH_KEY_REGISTRO_ANALITICOPS, Codigo, 12);
VB_TAMANHO(_REG_QH_KEY_PERIODO_POSICAOPS, 16);

// Equal CST and rate, and codes that agree over their 22 characters.
inline bool operator==(const _REG_QH_KEY_REGISTRO_ANALITICOPS& a,
                       const _REG_QH_KEY_REGISTRO_ANALITICOPS& b) {
    return a.CodigoSituacaoTributaria == b.CodigoSituacaoTributaria &&
           a.Aliquota.int64 == b.Aliquota.int64 &&
           std::strncmp(a.Codigo, b.Codigo, sizeof a.Codigo) == 0;
}

// Bits 0-7: the low byte of the code read as a number; 8-15: the low byte of
// the rate times ten; 16 and up: the CST.
inline uint32_t HashKey(const _REG_QH_KEY_REGISTRO_ANALITICOPS& chave) {
    char codigo[sizeof chave.Codigo + 1] = {};
    std::memcpy(codigo, chave.Codigo, sizeof chave.Codigo);
    const auto numero = static_cast<uint32_t>(std::atoi(codigo));
    const auto taxa = static_cast<uint32_t>(chave.Aliquota.int64 / 1000);
    return (numero & 0xFF) | ((taxa & 0xFF) << 8) | (chave.CodigoSituacaoTributaria << 16);
}

inline bool operator==(const _REG_QH_KEY_PERIODO_POSICAOPS& a,
                       const _REG_QH_KEY_PERIODO_POSICAOPS& b) {
    return a.Periodo == b.Periodo && a.Posicao == b.Posicao && a.Terceiro == b.Terceiro;
}

// The period shifted left by 12, or-ed with the low 12 bits of the position.
inline uint32_t HashKey(const _REG_QH_KEY_PERIODO_POSICAOPS& chave) {
    return (chave.Periodo << 12) | (chave.Posicao & 0xFFF);
}

// A text key (the natures' CFOP).
struct ChaveTextoSped {
    std::string texto;
    bool operator==(const ChaveTextoSped&) const = default;
};

// h = h * 33 + byte over the text, from 0.
inline uint32_t HashKey(const ChaveTextoSped& chave) {
    uint32_t h = 0;
    for (unsigned char c : chave.texto) h = (h << 5) + h + c;
    return h;
}
