/*
 * Lays out the product panel's four rows and exchanges them with a PainelOS: the product's
 * position, the make and model through m_marcaModelo, and the serial number as text.
 */
#include "vboficina/telas/VbOficinaPanelProduto.h"

#include <wx/sizer.h>

#include "vbtelas/kit/ApresentadorWx.h"
#include "vbtelas/kit/QHEdit.h"
#include "vbtelas/kit/QHEditProdutoServico.h"

CVbOficinaPanelProduto::CVbOficinaPanelProduto(wxWindow* pagina) : CQHZVFCPanelDialog(pagina, 106) {
    wxFlexGridSizer* g = GradePainel(this);
    m_produto = LinhaPainel(this, g, "Produto:", new CQHEditProdutoServico(this, 1097));
    m_marcaModelo.CriaMarca(this, g, 1098);
    m_marcaModelo.CriaModelo(this, g, 1100);
    // The ids do not follow the row order: the serial number's 1099 lies between the make's 1098
    // and the model's 1100.
    m_serie = LinhaPainel(this, g, "Número de Série:", new CQHEdit(this, 1099));
    m_serie->SetMaxLength(50);
}

void CVbOficinaPanelProduto::SetFocoCampo(uint16_t campo) {
    // Field 25 is the serial number, as in the equipment panel.
    if (campo == 25) m_serie->SetFocus();
}

void CVbOficinaPanelProduto::Mostra(const PainelOS& painel) {
    m_produto->SetPosicao(painel.produto);
    m_marcaModelo.Mostra(painel);
    m_serie->ChangeValue(TextoParaWx(painel.numeroSerie));
}

void CVbOficinaPanelProduto::Coleta(PainelOS* painel) const {
    painel->produto = m_produto->GetPosicao(nullptr);
    m_marcaModelo.Coleta(painel);
    painel->numeroSerie = TextoDeWx(m_serie->GetValue());
}
