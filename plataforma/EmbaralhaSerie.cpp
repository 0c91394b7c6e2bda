/*
 * Shifts each visible ASCII byte by the key around a ring of 94 characters and leaves other bytes
 * alone. The text overloads go through the single-character ones, so both levels give the same
 * result.
 */
#include "plataforma/EmbaralhaSerie.h"

#include "plataforma/Registro.h"

namespace {

constexpr unsigned kPrimeiro = 0x21;  // '!'
constexpr unsigned kUltimo = 0x7E;    // '~'
constexpr unsigned kFaixa = kUltimo - kPrimeiro + 1;

bool Rotaciona(unsigned char b) { return b >= kPrimeiro && b <= kUltimo; }

}  // namespace

uint32_t EmbaralhaSerie::Chave() {
    return Registro::LeNumero(Colmeia::Maquina, kChaveRegistro, kNomeValor).value_or(kChavePadrao);
}

char EmbaralhaSerie::Embaralha(char c, uint32_t chave) {
    auto b = static_cast<unsigned char>(c);
    if (!Rotaciona(b)) return c;
    unsigned deslocamento = chave % kFaixa;
    // With key 47, 'B' (0x42) sits at offset 33; 33 + 47 = 80 gives 0x71, 'q'.
    return static_cast<char>(kPrimeiro + (b - kPrimeiro + deslocamento) % kFaixa);
}

char EmbaralhaSerie::Desembaralha(char c, uint32_t chave) {
    auto b = static_cast<unsigned char>(c);
    if (!Rotaciona(b)) return c;
    unsigned deslocamento = chave % kFaixa;
    // kFaixa is added first so the unsigned value cannot wrap below zero: 'q' gives 80 + 94 - 47 =
    // 127, and 127 % 94 = 33 is 'B' again.
    return static_cast<char>(kPrimeiro + (b - kPrimeiro + kFaixa - deslocamento) % kFaixa);
}

std::string EmbaralhaSerie::Embaralha(std::string_view texto, uint32_t chave) {
    std::string r(texto);
    for (char& c : r) c = Embaralha(c, chave);
    return r;
}

std::string EmbaralhaSerie::Desembaralha(std::string_view texto, uint32_t chave) {
    std::string r(texto);
    for (char& c : r) c = Desembaralha(c, chave);
    return r;
}
