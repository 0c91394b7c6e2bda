#pragma once
// CQHGeradorRelGerDAVsEmitidos: the management report of the DAVs the
// issued-DAVs dialog loaded for a period: one two-line entry per DAV, in the
// list's order. Reads nothing.

#include <cstdint>
#include <string>
#include <vector>

#include "vbnucleo/fiscais/QHGeradorRelGer.h"
#include "vbnucleo/registros/T_Lista.h"

class CQHDadosPVDAV;

class CQHGeradorRelGerDAVsEmitidos : public CQHGeradorRelGer {
public:
    // Empties the list and fills it; always true.
    bool GerarRelatorio(const T_Lista<CQHDadosPVDAV>& davs, uint32_t dataInicial,
                        uint32_t dataFinal, std::vector<std::string>& linhas);
    // Appends the entry of one DAV.
    static void AdicionarDAV(std::vector<std::string>& linhas, const CQHDadosPVDAV& dav);
};
