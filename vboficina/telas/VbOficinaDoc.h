#pragma once
// CVbOficinaDoc: the service-order program's document, the shared one with
// its table, and its own list filter with the object criteria: kept in the
// profile, edited by the program's filter dialog and searched with.

#include "davcomum/telas/DocumentoPVDAV.h"
#include "vboficina/logica/FiltroDAVOS.h"

class CVbOficinaDoc : public CDocumentoPVDAV {
public:
    CVbOficinaDoc();

    REG_FILTRO_DAVOS& GetFiltroOS() { return m_filtroOS; }

    void GravaFiltro() override;
    _REG_QH_FILTRO_PVDAVPS FiltroBusca() const override;
    bool FiltroAtivo() const override { return m_filtroOS.FiltroAtivo(); }
    bool EditaFiltro() override;

private:
    REG_FILTRO_DAVOS m_filtroOS;
};
