#pragma once
// The lookup grid of fiscal printers ("GridECF"), over a list its dialog fills.

#include <string>
#include <vector>

#include "vbnucleo/registros/QHDadosEmissorECF.h"
#include "vbnucleo/registros/T_Lista.h"
#include "vbtelas/kit/QHGridRegistros.h"

class CQHGridECF : public CQHGridLista<CQHDadosEmissorECF> {
public:
    CQHGridECF(wxWindow* pai, wxWindowID id) : CQHGridLista(pai, id, "GridECF", Colunas()) {}

    static const std::vector<ColunaRegistro>& Colunas();
    // The text of description `indice`; false for an index not in the table.
    static bool TextoColuna(const CQHDadosEmissorECF& r, int indice, std::string& texto);

protected:
    bool TextoRegistro(long registro, int indice, std::string& texto) override {
        const CQHDadosEmissorECF* r = Registro(registro);
        return r && TextoColuna(*r, indice, texto);
    }
};
