#pragma once
// IVbResumoTabBase: what the partial-totaliser grid tells its page: the
// line now selected, or none. Also the value edits every page makes alike.

#include <wx/sizer.h>
#include <wx/stattext.h>

#include "vbnucleo/registros/QHDadosMapaResumoTotalizador.h"
#include "vbtelas/kit/ApresentadorWx.h"
#include "vbtelas/kit/QHEditValor.h"

class IVbResumoTabBase {
public:
    virtual ~IVbResumoTabBase() = default;
    virtual void OnTotalizadorSelecionado(const CQHDadosMapaResumoTotalizador* totalizador) = 0;
};

// A value edit of the pages: the decimals given, 9 integer digits, no
// negative values and no extra decimals, value 0. Without decimals it holds
// a counter (COO, CRO, CRZ), shown without thousands separators.
inline CQHEditValor* CriaEditValor(wxWindow* pai, int id, int decimais = 2) {
    auto* edit = new CQHEditValor(pai, id);
    edit->SetInteiros(9);
    edit->SetPodeNegativo(false);
    edit->SetExcederDecimais(false);
    edit->SetDecimais(decimais);
    edit->SetAgrupaMilhar(decimais > 0);
    edit->SetValor(CY{});
    return edit;
}

// A labelled value edit, added as one row of a page's two-column field grid.
inline CQHEditValor* AdicionaCampoValor(wxWindow* pai, wxFlexGridSizer* campos, int id,
                                        const char* rotulo) {
    campos->Add(new wxStaticText(pai, wxID_ANY, TextoParaWx(rotulo)), 0, wxALIGN_CENTER_VERTICAL);
    CQHEditValor* edit = CriaEditValor(pai, id);
    campos->Add(edit);
    return edit;
}
