/*
 * Declares the item discount window as a thin layer over its model: the window holds the controls
 * and fonts, the model is held through a unique_ptr. Grid selection, the two radio buttons and the
 * check box each have a handler, and MostraModo sets the controls to match the model's mode.
 */
#pragma once
// Item discount (dialog 12164): the items that may still be discounted, the
// discount or new unit value, over ModeloDescontoItem.

#include <memory>

#include "vbtelas/kit/ControleComandoWx.h"
#include "vbtelas/kit/FabricaTelas.h"
#include "vbtelas/kit/QHDialogEx.h"
#include "vbtelas/venda/ModeloDescontoItem.h"

class CQHEditValor;
class CQHGridCupomFiscalItem;
class wxCheckBox;
class wxRadioButton;
class wxStaticText;

class CQHDescontoItemCFDlg : public CQHDialogEx {
public:
    explicit CQHDescontoItemCFDlg(wxWindow* pai = nullptr);
    ~CQHDescontoItemCFDlg() override;

    // This class has no field for the engine; the one object it owns to work on is the model.
    void SetControleEmissaoCupomFiscal(CQHControleEmissaoCupomFiscal* motor);
    long AssociaComandos(CQHControleComandosBase* comandos) override;
    // Each call wraps the control in a new object that the caller owns.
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
    void OnClickedDesconto();
    void OnClickedValorUnitario();
    void OnAlterarTipoDesconto();
    // The mode's controls as the model says.
    void MostraModo();

    // Null until a model is created, as are the control pointers below until their controls exist.
    std::unique_ptr<ModeloDescontoItem> m_modelo;
    CQHGridCupomFiscalItem* m_grade = nullptr;
    CQHEditValor* m_item = nullptr;
    CQHEditValor* m_valor = nullptr;
    wxRadioButton* m_desconto = nullptr;
    wxRadioButton* m_valorUnitario = nullptr;
    wxCheckBox* m_percentual = nullptr;
    wxStaticText* m_rotuloValor = nullptr;
    wxFont m_fonteGrande;
    wxFont m_fontePequena;
};
