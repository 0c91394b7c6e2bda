/*
 * Builds the list texts: the situation text comes from joining the pieces of the set bits and
 * trimming the outer hyphens, the number text from std::to_string.
 */
#include "davcomum/logica/RotinasDAV.h"

std::string FormataSituacaoPVDAV(uint8_t situacao, uint8_t tipo) {
    if (situacao == 1) return "Pendente";
    const struct {
        uint8_t bit;
        const char* texto;
    } pecas[] = {{2, "IMP-"},   {4, "PDF-"},   {8, "CF-"},    {16, nullptr},
                 {32, "SUBS-"}, {64, "REDZ-"}, {128, "MESC-"}};
    std::string texto;
    for (const auto& p : pecas) {
        if ((situacao & p.bit) == 0) continue;
        texto += p.texto ? p.texto : (tipo == 1 ? "CANC-" : "REC-");
    }
    const auto inicio = texto.find_first_not_of('-');
    if (inicio == std::string::npos) return std::string();
    // Situation 22 of kind 1 gathers "IMP-PDF-CANC-" and returns "IMP-PDF-CANC".
    return texto.substr(inicio, texto.find_last_not_of('-') - inicio + 1);
}

std::string FormataLong(int32_t valor) { return std::to_string(valor); }
