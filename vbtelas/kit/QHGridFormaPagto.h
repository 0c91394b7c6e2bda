#pragma once
// The lookup grid of payment forms ("GridFormaPagto"), over a list its dialog fills.

#include <string>
#include <vector>

#include "vbnucleo/registros/QHDadosFormaPagto.h"
#include "vbnucleo/registros/T_Lista.h"
#include "vbtelas/kit/QHGridRegistros.h"

class CQHGridFormaPagto : public CQHGridLista<CQHDadosFormaPagto> {
public:
    CQHGridFormaPagto(wxWindow* pai, wxWindowID id) : CQHGridLista(pai, id, "GridFormaPagto", Colunas()) {}

    static const std::vector<ColunaRegistro>& Colunas();
    // The text of description `indice`; false for an index not in the table.
    static bool TextoColuna(const CQHDadosFormaPagto& r, int indice, std::string& texto);

protected:
    bool TextoRegistro(long registro, int indice, std::string& texto) override {
        const CQHDadosFormaPagto* r = Registro(registro);
        return r && TextoColuna(*r, indice, texto);
    }
};
