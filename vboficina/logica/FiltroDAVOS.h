#pragma once
// The filter of the service-order list: the pre-sale/DAV filter's criteria
// plus the object of the service. Held by the document, kept in the user's
// profile (section "Filtro" under the program's title) and edited by the
// filter dialog through LogicaFiltroDAVOS.

#include <cstdint>
#include <string>

#include "davcomum/logica/FiltroPVDAV.h"
#include "vbnucleo/registros/QHFiltrosPVDAV.h"

// Text limits of the object criteria.
inline constexpr std::size_t kMaxNumeroSerie = 52;
inline constexpr std::size_t kMaxPlaca = 8;
inline constexpr std::size_t kMaxRenavam = 10;

struct REG_FILTRO_DAVOS {
    // Keys, recording dates, branch, salesperson, client, situation set and
    // the keep flag ("Manter filtro ativado").
    FiltroPVDAV comum;
    uint32_t PonteiroProduto = 0;
    uint32_t PonteiroEquipamento = 0;
    uint32_t PonteiroMarca = 0;
    uint32_t PonteiroModelo = 0;
    uint16_t Ano = 0;
    uint8_t TipoItemConserto = 0;  // 1 product, 2 equipment, 4 automobile
    std::string NumeroSerie;       // at most 52 characters
    std::string Placa;             // at most 8
    std::string Renavam;           // at most 10

    // Any criterion set (the keep flag does not count).
    bool FiltroAtivo() const;
    // The search of the list: every criterion, the document kind set 4
    // (DAV-OS only) and the two generator fields 0.
    _REG_QH_FILTRO_PVDAVPS MontaFiltroPVDAV() const;
    // Cuts the three texts to their limits.
    void CortaTextos();

    bool operator==(const REG_FILTRO_DAVOS&) const = default;
};

// Reads the profile of the program with that title (missing entries 0 or
// empty, texts cut to their limits); the keep flag is set when any
// criterion is.
REG_FILTRO_DAVOS LeFiltroDAVOS(const std::string& titulo);
// Writes every entry: its value with the keep flag, else 0 or empty.
bool GravaFiltroDAVOS(const std::string& titulo, const REG_FILTRO_DAVOS& filtro);

// The filter dialog's rules. It edits a copy: the document's filter
// changes only when Confirma accepts, so "Cancelar" after a refused OK
// leaves it as it was.
class LogicaFiltroDAVOS {
public:
    explicit LogicaFiltroDAVOS(REG_FILTRO_DAVOS* documento);

    REG_FILTRO_DAVOS& Edicao() { return m_edicao; }
    // "&Limpar": every criterion and box empty.
    void Limpa() { m_edicao = REG_FILTRO_DAVOS(); }
    // OK: 148 (dates inverted), 149 (keys inverted), or 0 after the copy,
    // its texts cut, was stored into the document's filter.
    int32_t Confirma();

private:
    REG_FILTRO_DAVOS* m_documento;
    REG_FILTRO_DAVOS m_edicao;
};
