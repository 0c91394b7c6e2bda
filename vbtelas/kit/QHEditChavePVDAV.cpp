/*
 * Joins the edit window to m_logica, which is built on the edit's own model; the window syncs
 * before reading it and applies after changing it.
 */
#include "vbtelas/kit/QHEditChavePVDAV.h"

CQHEditChavePVDAV::CQHEditChavePVDAV(wxWindow* pai, wxWindowID id, long estilo)
    : CQHEditChave(pai, id, estilo), m_logica(Chave(), *this) {}

CQHEditChavePVDAV::~CQHEditChavePVDAV() = default;

uint64_t CQHEditChavePVDAV::GetChave(CQHDadosPVDAV* documento) {
    Sincroniza();
    return m_logica.GetChave(documento);
}

void CQHEditChavePVDAV::SetChave(uint64_t chave) {
    m_logica.SetChave(chave);
    Aplica();
    SetStaticText();
}
