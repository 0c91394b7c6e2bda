#include "vboficina/telas/VbOficinaPanelEquipamento.h"

#include <wx/sizer.h>

#include "vboficina/telas/PainelOficina.h"
#include "vbtelas/cadastros/QHEditEquipamento.h"
#include "vbtelas/cadastros/QHEditMarcaModelo.h"
#include "vbtelas/kit/ApresentadorWx.h"
#include "vbtelas/kit/QHEdit.h"

CVbOficinaPanelEquipamento::CVbOficinaPanelEquipamento(wxWindow* pagina)
    : CQHZVFCPanelDialog(pagina, 105) {
    wxFlexGridSizer* g = GradePainel(this);
    m_equipamento = LinhaPainel(this, g, "Equipamento:", new CQHEditEquipamento(this, 1090));
    m_marca = LinhaPainel(this, g, "Marca:", new CQHEditMarcaModelo(this, 1091));
    m_marca->SetTipoMarcaModelo(1);
    m_modelo = LinhaPainel(this, g, "Modelo:", new CQHEditMarcaModelo(this, 1092));
    m_modelo->SetTipoMarcaModelo(2);
    m_serie = LinhaPainel(this, g, "Número de Série:", new CQHEdit(this, 1093));
    m_serie->SetMaxLength(50);
}

void CVbOficinaPanelEquipamento::SetFocoCampo(uint16_t campo) {
    if (campo == 25) m_serie->SetFocus();
}

void CVbOficinaPanelEquipamento::Mostra(const PainelOS& painel) {
    m_equipamento->SetPosicao(painel.equipamento);
    m_marca->SetPosicao(painel.marca);
    m_modelo->SetPosicao(painel.modelo);
    m_serie->ChangeValue(TextoParaWx(painel.numeroSerie));
}

void CVbOficinaPanelEquipamento::Coleta(PainelOS* painel) const {
    painel->equipamento = m_equipamento->GetPosicao(nullptr);
    painel->marca = m_marca->GetPosicao(nullptr);
    painel->modelo = m_modelo->GetPosicao(nullptr);
    painel->numeroSerie = TextoDeWx(m_serie->GetValue());
}
