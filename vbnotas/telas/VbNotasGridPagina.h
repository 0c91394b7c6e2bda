#pragma once
// CVbNotasGridPagina<L>: the pattern the invoice pages' grids share: no rows
// of their own, the row count and each cell's text asked of the page's
// logic (L: Quantidade, Texto) when the grid kit draws it, and a row
// selection handed to the page.

#include <functional>
#include <string>
#include <vector>

#include "vbtelas/kit/QHGridRegistros.h"

template <class L>
class CVbNotasGridPagina : public CQHGridRegistros {
public:
    CVbNotasGridPagina(wxWindow* pai, wxWindowID id, const char* gridId,
                       const std::vector<ColunaRegistro>& colunas, L& logica)
        : CQHGridRegistros(pai, id, gridId, colunas), m_logica(logica) {}
    ~CVbNotasGridPagina() override { GuardaLayout(); }

    void SetAoSelecionar(std::function<void()> aoSelecionar) {
        m_aoSelecionar = std::move(aoSelecionar);
    }
    int GetQuantidadeRegistros() const override { return m_logica.Quantidade(); }
    // The row count taken again from the working coupon, rows redrawn.
    void AtualizaGrade() {
        if (GetGridCore()) AtualizaLinhas();
    }
    void OnLinhaSelecionada(long id) override {
        CQHGridRegistros::OnLinhaSelecionada(id);
        if (m_aoSelecionar) m_aoSelecionar();
    }
    int Selecionada() {
        return GetGridCore() ? static_cast<int>(GetPosicaoRegistroSelecionado()) : -1;
    }

protected:
    bool TextoRegistro(long registro, int indice, std::string& texto) override {
        texto = m_logica.Texto(static_cast<int>(registro), indice);
        return true;
    }

private:
    L& m_logica;
    std::function<void()> m_aoSelecionar;
};
