#pragma once
// CQHGridTotalizadoresParciais: the partial totalisers of a summary-map
// page in two columns ("Base de Cálculo"/"Alíquota" on the taxed pages,
// "Valor Acumulado"/"Descrição" on the non-fiscal page). It owns its
// lines and tells its page which line is selected.

#include <cstdint>

#include "vbresumo/logica/PaginasMapaResumo.h"
#include "vbtelas/kit/QHGridRegistros.h"

class IVbResumoTabBase;

class CQHGridTotalizadoresParciais : public CQHGridLista<CQHDadosMapaResumoTotalizador> {
public:
    // tipo: 2 non-fiscal, 6 the taxed pages.
    CQHGridTotalizadoresParciais(wxWindow* pai, wxWindowID id, uint8_t tipo,
                                 IVbResumoTabBase* dono);

    LinhasTotalizadores& Linhas() { return m_linhas; }
    void SetListaTotalizadores(const ListaTotalizadoresMapa& lista);
    void AdicionaTotalizador(const std::string& descricao, CY valor);
    void AlteraTotalizador(const std::string& descricao, CY valor);
    void RemoveTotalizador();
    // Redraws the lines and reports the selected one (or none) to the page.
    void AtualizaGrid();

    void OnLinhaSelecionada(long id) override;

protected:
    bool TextoRegistro(long registro, int indice, std::string& texto) override;

private:
    LinhasTotalizadores m_linhas;
    IVbResumoTabBase* m_dono;
};
