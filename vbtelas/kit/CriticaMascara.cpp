/*
 * Collects the digits of a text and compares the 13th and 14th (CNPJ) or the 10th and 11th (CPF)
 * with check digits worked out, modulo 11, from the digits before them. CgcOk and CpfOk turn down
 * null and short texts before FCheckDigitoCGC or FCheckDigitoCPF indexes the digits; digits past
 * the expected length are ignored.
 */
#include "vbtelas/kit/CriticaMascara.h"

#include <string>

#include "vbnucleo/base/QHFuncoesTexto.h"

namespace {

// The expected digit of a weighted sum: 0 for a remainder of 0 or 1.
int DigitoEsperado(const char* digitos, int quantos, int pesoInicial, const int* pesos) {
    // For the first CPF digit of 111444777 the weights run from 10 to 2: sum 162, remainder 8,
    // digit 3.
    int soma = 0;
    for (int i = 0; i < quantos; ++i) {
        const int peso = pesos ? pesos[i] : pesoInicial - i;
        soma += (digitos[i] - '0') * peso;
    }
    const int r = soma % 11;
    return r < 2 ? 0 : 11 - r;
}

constexpr int kPesosCgc1[] = {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
constexpr int kPesosCgc2[] = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};

}  // namespace

bool CCriticaCGC::FCheckDigitoCGC(const char* digitos, int qual) {
    if (qual == 1) return DigitoEsperado(digitos, 12, 0, kPesosCgc1) == digitos[12] - '0';
    return DigitoEsperado(digitos, 13, 0, kPesosCgc2) == digitos[13] - '0';
}

bool CCriticaCGC::CgcOk(const char* texto) {
    if (!texto) return false;
    const std::string d = SomenteDigitosTexto(texto);
    if (d.size() < 14) return false;
    return FCheckDigitoCGC(d.c_str(), 1) && FCheckDigitoCGC(d.c_str(), 2);
}

bool CCriticaCPF::FCheckDigitoCPF(const char* digitos, int qual) {
    if (qual == 1) return DigitoEsperado(digitos, 9, 10, nullptr) == digitos[9] - '0';
    return DigitoEsperado(digitos, 10, 11, nullptr) == digitos[10] - '0';
}

bool CCriticaCPF::CpfOk(const char* texto) {
    if (!texto) return false;
    const std::string d = SomenteDigitosTexto(texto);
    if (d.size() < 11) return false;
    return FCheckDigitoCPF(d.c_str(), 1) && FCheckDigitoCPF(d.c_str(), 2);
}
