/*
 * Lays out the equipment panel's four rows and exchanges them with a PainelOS. Mostra and Coleta
 * must cover the same fields, since the general tab collects the panel and shows it again when the
 * focus leaves the equipment look-up.
 */
#include "vboficina/telas/VbOficinaPanelEquipamento.h"

#include <wx/sizer.h>

#include "vboficina/telas/PainelOficina.h"
#include "vbtelas/cadastros/QHEditEquipamento.h"
#include "vbtelas/kit/ApresentadorWx.h"
#include "vbtelas/kit/QHEdit.h"

CVbOficinaPanelEquipamento::CVbOficinaPanelEquipamento(wxWindow* pagina)
    : CQHZVFCPanelDialog(pagina, 105) {
    wxFlexGridSizer* g = GradePainel(this);
    m_equipamento = LinhaPainel(this, g, "Equipamento:", new CQHEditEquipamento(this, 1090));
    m_marcaModelo.CriaMarca(this, g, 1091);
    m_marcaModelo.CriaModelo(this, g, 1092);
    m_serie = LinhaPainel(this, g, "Número de Série:", new CQHEdit(this, 1093));
    m_serie->SetMaxLength(50);
}

void CVbOficinaPanelEquipamento::SetFocoCampo(uint16_t campo) {
    // Field 25 is the serial number; other numbers are ignored.
    if (campo == 25) m_serie->SetFocus();
}

void CVbOficinaPanelEquipamento::Mostra(const PainelOS& painel) {
    m_equipamento->SetPosicao(painel.equipamento);
    m_marcaModelo.Mostra(painel);
    m_serie->ChangeValue(TextoParaWx(painel.numeroSerie));
}

void CVbOficinaPanelEquipamento::Coleta(PainelOS* painel) const {
    // Just the position is wanted here; the general tab passes a record instead when it needs the
    // make and model.
    painel->equipamento = m_equipamento->GetPosicao(nullptr);
    m_marcaModelo.Coleta(painel);
    painel->numeroSerie = TextoDeWx(m_serie->GetValue());
}
