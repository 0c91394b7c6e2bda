#pragma once
// The filter of a pre-sale or DAV list: held by the document, kept in the
// user's profile (section "Filtro" under the program's title), and edited
// by the filter dialog through LogicaFiltroPVDAV.

#include <cstdint>
#include <string>

#include "vbnucleo/registros/QHFiltrosPVDAV.h"

struct FiltroPVDAV {
    uint64_t chaveInicial = 0;
    uint64_t chaveFinal = 0;
    uint32_t dataInicial = 0;  // yyyymmdd, 0 none
    uint32_t dataFinal = 0;
    uint32_t filial = 0;  // record positions, 0 any
    uint32_t vendedor = 0;
    uint32_t cliente = 0;
    uint8_t situacao = 0;  // a record must have one of these bits
    bool manter = false;   // "Manter filtro ativado"

    // Any value but the keep flag set: the status bar shows the indicator.
    bool Ativo() const;
    // The search of the list: these values, the situation as the set a
    // record must meet, and the document kind.
    _REG_QH_FILTRO_PVDAVPS ParaBusca(uint8_t tipo) const;

    bool operator==(const FiltroPVDAV&) const = default;
};

// Reads the profile of the program with that title (missing entries 0);
// the keep flag is set when any value is.
FiltroPVDAV LeFiltroPVDAV(const std::string& titulo);
// Writes every entry: its value with the keep flag, else 0.
bool GravaFiltroPVDAV(const std::string& titulo, const FiltroPVDAV& filtro);

// The filter dialog's rules. It edits a copy: the document's filter changes
// only when Confirma accepts (a refused OK followed by "Cancelar" leaves the
// document's filter as it was).
class LogicaFiltroPVDAV {
public:
    explicit LogicaFiltroPVDAV(FiltroPVDAV* documento);

    FiltroPVDAV& Edicao() { return m_edicao; }
    // "&Limpar": nothing but "Pendente".
    void Limpa();
    // OK: 148 (final date before the initial one, an empty final counting
    // 0), 149 (final key before the initial one, likewise), or 0 after the
    // copy was stored into the document's filter.
    int32_t Confirma();

private:
    FiltroPVDAV* m_documento;
    FiltroPVDAV m_edicao;
};
