#pragma once
// The supply dialog (12144) without its window: one amount of cash put into
// the till. Outside the day opening it performs the supply; in day-opening
// mode it only takes the amount, which the engine opens the day with.

#include <cstdint>

#include "vbnucleo/base/VarMoeda.h"
#include "vbtelas/venda/QHTelaEmissaoCupom.h"

class CQHBufferDados;
class ModeloEditValor;

class ModeloSuprimento {
public:
    static constexpr int IDD = 12144;
    static constexpr int IDC_VALOR = 13390;
    static constexpr int IDC_ROTULO_VALOR = 13391;
    static constexpr uint32_t kTelaAtalhos = 15;
    static constexpr uint32_t kComandoConfirmar = 11;

    // The amount field of the supply and withdrawal dialogs: 2 decimals, at
    // most 5 integer digits (99.999,99), no sign, no extra decimals.
    static void FormataValor(ModeloEditValor& campo);

    // conexoes: the dialog's (their last error is shown on a failure).
    ModeloSuprimento(CQHControleEmissaoCupomFiscal& motor, CQHBufferDados* conexoes)
        : m_motor(motor), m_conexoes(conexoes) {}

    void SetModoAberturaDia(bool modo) { m_modoAberturaDia = modo; }
    bool GetModoAberturaDia() const { return m_modoAberturaDia; }
    CY GetValorInformado() const { return m_valorInformado; }

    // Opening: operation 32, the window on the engine's stack.
    void Abre(JanelaTela janela);
    // OK (button or command 11) with the amount typed: true when the dialog
    // ends with OK; false when a warning or error was shown and the focus
    // goes back to the amount.
    bool Confirma(CY valor, JanelaTela dialogo);
    // "Cancelar (ESC)": the window leaves the stack; the next activity stays.
    void Cancela();

private:
    void Fecha();

    CQHControleEmissaoCupomFiscal& m_motor;
    CQHBufferDados* m_conexoes;
    bool m_modoAberturaDia = false;
    CY m_valorInformado{};
    bool m_aberto = false;
};
