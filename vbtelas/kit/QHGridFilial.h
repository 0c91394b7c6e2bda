#pragma once
// The lookup grid of branches ("GridFilial"), over a list its dialog fills.

#include <string>
#include <vector>

#include "vbnucleo/registros/QHDadosFilial.h"
#include "vbnucleo/registros/T_Lista.h"
#include "vbtelas/kit/QHGridRegistros.h"

class CQHGridFilial : public CQHGridLista<CQHDadosFilial> {
public:
    CQHGridFilial(wxWindow* pai, wxWindowID id) : CQHGridLista(pai, id, "GridFilial", Colunas()) {}

    static const std::vector<ColunaRegistro>& Colunas();
    // The text of description `indice`; false for an index not in the table.
    static bool TextoColuna(const CQHDadosFilial& r, int indice, std::string& texto);

protected:
    bool TextoRegistro(long registro, int indice, std::string& texto) override {
        const CQHDadosFilial* r = Registro(registro);
        return r && TextoColuna(*r, indice, texto);
    }
};
