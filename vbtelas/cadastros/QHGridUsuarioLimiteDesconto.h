#pragma once
// The grid of single users' discount limits ("GridUsuarioLimiteDesconto"):
// the user's nickname and name (read through the connection's cache while it
// draws; nothing else of the user), the limit and whether it is a percentage.

#include <string>
#include <vector>

#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/registros/QHDadosLimiteDesconto.h"
#include "vbnucleo/registros/T_Lista.h"
#include "vbtelas/kit/QHGridRegistros.h"

class CQHGridUsuarioLimiteDesconto : public CQHGridLista<CQHDadosLimiteDesconto> {
public:
    CQHGridUsuarioLimiteDesconto(wxWindow* pai, wxWindowID id)
        : CQHGridLista(pai, id, "GridUsuarioLimiteDesconto", Colunas()) {}

    static const std::vector<ColunaRegistro>& Colunas();
    // The text of description `indice`; false for an index not in the
    // table. A failed user read ends the program through the fatal-error
    // report.
    static bool TextoColuna(CQHBufferDados& conexoes, const CQHDadosLimiteDesconto& r, int indice,
                            std::string& texto);

protected:
    bool TextoRegistro(long registro, int indice, std::string& texto) override {
        const CQHDadosLimiteDesconto* r = Registro(registro);
        return r && TextoColuna(*GetConexoes(), *r, indice, texto);
    }
};
