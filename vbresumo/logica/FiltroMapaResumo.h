#pragma once
// FiltroMapaResumo: the list filter of VbResumo's document (0 = not
// filtered), kept in the program's profile section "Filtro" for the next run
// only when ManterFiltro, and the filter dialog's boxes as it reads them.

#include <cstdint>
#include <string>

#include "vbnucleo/registros/QHDadosFiltroRelMapaResumo.h"

class PerfilPrograma;

struct FiltroMapaResumo {
    // Bits of IntegracaoPendente: fiscal books, accounting still to do.
    static constexpr uint32_t kFiscal = 2;
    static constexpr uint32_t kContabil = 4;

    uint32_t PonteiroFilial = 0;
    uint32_t PonteiroECF = 0;
    uint32_t DataInicial = 0;
    uint32_t DataFinal = 0;
    uint32_t DataTreeViewInicial = 0;
    uint32_t DataTreeViewFinal = 0;
    uint32_t IntegracaoPendente = 0;
    bool ManterFiltro = false;

    // The status bar's filter light: any of the five kept values set.
    bool Ativo() const;
    // The five keys "ulPonteiroFilial", "ulPonteiroECF", "ulDataInicial",
    // "ulDataFinal", "ulIntegracaoPendente"; ManterFiltro = any not 0.
    void Le(const PerfilPrograma& perfil);
    // The same keys, each 0 unless ManterFiltro.
    void Grava(const PerfilPrograma& perfil) const;
    // The search of the list: zero keys, the document's values.
    _REG_QH_FILTRO_MAPA_RESUMOPS Busca() const;
};

// What the filter dialog's controls hold (dates yyyymmdd, 0 empty). The
// hidden "Estoque" and "Financeiro" boxes take no part.
struct CamposFiltroMapaResumo {
    uint32_t dataInicial = 0;
    uint32_t dataFinal = 0;
    uint32_t filial = 0;
    uint32_t ecf = 0;
    bool fiscal = false;
    bool contabil = false;
    bool estoque = false;
    bool financeiro = false;
    bool manter = false;

    static CamposFiltroMapaResumo De(const FiltroMapaResumo& filtro);
    // OK: the filter's kept values from the fields (tree period untouched).
    void Para(FiltroMapaResumo& filtro) const;
};
