/*
 * Lays out the car's five rows and carries their values to and from a PainelOS, make and model by
 * way of m_marcaModelo. The constructor creates the controls, so the other methods use them
 * unchecked. Coleta writes just this panel's fields and leaves the others in the PainelOS as they
 * were.
 */
#include "vboficina/telas/VbOficinaPanelAutomovel.h"

#include <wx/sizer.h>

#include "vboficina/telas/PainelOficina.h"
#include "vbtelas/cadastros/QHEditMarcaModelo.h"
#include "vbtelas/kit/ApresentadorWx.h"
#include "vbtelas/kit/QHEdit.h"
#include "vbtelas/kit/QHEditValor.h"

CVbOficinaPanelAutomovel::CVbOficinaPanelAutomovel(wxWindow* pagina)
    : CQHZVFCPanelDialog(pagina, 107) {
    wxFlexGridSizer* g = GradePainel(this);
    m_placa = LinhaPainel(this, g, "Placa:", new CQHEdit(this, 1105));
    m_placa->SetMaxLength(8);
    m_ano = LinhaPainel(this, g, "Ano:", new CQHEditValor(this, 1104));
    // A year is a whole number without a thousands separator: 2015 must not show as 2.015.
    m_ano->SetDecimais(0);
    m_ano->SetAgrupaMilhar(false);
    m_marcaModelo.CriaMarca(this, g, 1106);
    m_marcaModelo.CriaModelo(this, g, 1108);
    m_renavam = LinhaPainel(this, g, "Renavam:", new CQHEdit(this, 1107));
    m_renavam->SetMaxLength(10);
}

void CVbOficinaPanelAutomovel::SetFocoCampo(uint16_t campo) {
    // A field number outside 20 to 24 leaves the focus where it is.
    switch (campo) {
        case 20:
            m_renavam->SetFocus();
            break;
        case 21:
            m_placa->SetFocus();
            break;
        case 22:
            m_ano->SetFocus();
            break;
        case 23:
            m_marcaModelo.Marca()->SetFocus();
            break;
        case 24:
            m_marcaModelo.Modelo()->SetFocus();
            break;
        default:
            break;
    }
}

void CVbOficinaPanelAutomovel::Mostra(const PainelOS& painel) {
    // ChangeValue, unlike SetValue, sends no text event, so filling the panel does not pass for
    // typing.
    m_placa->ChangeValue(TextoParaWx(painel.placa));
    m_renavam->ChangeValue(TextoParaWx(painel.renavam));
    m_ano->SetValor(static_cast<double>(painel.ano));
    m_marcaModelo.Mostra(painel);
}

void CVbOficinaPanelAutomovel::Coleta(PainelOS* painel) const {
    painel->placa = TextoDeWx(m_placa->GetValue());
    painel->renavam = TextoDeWx(m_renavam->GetValue());
    painel->ano = static_cast<uint16_t>(m_ano->GetValorComoNumero());
    m_marcaModelo.Coleta(painel);
}
