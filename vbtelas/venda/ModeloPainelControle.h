#pragma once
// The cashier's control panel without a window: which of its ten buttons and
// its Cancel button make sense for the coupon in progress (computed once, at
// opening), and what choosing a button or cancelling does to the engine. The
// panel does no work of its own: it leaves the chosen activity in the
// engine's ProximaAtividade and closes.

#include <array>
#include <cstdint>

#include "vbtelas/venda/QHControleEmissaoCupomFiscal.h"

class ModeloPainelControle {
public:
    using Atividade = CQHControleEmissaoCupomFiscal::QHAtividadeEmissaoCupomFiscal;

    // Control ids of dialog 12123.
    static constexpr int IDD = 12123;
    static constexpr int IDC_BTN_PARAMETROS = 13162;
    static constexpr int IDC_BTN_CANCELA_CUPOM = 13163;
    static constexpr int IDC_BTN_CANCELAR_ITEM = 13164;
    static constexpr int IDC_BTN_FINALIZA_VENDA = 13165;
    static constexpr int IDC_BTN_CPF_CNPJ = 13166;
    static constexpr int IDC_BTN_PRE_VENDA = 13167;
    static constexpr int IDC_BTN_DAV = 13168;
    static constexpr int IDC_BTN_DESCONTO_ITEM = 13169;
    static constexpr int IDC_BTN_ADMINISTRATIVO = 13170;
    static constexpr int IDC_BTN_IMPRESSAO_DAV = 13171;
    static constexpr int IDC_CANCELAR = 2;
    // Screen code of the panel in the shortcut table.
    static constexpr uint32_t kTelaAtalhos = 8;

    // One button: control, caption, activity it sets, shortcut command and
    // its position in the dialog (dialog units).
    struct Botao {
        int controle;
        const char* legenda;
        Atividade atividade;
        uint32_t comando;
        int x;
        int y;
    };
    static const std::array<Botao, 10>& Botoes();

    // The facts the enabling rests on.
    struct Fatos {
        bool aberto = false;       // the coupon has a COO or is open on the printer
        bool comPVDAV = false;     // filled from a pre-sale or DAV
        bool pvdavPendente = false;  // ...whose emission is not concluded
        bool recebido = false;     // something was already received
        bool prevendaPermitida = false;
        bool davPermitido = false;
    };
    static Fatos CalculaFatos(const CQHDadosCupom& cupom, const CQHDadosMestreFilial* filial);

    explicit ModeloPainelControle(CQHControleEmissaoCupomFiscal& motor) : m_motor(motor) {}

    // The panel opens over janela: operation 1, the window on the engine's
    // stack, the buttons' states computed.
    void Abre(JanelaTela janela);
    void HabilitarBotoes();
    const Fatos& GetFatos() const { return m_fatos; }
    // Whether a control (a button or IDC_CANCELAR) is enabled.
    bool Habilitado(int controle) const;

    // A button (or its shortcut): true when the panel is to close, the
    // activity left in the engine. A disabled button does nothing. A PV/DAV
    // button whose screen is not yet available warns and keeps the panel.
    bool Escolhe(int controle);
    // Escape or "Cancelar (ESC)": true when the panel is to close (back to
    // the sale); nothing while Cancel is disabled.
    bool Cancela();

private:
    void Fecha();

    CQHControleEmissaoCupomFiscal& m_motor;
    Fatos m_fatos;
    std::array<bool, 10> m_habilitado{};
    bool m_cancelarHabilitado = false;
    bool m_aberto = false;
};
