/*
 * Loads the list filter at construction and saves it under the same program title; searches build
 * their filter from it on each request.
 */
#include "vboficina/telas/VbOficinaDoc.h"

#include "plataforma/TiposWin.h"
#include "vboficina/telas/DlgFiltro.h"

CVbOficinaDoc::CVbOficinaDoc()
    : CDocumentoPVDAV(kProgramaOficina), m_filtroOS(LeFiltroDAVOS(kProgramaOficina.titulo)) {}

void CVbOficinaDoc::GravaFiltro() { GravaFiltroDAVOS(Programa().titulo, m_filtroOS); }

_REG_QH_FILTRO_PVDAVPS CVbOficinaDoc::FiltroBusca() const { return m_filtroOS.MontaFiltroPVDAV(); }

bool CVbOficinaDoc::EditaFiltro() {
    // The dialog gets the address of m_filtroOS itself, not a copy.
    oficina::CDlgFiltro dialogo(&m_filtroOS, GetConexoes());
    return dialogo.DoModal() == IDOK;
}
