#pragma once
// The administrative panel (12162) without its window: nine operations of
// the till, each run by the engine. Every operation closes the panel (next
// activity none) except a failed operator change; Cancel goes back to the
// control panel.

#include <array>
#include <cstdint>

#include "vbtelas/venda/QHTelaEmissaoCupom.h"

class ModeloPainelAdministrativo {
public:
    static constexpr int IDD = 12162;
    static constexpr int IDC_BTN_ABERTURA = 13556;
    static constexpr int IDC_BTN_FECHAMENTO = 13557;
    static constexpr int IDC_BTN_SUPRIMENTO = 13558;
    static constexpr int IDC_BTN_SANGRIA = 13559;
    static constexpr int IDC_BTN_RETIRADA_CHEQUE = 13560;
    static constexpr int IDC_BTN_TEF = 13561;
    static constexpr int IDC_BTN_IMPRESSORA = 13562;
    static constexpr int IDC_BTN_GAVETA = 13563;
    static constexpr int IDC_BTN_TROCA_OPERADOR = 13564;
    static constexpr uint32_t kTelaAtalhos = 9;
    // Screens some buttons lead to, which may not be there yet.
    static constexpr uint32_t kTelaInformacoesImpressora = 12145;
    static constexpr uint32_t kTelaFuncaoAdmTef = 12177;

    // One button: control, caption, shortcut command, position (dialog units).
    struct Botao {
        int controle;
        const char* legenda;
        uint32_t comando;
        int x;
        int y;
    };
    static const std::array<Botao, 9>& Botoes();

    explicit ModeloPainelAdministrativo(CQHControleEmissaoCupomFiscal& motor) : m_motor(motor) {}

    // Operation 2, the panel's window on the engine's stack.
    void Abre(JanelaTela janela);
    // Runs a button's operation; true when the panel is to close (Fecha has
    // then run).
    bool Escolhe(int controle);
    // OK: next activity none, the window off the stack.
    void Fecha();
    // Cancel: back to the control panel.
    void Cancela();

private:
    // The last error of the engine's connections over its current window.
    void MostraUltimoErro();
    bool Indisponivel(uint32_t tela);
    void FechamentoDoDia();

    CQHControleEmissaoCupomFiscal& m_motor;
    bool m_aberto = false;
};
