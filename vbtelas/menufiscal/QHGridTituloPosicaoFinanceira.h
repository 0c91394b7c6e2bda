#pragma once
// The grid of a customer's open titles ("GridTituloPosicaoFinanceira"):
// branch code, document number, issue and due dates, value and payment form,
// the branch and form read through the connection's caches while it draws.
// The owner binds the list and hands over the connection.

#include <string>
#include <vector>

#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/registros/QHDadosTituloPosicaoFinanceira.h"
#include "vbnucleo/registros/T_Lista.h"
#include "vbtelas/kit/QHGridRegistros.h"

class CQHGridTituloPosicaoFinanceira : public CQHGridLista<CQHDadosTituloPosicaoFinanceira> {
public:
    CQHGridTituloPosicaoFinanceira(wxWindow* pai, wxWindowID id)
        : CQHGridLista(pai, id, "GridTituloPosicaoFinanceira", Colunas()) {}
    ~CQHGridTituloPosicaoFinanceira() override { GuardaLayout(); }

    static const std::vector<ColunaRegistro>& Colunas();
    // The text of column `indice`; false for an index not in the table. A
    // failed read of the branch or form ends the program through the
    // fatal-error report; a title without one shows an empty cell.
    static bool TextoColuna(CQHBufferDados& conexoes, const CQHDadosTituloPosicaoFinanceira& r,
                            int indice, std::string& texto);

protected:
    bool TextoRegistro(long registro, int indice, std::string& texto) override {
        const CQHDadosTituloPosicaoFinanceira* r = Registro(registro);
        return r && TextoColuna(*GetConexoes(), *r, indice, texto);
    }
};
