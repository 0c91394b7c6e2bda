#pragma once
// The item cancellation dialog without a window: the coupon's active items
// in the items grid, the number of the item to cancel (from the selected row
// or typed), question 255 and the engine's item cancellation.

#include <cstdint>

#include "vbtelas/venda/ModeloGridCupomFiscalItem.h"
#include "vbtelas/venda/QHControleEmissaoCupomFiscal.h"

class ModeloCancelamentoItem {
public:
    // Control ids of dialog 12142.
    static constexpr int IDD = 12142;
    static constexpr int IDC_GRID = 13375;
    static constexpr int IDC_ITEM = 13376;
    static constexpr int IDC_ROTULO_ITEM = 13377;
    static constexpr uint32_t kTelaAtalhos = 11;
    static constexpr uint32_t kComandoConfirmar = 11;

    explicit ModeloCancelamentoItem(CQHControleEmissaoCupomFiscal& motor);

    // Operation 28, the window pushed, the grid filled; the first row's item
    // is the one proposed (0 when the grid is empty).
    void Abre(JanelaTela janela);
    ModeloGridCupomFiscalItem& Grade() { return m_grade; }

    // The item number shown in the item edit.
    uint32_t GetNumeroItem() const { return m_numeroItem; }
    void SetNumeroItem(uint32_t numero) { m_numeroItem = numero; }
    // A row of the grid chosen: its item's number into the item edit. A row
    // outside the grid throws std::out_of_range.
    void SelecionaLinha(long linha);
    // OK is enabled only while the grid has rows.
    bool OkHabilitado() const { return m_grade.GetQuantidadeLinhas() > 0; }

    // OK: question 255, then the engine cancels the item; true when the
    // dialog is to close. A refusal is shown and keeps it open.
    bool Confirma();
    // Cancel: back to the control panel.
    void Cancela();

private:
    void Fecha();

    CQHControleEmissaoCupomFiscal& m_motor;
    ModeloGridCupomFiscalItem m_grade;
    JanelaTela m_janela = nullptr;
    uint32_t m_numeroItem = 0;
    bool m_aberto = false;
};
