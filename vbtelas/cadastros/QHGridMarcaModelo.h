#pragma once
// The look-up grid of makes and models ("GridMarcaModelo"), over its dialog's list.

#include <string>
#include <vector>

#include "vbnucleo/registros/QHDadosMarcaModelo.h"
#include "vbnucleo/registros/T_Lista.h"
#include "vbtelas/kit/QHGridRegistros.h"

class CQHGridMarcaModelo : public CQHGridLista<CQHDadosMarcaModelo> {
public:
    CQHGridMarcaModelo(wxWindow* pai, wxWindowID id) : CQHGridLista(pai, id, "GridMarcaModelo", Colunas()) {}

    static const std::vector<ColunaRegistro>& Colunas();
    // The text of description `indice`; false for an index not in the table.
    static bool TextoColuna(const CQHDadosMarcaModelo& r, int indice, std::string& texto);

protected:
    bool TextoRegistro(long registro, int indice, std::string& texto) override {
        const CQHDadosMarcaModelo* r = Registro(registro);
        return r && TextoColuna(*r, indice, texto);
    }
};
