#pragma once
// The look-up grid of users ("GridUsuario"): nickname and name only.

#include <string>
#include <vector>

#include "vbnucleo/registros/QHDadosUsuario.h"
#include "vbnucleo/registros/T_Lista.h"
#include "vbtelas/kit/QHGridRegistros.h"

class CQHGridUsuario : public CQHGridLista<CQHDadosUsuario> {
public:
    CQHGridUsuario(wxWindow* pai, wxWindowID id) : CQHGridLista(pai, id, "GridUsuario", Colunas()) {}

    static const std::vector<ColunaRegistro>& Colunas();
    // The text of description `indice`; false for an index not in the table.
    static bool TextoColuna(const CQHDadosUsuario& r, int indice, std::string& texto);

protected:
    bool TextoRegistro(long registro, int indice, std::string& texto) override {
        const CQHDadosUsuario* r = Registro(registro);
        return r && TextoColuna(*r, indice, texto);
    }
};
