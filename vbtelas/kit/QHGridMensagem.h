#pragma once
// The lookup grid of messages ("GridMensagem"), over a list its dialog fills.

#include <string>
#include <vector>

#include "vbnucleo/registros/QHDadosMensagem.h"
#include "vbnucleo/registros/T_Lista.h"
#include "vbtelas/kit/QHGridRegistros.h"

class CQHGridMensagem : public CQHGridLista<CQHDadosMensagem> {
public:
    CQHGridMensagem(wxWindow* pai, wxWindowID id) : CQHGridLista(pai, id, "GridMensagem", Colunas()) {}

    static const std::vector<ColunaRegistro>& Colunas();
    // The text of description `indice`; false for an index not in the table.
    static bool TextoColuna(const CQHDadosMensagem& r, int indice, std::string& texto);

protected:
    bool TextoRegistro(long registro, int indice, std::string& texto) override {
        const CQHDadosMensagem* r = Registro(registro);
        return r && TextoColuna(*r, indice, texto);
    }
};
