#pragma once
// The grid of a product's stock balances per branch ("GridSaldoEstoque"):
// the branch code and the quantities with the decimals of the product's
// unit, read through the connection's caches while it draws. The owner binds
// the list and hands over the connection.

#include <string>
#include <vector>

#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/registros/QHDadosSaldoEstoque.h"
#include "vbnucleo/registros/T_Lista.h"
#include "vbtelas/kit/QHGridRegistros.h"

class CQHGridSaldoEstoque : public CQHGridLista<CQHDadosSaldoEstoque> {
public:
    CQHGridSaldoEstoque(wxWindow* pai, wxWindowID id)
        : CQHGridLista(pai, id, "GridSaldoEstoque", Colunas()) {}

    static const std::vector<ColunaRegistro>& Colunas();
    // The text of description `indice`; false for an index not in the
    // table. A failed read ends the program through the fatal-error report.
    static bool TextoColuna(CQHBufferDados& conexoes, const CQHDadosSaldoEstoque& r, int indice,
                            std::string& texto);

protected:
    bool TextoRegistro(long registro, int indice, std::string& texto) override {
        const CQHDadosSaldoEstoque* r = Registro(registro);
        return r && TextoColuna(*GetConexoes(), *r, indice, texto);
    }
};
