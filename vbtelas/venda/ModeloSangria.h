#pragma once
// The cash withdrawal dialog (12148) without its window: it shows the cash
// now in the till and withdraws an amount no greater than that cash, read
// again at the moment of the withdrawal.

#include <cstdint>
#include <string>

#include "vbnucleo/base/VarMoeda.h"
#include "vbtelas/venda/QHTelaEmissaoCupom.h"

class CQHBufferDados;

class ModeloSangria {
public:
    static constexpr int IDD = 12148;
    static constexpr int IDC_VALOR = 13430;
    static constexpr int IDC_ROTULO_DISPONIVEL = 13431;
    static constexpr int IDC_DISPONIVEL = 13432;
    static constexpr int IDC_ROTULO_VALOR = 13429;
    static constexpr uint32_t kTelaAtalhos = 16;
    static constexpr uint32_t kComandoConfirmar = 11;

    ModeloSangria(CQHControleEmissaoCupomFiscal& motor, CQHBufferDados* conexoes)
        : m_motor(motor), m_conexoes(conexoes) {}

    // Opening: operation 33, the window on the stack, the cash read.
    void Abre(JanelaTela janela);
    // Reads the cash in the till; a failed read keeps the last value.
    void MostraValorDisponivel();
    CY GetValorDisponivel() const { return m_valorDisponivel; }
    // The cash as shown: "." thousands, "," decimals, at least two.
    const std::string& GetTextoDisponivel() const { return m_textoDisponivel; }

    // OK (button or command 11) with the amount typed: true when the dialog
    // ends with OK (next activity none); false when a warning or error was
    // shown and the focus goes back to the amount.
    bool Confirma(CY valor, JanelaTela dialogo);
    void Cancela();

private:
    void Fecha();

    CQHControleEmissaoCupomFiscal& m_motor;
    CQHBufferDados* m_conexoes;
    CY m_valorDisponivel{};
    std::string m_textoDisponivel;
    bool m_aberto = false;
};
