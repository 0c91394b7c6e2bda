#pragma once
// CEdicaoFiltroCupons: the filter dialog's work on the document's filter. The
// dialog edits a copy; only Confirma (OK) writes it back, so "Limpar" and
// Cancel leave the filter in force untouched.

#include <string>

#include "vbnotas/logica/FiltroCupons.h"

class CEdicaoFiltroCupons {
public:
    static constexpr int kDigitosCOO = 6;

    explicit CEdicaoFiltroCupons(FiltroCupons& filtro) : m_filtro(filtro), m_edicao(filtro) {}

    FiltroCupons& Edicao() { return m_edicao; }
    // "&Limpar": every value 0, the three boxes unchecked.
    void Limpa() { m_edicao = FiltroCupons(); }
    // OK: the filter takes the edited values; the pending bits only 0 and 1.
    void Confirma();

    // A COO typed in its field: at most six digits, nothing else.
    static bool AceitaCOO(const std::string& texto);

private:
    FiltroCupons& m_filtro;
    FiltroCupons m_edicao;
};
