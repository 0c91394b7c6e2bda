#pragma once
// The totaliser grid ("GridTotalizadores"): description and accumulated
// value of each row, in red for the rows that count against the total. The
// dialog fills the grid's own row list and refreshes it.

#include <string>
#include <vector>

#include "vbnucleo/registros/T_Lista.h"
#include "vbtelas/kit/QHGridRegistros.h"
#include "vbtelas/menufiscal/LogicaTotalizadores.h"

class CQHGridTotalizadores : public CQHGridLista<REG_VBTELAS_TOTALIZADOR> {
public:
    static constexpr uint32_t kCorSubtrai = 0xFF0000;

    CQHGridTotalizadores(wxWindow* pai, wxWindowID id)
        : CQHGridLista(pai, id, "GridTotalizadores", Colunas()) {
        SetLista(&m_linhas);
    }
    ~CQHGridTotalizadores() override { GuardaLayout(); }

    T_Lista<REG_VBTELAS_TOTALIZADOR>& Linhas() { return m_linhas; }

    static const std::vector<ColunaRegistro>& Colunas();
    static bool TextoColuna(const REG_VBTELAS_TOTALIZADOR& r, int indice, std::string& texto);

    bool OnLoadCellStyle(int linha, int coluna, CQHEstiloCelula& estilo) override;

protected:
    bool TextoRegistro(long registro, int indice, std::string& texto) override {
        const REG_VBTELAS_TOTALIZADOR* r = Registro(registro);
        return r && TextoColuna(*r, indice, texto);
    }

private:
    T_Lista<REG_VBTELAS_TOTALIZADOR> m_linhas;
};
