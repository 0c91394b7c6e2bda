#pragma once
// The lookup grid of salespeople ("GridVendedor"), over a list its dialog fills.

#include <string>
#include <vector>

#include "vbnucleo/registros/QHDadosVendedor.h"
#include "vbnucleo/registros/T_Lista.h"
#include "vbtelas/kit/QHGridRegistros.h"

class CQHGridVendedor : public CQHGridLista<CQHDadosVendedor> {
public:
    CQHGridVendedor(wxWindow* pai, wxWindowID id) : CQHGridLista(pai, id, "GridVendedor", Colunas()) {}

    static const std::vector<ColunaRegistro>& Colunas();
    // The text of description `indice`; false for an index not in the table.
    static bool TextoColuna(const CQHDadosVendedor& r, int indice, std::string& texto);

protected:
    bool TextoRegistro(long registro, int indice, std::string& texto) override {
        const CQHDadosVendedor* r = Registro(registro);
        return r && TextoColuna(*r, indice, texto);
    }
};
