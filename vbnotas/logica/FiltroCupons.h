#pragma once
// FiltroCupons: the invoice program's filter of the issued-coupon list, its
// profile (section "Filtro" of the program's profile) and the search filter
// it becomes. The pending-integration bits live for the run only.

#include <cstdint>
#include <string>

#include "vbnucleo/registros/QHFiltrosCupom.h"

struct FiltroCupons {
    uint32_t DataEmissaoInicial = 0;  // yyyymmdd; 0 open
    uint32_t DataEmissaoFinal = 0;
    uint32_t NumeroCOOInicial = 0;
    uint32_t NumeroCOOFinal = 0;
    uint32_t PonteiroEmissorECF = 0;
    uint32_t PonteiroCliente = 0;
    uint32_t PonteiroVendedor = 0;
    uint32_t PonteiroFilial = 0;
    uint8_t IntegracoesPendentes = 0;  // bit 0 stock, bit 1 finance
    uint8_t ManterFiltro = 0;

    // Any of the eight stored values or a pending bit set: the status bar's
    // filter indicator is on.
    bool Ativo() const;
    bool operator==(const FiltroCupons&) const = default;
};

// Origins the list shows: till, pre-sale, DAV, DAV-OS, standalone invoice,
// manual note (not the RVM screen nor the coupon screen).
inline constexpr uint8_t kOrigensListaNotas = 0x77;

// The profile of the program (the application title) holding "Filtro".
class PerfilFiltroCupons {
public:
    explicit PerfilFiltroCupons(std::string titulo) : m_titulo(std::move(titulo)) {}
    // The eight values (missing: 0); ManterFiltro 1 when any is not 0; the
    // pending bits clear. "cMFA" is not read.
    FiltroCupons Le() const;
    // The eight values (0 each unless ManterFiltro), then "cMFA".
    void Grava(const FiltroCupons& filtro) const;

private:
    std::string Chave() const;
    std::string m_titulo;
};

// The search filter: the filter's values, the movement range only when
// either end is given, the list's origin mask and the pending bits.
_REG_QH_FILTRO_CUPOMPS MontaFiltroBusca(const FiltroCupons& filtro, uint32_t movimentoInicial,
                                        uint32_t movimentoFinal);
