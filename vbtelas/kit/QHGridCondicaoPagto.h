#pragma once
// The lookup grid of payment conditions ("GridCondicaoPagto"), over a list its dialog fills.

#include <string>
#include <vector>

#include "vbnucleo/registros/QHDadosCondicaoPagto.h"
#include "vbnucleo/registros/T_Lista.h"
#include "vbtelas/kit/QHGridRegistros.h"

class CQHGridCondicaoPagto : public CQHGridLista<CQHDadosCondicaoPagto> {
public:
    CQHGridCondicaoPagto(wxWindow* pai, wxWindowID id) : CQHGridLista(pai, id, "GridCondicaoPagto", Colunas()) {}

    static const std::vector<ColunaRegistro>& Colunas();
    // The text of description `indice`; false for an index not in the table.
    static bool TextoColuna(const CQHDadosCondicaoPagto& r, int indice, std::string& texto);

protected:
    bool TextoRegistro(long registro, int indice, std::string& texto) override {
        const CQHDadosCondicaoPagto* r = Registro(registro);
        return r && TextoColuna(*r, indice, texto);
    }
};
