#include "vboficina/telas/VbOficinaPanelProduto.h"

#include <wx/sizer.h>

#include "vboficina/telas/PainelOficina.h"
#include "vbtelas/cadastros/QHEditMarcaModelo.h"
#include "vbtelas/kit/ApresentadorWx.h"
#include "vbtelas/kit/QHEdit.h"
#include "vbtelas/kit/QHEditProdutoServico.h"

CVbOficinaPanelProduto::CVbOficinaPanelProduto(wxWindow* pagina) : CQHZVFCPanelDialog(pagina, 106) {
    wxFlexGridSizer* g = GradePainel(this);
    LinhaPainel(this, g, "Produto:", new CQHEditProdutoServico(this, 1097));
    LinhaPainel(this, g, "Marca:", new CQHEditMarcaModelo(this, 1098))->SetTipoMarcaModelo(1);
    LinhaPainel(this, g, "Modelo:", new CQHEditMarcaModelo(this, 1100))->SetTipoMarcaModelo(2);
    m_serie = LinhaPainel(this, g, "Número de Série:", new CQHEdit(this, 1099));
    m_serie->SetMaxLength(50);
}

void CVbOficinaPanelProduto::SetFocoCampo(uint16_t campo) {
    if (campo == 25) m_serie->SetFocus();
}

void CVbOficinaPanelProduto::Mostra(const PainelOS& painel) {
    m_serie->ChangeValue(TextoParaWx(painel.numeroSerie));
}

void CVbOficinaPanelProduto::Coleta(PainelOS* painel) const {
    painel->numeroSerie = TextoDeWx(m_serie->GetValue());
}
