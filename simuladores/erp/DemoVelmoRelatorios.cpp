/*
 * Fills the report generator's tables: one definition row for each report code and one row for
 * each field it offers. The field lists are written as inclusive ranges of codes and expanded by
 * Campos before anything is inserted.
 */
#include "simuladores/erp/DemoVelmoRelatorios.h"

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "simuladores/erp/BaseVelmo.h"

namespace velmo_erp {

namespace {

// Codes from a to b, both included.
void Faixa(std::vector<uint16_t>& campos, uint16_t a, uint16_t b) {
    for (uint16_t c = a; c <= b; ++c) campos.push_back(c);
}

// Expands the ranges in the order given and then drops the codes listed in sem, keeping the order
// of the rest. For MAP the ranges give 19 + 6 + 6 + 3 = 34 codes, and leaving out 111 makes 33.
std::vector<uint16_t> Campos(std::initializer_list<std::pair<uint16_t, uint16_t>> faixas,
                             std::initializer_list<uint16_t> sem = {}) {
    std::vector<uint16_t> campos;
    for (auto [a, b] : faixas) Faixa(campos, a, b);
    std::vector<uint16_t> filtrados;
    for (uint16_t c : campos) {
        bool fora = false;
        for (uint16_t s : sem) fora = fora || s == c;
        if (!fora) filtrados.push_back(c);
    }
    return filtrados;
}

}  // namespace

// Stops at the first insert that fails and returns false; rows inserted before it are not undone
// here.
bool PreencheRelatorios(sqlite3* db) {
    const std::vector<std::pair<const char*, std::vector<uint16_t>>> relatorios = {
        {"CFE", Campos({{101, 135}, {201, 229}})},
        {"COO", Campos({{101, 105}, {201, 202}, {208, 217}})},
        {"MAP", Campos({{101, 119}, {201, 206}, {211, 216}, {301, 303}}, {111})},
        {"TOT", Campos({{101, 107}, {201, 203}})},
        {"TAQ", Campos({{101, 107}, {201, 203}})},
        {"TVE", Campos({{101, 109}, {111, 112}, {201, 211}})},
        {"PGT", Campos({{101, 133}, {201, 206}, {301, 306}, {401, 404}, {501, 515}})},
        {"TEF", Campos({{101, 115}, {201, 203}, {301, 317}})},
        {"TRO", Campos({{101, 117}, {201, 202}})},
    };
    for (const auto& [codigo, campos] : relatorios) {
        Comando d(db,
                  "INSERT INTO relatorio_definicoes (codigo, linha_subordinada, "
                  "demonstrar_filtros) VALUES (?, 1, 0)");
        d.Liga(1, codigo);
        if (!d.Executa()) return false;
        // The position in the list becomes ordem, counted from 0, so moving a range in the table
        // above changes the order of the report's fields.
        for (size_t i = 0; i < campos.size(); ++i) {
            Comando c(db, "INSERT INTO relatorio_campos (codigo, ordem, campo) VALUES (?, ?, ?)");
            c.Liga(1, codigo)
                .Liga(2, static_cast<int64_t>(i))
                .Liga(3, static_cast<int64_t>(campos[i]));
            if (!c.Executa()) return false;
        }
    }
    return true;
}

}  // namespace velmo_erp
