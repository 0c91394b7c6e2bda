/*
 * Packs and unpacks the 64-bit record keys of a period file, with no state kept between calls. The
 * private mask and shift functions hold the bit layout that both packing and reading go through.
 * Reading the position or the period starts from the kind in the low four bits, since it decides
 * where one ends and the other begins. The text and coupon conversions build their keys through
 * CreateChaveComposta and so share its results for empty fields and invalid kinds.
 */
#include "vbnucleo/arquivos/QHChaveComposta.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string_view>

namespace {

constexpr uint32_t kModuloCupom = 514;
constexpr size_t kTamanhoPosicaoCupom = 24;

// A plain unsigned decimal number: digits only, at least one, within 64 bits.
// Signs, blanks, separators and locale forms are refused.
std::optional<uint64_t> LeNumero(std::string_view texto) {
    if (texto.empty()) return std::nullopt;
    uint64_t valor = 0;
    for (char c : texto) {
        if (c < '0' || c > '9') return std::nullopt;
        // Either step can pass 64 bits: for 18446744073709551616 the last multiplication still
        // gives 18446744073709551610, and adding 6 overflows.
        if (__builtin_mul_overflow(valor, uint64_t{10}, &valor) ||
            __builtin_add_overflow(valor, static_cast<uint64_t>(c - '0'), &valor)) {
            return std::nullopt;
        }
    }
    return valor;
}

}  // namespace

uint64_t CQHChaveComposta::MascaraTipo() { return 0xF; }

uint64_t CQHChaveComposta::MascaraModulo() { return uint64_t{0x3FF} << DeslocamentoModulo(); }

uint64_t CQHChaveComposta::MascaraPosicao(ETipoChave tipo) {
    switch (tipo) {
        case TipoChaveDiaria:
            return ((uint64_t{1} << 24) - 1) << DeslocamentoPosicao();
        case TipoChaveMensal:
            return ((uint64_t{1} << 30) - 1) << DeslocamentoPosicao();
        default:
            return 0;
    }
}

uint64_t CQHChaveComposta::MascaraPeriodo(ETipoChave tipo) {
    const int s = DeslocamentoPeriodo(tipo);
    // Leaves the period 26 bits in a daily key and 20 in a monthly one. Shift 0 stands for an
    // invalid kind, whose mask would otherwise cover the whole key.
    return s == 0 ? 0 : ~uint64_t{0} << s;
}

int CQHChaveComposta::DeslocamentoModulo() { return 4; }

int CQHChaveComposta::DeslocamentoPosicao() { return 14; }

// Each shift is the position's shift plus its width, 14 + 24 = 38 and 14 + 30 = 44, so it must
// change together with MascaraPosicao.
int CQHChaveComposta::DeslocamentoPeriodo(ETipoChave tipo) {
    switch (tipo) {
        case TipoChaveDiaria:
            return 38;
        case TipoChaveMensal:
            return 44;
        default:
            return 0;
    }
}

uint64_t CQHChaveComposta::CreateChaveComposta(ETipoChave tipo, uint16_t modulo, uint64_t periodo,
                                               uint64_t posicao) {
    // Tested before the kind is used, so an invalid kind with both fields 0 gives 0 and not the
    // all-ones key.
    if (periodo == 0 && posicao == 0) return 0;
    // The kind widens with its sign: an invalid kind sets every bit.
    const auto bitsTipo = static_cast<uint64_t>(static_cast<int64_t>(static_cast<int32_t>(tipo)));
    // Daily, 514, 20150710, 123 gives 0x2020 | 0x1EC000 | 0x4CDE6D8000000000 = 0x4CDE6D80001EE020.
    return bitsTipo | static_cast<uint64_t>(modulo) << DeslocamentoModulo() |
           posicao << DeslocamentoPosicao() | periodo << DeslocamentoPeriodo(tipo);
}

ETipoChave CQHChaveComposta::GetTipo(uint64_t chave) {
    switch (chave & MascaraTipo()) {
        case 0:
            return TipoChaveDiaria;
        case 1:
            return TipoChaveMensal;
        default:
            return TipoChaveInvalida;
    }
}

// Independent of the kind, so the all-ones key still reads as module 1023.
uint16_t CQHChaveComposta::GetModulo(uint64_t chave) {
    return static_cast<uint16_t>((chave & MascaraModulo()) >> DeslocamentoModulo());
}

