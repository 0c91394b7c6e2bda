#pragma once
// CVbResumoTabTributados: the "ICMS" (kind 0) or "ISS" (kind 1) page of the
// summary-map form: the day's increases, cancellations, discounts,
// exemptions, non-incidence and substitution of that tax, and its partial
// totalisers (one line per rate; "Alterar" sets the selected line's base).

#include "framework/QHZVFCTabDialog.h"
#include "vbresumo/logica/PaginasMapaResumo.h"
#include "vbresumo/telas/VbResumoTabBase.h"

class CQHGridTotalizadoresParciais;
class CVbResumoFormView;

class CVbResumoTabTributados : public CQHZVFCTabDialog, public IVbResumoTabBase {
public:
    static constexpr uint32_t IDD = 103;

    CVbResumoTabTributados(CQHTabCtrl* tab, CVbResumoFormView* formulario, int tipo);

    void MostraRegistro(CQHZVFCDados* dados) override;
    void ColetaRegistro(CQHZVFCDados* dados) override;
    void LimpaCampos() override;
    void MostraTotalizadores(const CQHDadosMapaResumo& mapa);
    void SetListaTotalizadores(const ListaTotalizadoresMapa& lista);
    void OnTotalizadorSelecionado(const CQHDadosMapaResumoTotalizador* totalizador) override;
    void OnAlterar();

    // What the page shows, as the map would receive it.
    CamposTributadosMapa Campos();
    int GetTipo() const { return m_tipo; }
    bool GetEditavel() const { return m_editavel; }
    CQHGridTotalizadoresParciais* GetGrade() const { return m_grade; }

protected:
    void CriaControles() override;

private:
    void OnAtualiza(wxUpdateUIEvent& evento);

    CVbResumoFormView* m_formulario;
    int m_tipo;
    CQHEditValor* m_acrescimo = nullptr;
    CQHEditValor* m_base = nullptr;
    CQHEditValor* m_cancelamento = nullptr;
    CQHEditValor* m_desconto = nullptr;
    CQHEditValor* m_isencao = nullptr;
    CQHEditValor* m_naoIncidencia = nullptr;
    CQHEditValor* m_substituicao = nullptr;
    CQHGridTotalizadoresParciais* m_grade = nullptr;
    bool m_editavel = false;
    bool m_selecionado = false;
};
