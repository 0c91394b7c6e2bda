#pragma once
// The 64-bit key of a record in a period file: kind (bits 0-3), owning module
// (bits 4-13), position in the file (from bit 14) and the file's period (the
// high bits). Static operations only; none fails or throws.

#include <cstdint>
#include <string>

// Coupon position as the coupon searches return it (24-byte elements); only
// its first two 32-bit fields, day and position, are read here.
struct _REG_QH_POSICAO_CUPOMPS;

enum ETipoChave : int32_t {
    TipoChaveInvalida = -1,
    TipoChaveDiaria = 0,  // period YYYYMMDD, 24-bit position
    TipoChaveMensal = 1,  // period YYYYMM, 30-bit position
};

class CQHChaveComposta {
public:
    CQHChaveComposta() = delete;

    // 0 when periodo and posicao are both 0. Fields are not masked: callers
    // keep each value within its width.
    static uint64_t CreateChaveComposta(ETipoChave tipo, uint16_t modulo, uint64_t periodo,
                                        uint64_t posicao);
    static ETipoChave GetTipo(uint64_t chave);
    static uint16_t GetModulo(uint64_t chave);
    // 0 for a key of an invalid kind.
    static uint64_t GetPosicao(uint64_t chave);
    static uint64_t GetPeriodo(uint64_t chave);
    static void GetChaveComposta(uint64_t chave, ETipoChave& tipo, uint16_t& modulo,
                                 uint64_t& periodo, uint64_t& posicao);

    // Non-zero, of kind 0 or 1, with period and position both non-zero.
    static bool EhValida(uint64_t chave);
    // 0, or period and position both 0 (so every key of an invalid kind).
    static bool EhZero(uint64_t chave);
    // By period, then position; kind and module take no part. Only the sign counts.
    static int ComparaChaveComposta(uint64_t a, uint64_t b);

    // "YYYYMMDD-nnnnnn" (kind 0) or "YYYYMM-nnnnnn" (kind 1); empty otherwise.
    static std::string ChaveCompostaToString(uint64_t chave);
    // The reverse: the period text's length (8 or 6) gives the kind; a part
    // that is not a plain decimal number counts as 0.
    static uint64_t ChaveCompostaFromString(const char* texto, uint16_t modulo);

    // Coupon keys (module 514, kind 0) of coupon positions; 0 for a position
    // whose day and position are both 0.
    static void GetListaChaveCompostaFromCupomFiscal(uint32_t quantidade,
                                                     const _REG_QH_POSICAO_CUPOMPS* posicoes,
                                                     uint64_t* chaves);

private:
    static uint64_t MascaraTipo();
    static uint64_t MascaraModulo();
    static uint64_t MascaraPosicao(ETipoChave tipo);
    static uint64_t MascaraPeriodo(ETipoChave tipo);
    static int DeslocamentoModulo();
    static int DeslocamentoPosicao();
    static int DeslocamentoPeriodo(ETipoChave tipo);
};
