/*
 * Declares the dialog that joins a grid of coupon items, a number edit and the model behind them.
 * The engine is set first, since initialising the dialog opens the model; the grid's selection
 * callback and the OK handler then keep the edit and the model in step.
 */
#pragma once
// Item cancellation (dialog 12142): the coupon's active items in the items
// grid and the number of the item to cancel, over ModeloCancelamentoItem.

#include <memory>

#include "vbtelas/kit/ControleComandoWx.h"
#include "vbtelas/kit/FabricaTelas.h"
#include "vbtelas/kit/QHDialogEx.h"
#include "vbtelas/venda/ModeloCancelamentoItem.h"

class CQHEditValor;
class CQHGridCupomFiscalItem;

class CQHCancelamentoCupomItemDlg : public CQHDialogEx {
public:
    explicit CQHCancelamentoCupomItemDlg(wxWindow* pai = nullptr);
    ~CQHCancelamentoCupomItemDlg() override;

    // Call it before the dialog is initialised; null removes the model.
    void SetControleEmissaoCupomFiscal(CQHControleEmissaoCupomFiscal* motor);
    long AssociaComandos(CQHControleComandosBase* comandos) override;
    std::unique_ptr<ControleDeComando> ControleComando(int id) {
        return ControleComandoWx(*this, id);
    }
    void OnLinhaSelecionadaGrid(uint32_t idGrid, long posicaoRegistro) override;
    static int Executa(CQHControleEmissaoCupomFiscal& motor, const ContextoTela& contexto);

protected:
    void CriaControles() override;
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    std::unique_ptr<ModeloCancelamentoItem> m_modelo;
    // Child windows made in CriaControles and null until then; wxWidgets destroys them with the
    // dialog, so they must not be deleted here.
    CQHGridCupomFiscalItem* m_grade = nullptr;
    CQHEditValor* m_item = nullptr;
    wxFont m_fonteGrande;
    wxFont m_fontePequena;
};