uint64_t CQHChaveComposta::GetPosicao(uint64_t chave) {
    return (chave & MascaraPosicao(GetTipo(chave))) >> DeslocamentoPosicao();
}

uint64_t CQHChaveComposta::GetPeriodo(uint64_t chave) {
    const ETipoChave tipo = GetTipo(chave);
    const uint64_t mascara = MascaraPeriodo(tipo);
    return mascara == 0 ? 0 : (chave & mascara) >> DeslocamentoPeriodo(tipo);
}

void CQHChaveComposta::GetChaveComposta(uint64_t chave, ETipoChave& tipo, uint16_t& modulo,
                                        uint64_t& periodo, uint64_t& posicao) {
    tipo = GetTipo(chave);
    modulo = GetModulo(chave);
    periodo = GetPeriodo(chave);
    posicao = GetPosicao(chave);
}

bool CQHChaveComposta::EhValida(uint64_t chave) {
    const ETipoChave tipo = GetTipo(chave);
    return chave != 0 && tipo != TipoChaveInvalida && GetPeriodo(chave) != 0 &&
           GetPosicao(chave) != 0;
}

// Not the opposite of EhValida: a daily key with period 20150710 and position 0 is neither valid
// nor zero.
bool CQHChaveComposta::EhZero(uint64_t chave) {
    return chave == 0 || (GetPeriodo(chave) == 0 && GetPosicao(chave) == 0);
}

int CQHChaveComposta::ComparaChaveComposta(uint64_t a, uint64_t b) {
    // The shift drops kind and module and leaves the period above the position, so one integer
    // comparison orders both. The two kinds place the period at different bits, so this order
    // holds between keys of one kind.
    const uint64_t ordemA = a >> DeslocamentoPosicao();
    const uint64_t ordemB = b >> DeslocamentoPosicao();
    return ordemA < ordemB ? -1 : (ordemA > ordemB ? 1 : 0);
}

std::string CQHChaveComposta::ChaveCompostaToString(uint64_t chave) {
    const char* formato = nullptr;
    switch (GetTipo(chave)) {
        case TipoChaveDiaria:
            formato = "%08" PRIu64 "-%06" PRIu64;
            break;
        case TipoChaveMensal:
            formato = "%06" PRIu64 "-%06" PRIu64;
            break;
        default:
            return {};
    }
    char texto[48];
    // The widths are minimums: position 16777215 prints all its 8 digits. The longest text, a
    // monthly key with 7 and 10 digits, still fits the buffer.
    std::snprintf(texto, sizeof texto, formato, GetPeriodo(chave), GetPosicao(chave));
    return texto;
}

uint64_t CQHChaveComposta::ChaveCompostaFromString(const char* texto, uint16_t modulo) {
    const std::string_view todo = texto ? texto : "";
    std::string_view periodo;
    // Without a "-" the whole text is the position and the period stays empty, which leaves the
    // kind invalid: "20150710" gives the all-ones key, while "" gives 0.
    std::string_view posicao = todo;
    if (const size_t traco = todo.find('-'); traco != std::string_view::npos) {
        periodo = todo.substr(0, traco);
        posicao = todo.substr(traco + 1);
    }
    ETipoChave tipo = TipoChaveInvalida;
    if (periodo.size() == 8) tipo = TipoChaveDiaria;
    if (periodo.size() == 6) tipo = TipoChaveMensal;
    return CreateChaveComposta(tipo, modulo, LeNumero(periodo).value_or(0),
                               LeNumero(posicao).value_or(0));
}

void CQHChaveComposta::GetListaChaveCompostaFromCupomFiscal(uint32_t quantidade,
                                                            const _REG_QH_POSICAO_CUPOMPS* posicoes,
                                                            uint64_t* chaves) {
    // The element type is only declared, so elements are reached by byte offset: element 1 has its
    // day at byte 24 and its position at 28. memcpy keeps the reads free of alignment needs. The
    // caller provides room for quantidade keys.
    const auto* bytes = reinterpret_cast<const unsigned char*>(posicoes);
    for (uint32_t i = 0; i < quantidade; ++i) {
        uint32_t dia = 0;
        uint32_t posicao = 0;
        std::memcpy(&dia, bytes + i * kTamanhoPosicaoCupom, sizeof dia);
        std::memcpy(&posicao, bytes + i * kTamanhoPosicaoCupom + 4, sizeof posicao);
        chaves[i] = CreateChaveComposta(TipoChaveDiaria, kModuloCupom, dia, posicao);
    }
}
