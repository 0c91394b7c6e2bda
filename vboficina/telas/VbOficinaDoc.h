#pragma once
// CVbOficinaDoc: the service-order program's document, the shared one with
// its table, and the object criteria of its list filter.

#include "davcomum/telas/DocumentoPVDAV.h"
#include "vboficina/logica/FiltroDAVOS.h"

class CVbOficinaDoc : public CDocumentoPVDAV {
public:
    CVbOficinaDoc() : CDocumentoPVDAV(kProgramaOficina) {}

    REG_FILTRO_DAVOS& GetFiltroOS() { return m_filtroOS; }

private:
    REG_FILTRO_DAVOS m_filtroOS;
};
