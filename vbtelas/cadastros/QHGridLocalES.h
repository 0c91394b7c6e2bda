#pragma once
// The look-up grid of a product's stock locations and batches
// ("GridLocalES"): twelve columns, quantities with the grid's decimals (3
// until its dialog sets the product's unit decimals).

#include <cstdint>
#include <string>
#include <vector>

#include "vbnucleo/registros/QHDadosSaldoLoteEstoque.h"
#include "vbnucleo/registros/T_Lista.h"
#include "vbtelas/kit/QHGridRegistros.h"

class CQHGridLocalES : public CQHGridLista<CQHDadosSaldoLoteEstoque> {
public:
    CQHGridLocalES(wxWindow* pai, wxWindowID id) : CQHGridLista(pai, id, "GridLocalES", Colunas()) {}

    void SetCasasDecimais(uint8_t casas) { m_casas = casas; }
    uint8_t GetCasasDecimais() const { return m_casas; }

    static const std::vector<ColunaRegistro>& Colunas();
    // The text of description `indice` with `casas` quantity decimals;
    // false for an index not in the table.
    static bool TextoColuna(const CQHDadosSaldoLoteEstoque& r, int indice, uint8_t casas,
                            std::string& texto);

protected:
    bool TextoRegistro(long registro, int indice, std::string& texto) override {
        const CQHDadosSaldoLoteEstoque* r = Registro(registro);
        return r && TextoColuna(*r, indice, m_casas, texto);
    }

private:
    uint8_t m_casas = 3;
};
