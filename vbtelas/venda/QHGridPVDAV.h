#pragma once
// The lookup grid of pre-sales and DAVs ("GridPVDAV"), one row per document
// of a list its owner binds and keeps. A cell's meaning comes from its
// column title, so moved columns keep their content; the customer and the
// seller are read (buffered) only for the columns that show them.

#include <string>
#include <vector>

#include "vbnucleo/registros/QHDadosPVDAV.h"
#include "vbnucleo/registros/T_Lista.h"
#include "vbtelas/kit/QHGridRegistros.h"

class CQHBufferDados;

class CQHGridPVDAV : public CQHGridLista<CQHDadosPVDAV> {
public:
    CQHGridPVDAV(wxWindow* pai, wxWindowID id) : CQHGridLista(pai, id, "GridPVDAV", Colunas()) {}
    ~CQHGridPVDAV() override { GuardaLayout(); }

    static const std::vector<ColunaRegistro>& Colunas();
    // The text of description `indice` of a document; false for an index
    // not in the table. A failed customer or seller read is fatal.
    static bool TextoColuna(const CQHDadosPVDAV& documento, int indice, CQHBufferDados* conexoes,
                            std::string& texto);

protected:
    bool TextoRegistro(long registro, int indice, std::string& texto) override {
        const CQHDadosPVDAV* r = Registro(registro);
        return r && TextoColuna(*r, indice, GetConexoes(), texto);
    }
};
