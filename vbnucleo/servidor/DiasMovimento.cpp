#include "vbnucleo/servidor/DiasMovimento.h"

#include <algorithm>

#include "plataforma/SistemaArquivos.h"

namespace dias_movimento {

namespace {

// A range of more days than this is listed from the folder instead of
// testing the file of every calendar day (a search without dates spans
// thousands of years of days).
constexpr uint32_t kDiasSemListagem = 62;

// True when the range holds more than limite calendar days.
bool MaisDiasQue(uint32_t inicio, uint32_t fim, uint32_t limite) {
    uint32_t n = 0;
    for (uint32_t dia = inicio; dia <= fim; dia = ProximoDia(dia)) {
        if (++n > limite) return true;
    }
    return false;
}

}  // namespace

std::vector<uint32_t> DiasComArquivo(const std::string& prefixo, uint32_t inicio, uint32_t fim) {
    std::vector<uint32_t> dias;
    if (inicio > fim) return dias;
    if (fim <= kUltimoDia && !MaisDiasQue(inicio, fim, kDiasSemListagem)) {
        for (uint32_t dia = inicio; dia <= fim; dia = ProximoDia(dia)) {
            if (DiaValido(dia)) dias.push_back(dia);
        }
        return dias;
    }
    const size_t barra = prefixo.find_last_of('/');
    const std::string pasta = barra == std::string::npos ? "." : prefixo.substr(0, barra);
    const std::string nome = barra == std::string::npos ? prefixo : prefixo.substr(barra + 1);
    std::vector<std::string> nomes;
    if (!sistemaarquivos::ListaPasta(pasta, &nomes)) return dias;
    for (const std::string& n : nomes) {
        if (n.size() != nome.size() + 12 || n.compare(0, nome.size(), nome) != 0 ||
            n.compare(nome.size() + 8, 4, ".DAT") != 0) {
            continue;
        }
        uint32_t dia = 0;
        bool digitos = true;
        for (size_t i = nome.size(); i < nome.size() + 8; ++i) {
            digitos = digitos && n[i] >= '0' && n[i] <= '9';
            dia = dia * 10 + static_cast<uint32_t>(n[i] - '0');
        }
        // Only a calendar day is one a walk by days would have looked for.
        if (digitos && dia >= inicio && dia <= fim && DiaValido(dia)) dias.push_back(dia);
    }
    std::sort(dias.begin(), dias.end());
    return dias;
}

}  // namespace dias_movimento
