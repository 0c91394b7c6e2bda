#pragma once
// The lookup grid of clients ("GridCliente"), over a list its dialog fills.

#include <string>
#include <vector>

#include "vbnucleo/registros/QHDadosCliente.h"
#include "vbnucleo/registros/T_Lista.h"
#include "vbtelas/kit/QHGridRegistros.h"

class CQHGridCliente : public CQHGridLista<CQHDadosCliente> {
public:
    CQHGridCliente(wxWindow* pai, wxWindowID id) : CQHGridLista(pai, id, "GridCliente", Colunas()) {}

    static const std::vector<ColunaRegistro>& Colunas();
    // The text of description `indice`; false for an index not in the table.
    static bool TextoColuna(const CQHDadosCliente& r, int indice, std::string& texto);

protected:
    bool TextoRegistro(long registro, int indice, std::string& texto) override {
        const CQHDadosCliente* r = Registro(registro);
        return r && TextoColuna(*r, indice, texto);
    }
};
