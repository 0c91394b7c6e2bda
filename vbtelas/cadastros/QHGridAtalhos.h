#pragma once
// The grid of one screen's shortcuts ("GridAtalhos"): each command's caption
// and its key text.

#include <string>
#include <vector>

#include "vbnucleo/registros/QHDadosAtalho.h"
#include "vbnucleo/registros/T_Lista.h"
#include "vbtelas/kit/QHGridRegistros.h"

class CQHGridAtalhos : public CQHGridLista<CQHDadosAtalho> {
public:
    CQHGridAtalhos(wxWindow* pai, wxWindowID id)
        : CQHGridLista(pai, id, "GridAtalhos", Colunas()) {}

    static const std::vector<ColunaRegistro>& Colunas();
    // The text of description `indice`; false for an index not in the table.
    static bool TextoColuna(const CQHDadosAtalho& r, int indice, std::string& texto);

protected:
    bool TextoRegistro(long registro, int indice, std::string& texto) override {
        const CQHDadosAtalho* r = Registro(registro);
        return r && TextoColuna(*r, indice, texto);
    }
};
