#pragma once
// CVbResumoTabNaoFiscais: the non-fiscal page of the summary-map form. It is
// created with the form but never made a tab: the framework's show, collect
// and clear passes do not reach it, so a save never takes its figures. Only
// "Ler MFD" and a change of printer fill it.

#include "framework/QHZVFCTabDialog.h"
#include "vbresumo/logica/PaginasMapaResumo.h"
#include "vbresumo/telas/VbResumoTabBase.h"

class CQHGridTotalizadoresParciais;
class wxTextCtrl;

class CVbResumoTabNaoFiscais : public CQHZVFCTabDialog, public IVbResumoTabBase {
public:
    static constexpr uint32_t IDD = 104;

    explicit CVbResumoTabNaoFiscais(CQHTabCtrl* tab);

    void LimpaCampos() override;
    void MostraTotalizadores(const CQHDadosMapaResumo& mapa);
    void SetListaTotalizadores(const ListaTotalizadoresMapa& lista);
    void OnTotalizadorSelecionado(const CQHDadosMapaResumoTotalizador* totalizador) override;
    void OnAdicionar();
    void OnAlterar();
    void OnRemover();

    CQHGridTotalizadoresParciais* GetGrade() const { return m_grade; }

protected:
    void CriaControles() override;

private:
    void OnAtualiza(wxUpdateUIEvent& evento);

    CQHEditValor* m_acrescimo = nullptr;
    CQHEditValor* m_cancelamento = nullptr;
    CQHEditValor* m_desconto = nullptr;
    CQHEditValor* m_valor = nullptr;
    wxTextCtrl* m_descricao = nullptr;
    CQHGridTotalizadoresParciais* m_grade = nullptr;
    bool m_editavel = false;
    bool m_selecionado = false;
};
