#pragma once
// The lookup grid of an ECF's tax rates ("GridAliquotaEmissorECF"): type,
// rate and code, over a list its owner fills and refreshes. A row outside
// the list shows nothing rather than raising.

#include <string>
#include <vector>

#include "vbnucleo/registros/QHDadosEmissorECFAliquota.h"
#include "vbnucleo/registros/T_Lista.h"
#include "vbtelas/kit/QHGridRegistros.h"

class CQHGridAliquotaEmissorECF : public CQHGridLista<CQHDadosEmissorECFAliquota> {
public:
    CQHGridAliquotaEmissorECF(wxWindow* pai, wxWindowID id)
        : CQHGridLista(pai, id, "GridAliquotaEmissorECF", Colunas()) {}

    static const std::vector<ColunaRegistro>& Colunas();
    // The text of column `indice`; false for an index not in the table.
    static bool TextoColuna(const CQHDadosEmissorECFAliquota& r, int indice, std::string& texto);

protected:
    bool TextoRegistro(long registro, int indice, std::string& texto) override {
        const CQHDadosEmissorECFAliquota* r = Registro(registro);
        return r && TextoColuna(*r, indice, texto);
    }
};
