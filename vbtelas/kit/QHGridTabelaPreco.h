#pragma once
// The lookup grid of price tables ("GridTabelaPreco"), over a list its dialog fills.

#include <string>
#include <vector>

#include "vbnucleo/registros/QHDadosTabelaPreco.h"
#include "vbnucleo/registros/T_Lista.h"
#include "vbtelas/kit/QHGridRegistros.h"

class CQHGridTabelaPreco : public CQHGridLista<CQHDadosTabelaPreco> {
public:
    CQHGridTabelaPreco(wxWindow* pai, wxWindowID id) : CQHGridLista(pai, id, "GridTabelaPreco", Colunas()) {}

    static const std::vector<ColunaRegistro>& Colunas();
    // The text of description `indice`; false for an index not in the table.
    static bool TextoColuna(const CQHDadosTabelaPreco& r, int indice, std::string& texto);

protected:
    bool TextoRegistro(long registro, int indice, std::string& texto) override {
        const CQHDadosTabelaPreco* r = Registro(registro);
        return r && TextoColuna(*r, indice, texto);
    }
};
