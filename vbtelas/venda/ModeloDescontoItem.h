#pragma once
// The item discount dialog without a window: the items that may still be
// discounted, the two modes (a discount, as an amount or a percentage, or a
// new unit value) and the hand-over to the engine, which checks the
// discount against the business rules and registers it.

#include <cstdint>

#include "plataforma/TiposWin.h"
#include "vbtelas/venda/ModeloGridCupomFiscalItem.h"
#include "vbtelas/venda/QHControleEmissaoCupomFiscal.h"

class ModeloDescontoItem {
public:
    // Control ids of dialog 12164.
    static constexpr int IDD = 12164;
    static constexpr int IDC_GRID = 13569;
    static constexpr int IDC_ITEM = 13570;
    static constexpr int IDC_DESCONTO = 13571;
    static constexpr int IDC_VALOR_UNITARIO = 13572;
    static constexpr int IDC_VALOR = 13573;
    static constexpr int IDC_PERCENTUAL = 13574;
    static constexpr int IDC_ROTULO_ITEM = 13575;
    static constexpr int IDC_ROTULO_VALOR = 13576;
    static constexpr uint32_t kTelaAtalhos = 12;
    static constexpr uint32_t kComandoDesconto = 20;
    static constexpr uint32_t kComandoValorUnitario = 51;
    static constexpr uint32_t kComandoAlterarTipo = 43;
    static constexpr uint32_t kComandoConfirmar = 11;

    enum class Modo { Desconto, ValorUnitario };

    explicit ModeloDescontoItem(CQHControleEmissaoCupomFiscal& motor);

    // Operation 28, the window pushed, the grid filters set (no item already
    // discounted; services only when the rules allow their discount),
    // discount mode, the grid filled and its first row proposed.
    void Abre(JanelaTela janela);
    ModeloGridCupomFiscalItem& Grade() { return m_grade; }

    // Discount mode (button 13571, command 20): "%" enabled and checked as
    // the general settings suggest, the value back to 0. Settings that
    // cannot be read are a fatal error.
    void EntraModoDesconto();
    // Unit-value mode (button 13572, command 51): "%" unchecked and disabled,
    // the value back to 0.
    void EntraModoValorUnitario();
    // Command 43: inverts "%" in discount mode; nothing in unit-value mode.
    void AlternaTipoDesconto();

    Modo GetModo() const { return m_modo; }
    // The caption of label 13576 in the current mode.
    const char* GetRotuloValor() const;
    bool GetPercentual() const { return m_percentual; }
    void SetPercentual(bool percentual) { m_percentual = percentual && m_percentualHabilitado; }
    bool PercentualHabilitado() const { return m_percentualHabilitado; }

    uint32_t GetNumeroItem() const { return m_numeroItem; }
    void SetNumeroItem(uint32_t numero) { m_numeroItem = numero; }
    CY GetValor() const { return m_valor; }
    void SetValor(CY valor) { m_valor = valor; }
    // A row chosen in the grid; outside the grid throws std::out_of_range.
    void SelecionaLinha(long linha);
    bool OkHabilitado() const { return m_grade.GetQuantidadeLinhas() > 0; }

    // OK (also command 11): nothing while disabled; else the engine's
    // discount. True when the dialog is to close; a refusal is shown and
    // keeps it open with the values as typed.
    bool Confirma();
    // Cancel: back to the control panel.
    void Cancela();

private:
    void Fecha();

    CQHControleEmissaoCupomFiscal& m_motor;
    ModeloGridCupomFiscalItem m_grade;
    JanelaTela m_janela = nullptr;
    Modo m_modo = Modo::Desconto;
    bool m_percentual = false;
    bool m_percentualHabilitado = true;
    uint32_t m_numeroItem = 0;
    CY m_valor{};
    bool m_aberto = false;
};
