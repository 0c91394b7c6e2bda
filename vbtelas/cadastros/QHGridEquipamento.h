#pragma once
// The look-up grid of equipment ("GridEquipamento"), over its dialog's list.

#include <string>
#include <vector>

#include "vbnucleo/registros/QHDadosEquipamento.h"
#include "vbnucleo/registros/T_Lista.h"
#include "vbtelas/kit/QHGridRegistros.h"

class CQHGridEquipamento : public CQHGridLista<CQHDadosEquipamento> {
public:
    CQHGridEquipamento(wxWindow* pai, wxWindowID id) : CQHGridLista(pai, id, "GridEquipamento", Colunas()) {}

    static const std::vector<ColunaRegistro>& Colunas();
    // The text of description `indice`; false for an index not in the table.
    static bool TextoColuna(const CQHDadosEquipamento& r, int indice, std::string& texto);

protected:
    bool TextoRegistro(long registro, int indice, std::string& texto) override {
        const CQHDadosEquipamento* r = Registro(registro);
        return r && TextoColuna(*r, indice, texto);
    }
};
