/*
 * Lays the labelled rows of the object panels in a two-column grid and moves the make and model
 * between their look-ups and a PainelOS. CriaMarca and CriaModelo must both run before Mostra or
 * Coleta, which use the two pointers unchecked.
 */
#include "vboficina/telas/PainelOficina.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

#include "vboficina/logica/ObjetoOS.h"
#include "vbtelas/cadastros/QHEditMarcaModelo.h"
#include "vbtelas/kit/ApresentadorWx.h"

wxFlexGridSizer* GradePainel(wxWindow* painel) {
    auto* grade = new wxFlexGridSizer(2, wxSize(4, 2));
    // Column 1 holds the controls, so it takes the spare width.
    grade->AddGrowableCol(1);
    painel->SetSizer(grade);
    return grade;
}

void AdicionaLinhaPainel(wxWindow* painel, wxFlexGridSizer* grade, const char* rotulo,
                         wxWindow* controle) {
    // The grid fills cell by cell: label and control must go in as a pair, or later rows shift.
    grade->Add(new wxStaticText(painel, wxID_ANY, TextoParaWx(rotulo)), 0, wxALIGN_CENTER_VERTICAL);
    grade->Add(controle, 1, wxEXPAND);
}

void MarcaModeloPainel::CriaMarca(wxWindow* painel, wxFlexGridSizer* grade, int id) {
    m_marca = LinhaPainel(painel, grade, "Marca:", new CQHEditMarcaModelo(painel, id));
    m_marca->SetTipoMarcaModelo(1);
}

void MarcaModeloPainel::CriaModelo(wxWindow* painel, wxFlexGridSizer* grade, int id) {
    m_modelo = LinhaPainel(painel, grade, "Modelo:", new CQHEditMarcaModelo(painel, id));
    m_modelo->SetTipoMarcaModelo(2);
}

void MarcaModeloPainel::Mostra(const PainelOS& valores) {
    m_marca->SetPosicao(valores.marca);
    m_modelo->SetPosicao(valores.modelo);
}

void MarcaModeloPainel::Coleta(PainelOS* valores) const {
    valores->marca = m_marca->GetPosicao(nullptr);
    valores->modelo = m_modelo->GetPosicao(nullptr);
}
