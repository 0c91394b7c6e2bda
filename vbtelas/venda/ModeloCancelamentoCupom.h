#pragma once
// The coupon cancellation dialog without a window: which coupon would be
// cancelled (the one in progress, else the printer's last coupon), its COO,
// the printer's current COO and the coupon's customer; then, once the
// cashier confirms, the engine's cancellation. The customer's data are only
// shown, never traced nor written anywhere.

#include <cstdint>
#include <string>

#include "vbtelas/venda/QHControleEmissaoCupomFiscal.h"

class ModeloCancelamentoCupom {
public:
    // Control ids of dialog 12141.
    static constexpr int IDD = 12141;
    static constexpr int IDC_COO_ATUAL = 13365;
    static constexpr int IDC_COO_CF = 13366;
    static constexpr int IDC_CPF_CNPJ = 13367;
    static constexpr int IDC_NOME = 13368;
    static constexpr int IDC_ENDERECO = 13369;
    // Screen code in the shortcut table and the command bound to OK.
    static constexpr uint32_t kTelaAtalhos = 10;
    static constexpr uint32_t kComandoConfirmar = 11;
    // The parts of the last coupon the printer access reads.
    static constexpr unsigned long kPartesUltimoCupom = 512;

    // What the dialog shows.
    struct Campos {
        uint32_t cooAtual = 0;
        uint32_t cooCupom = 0;
        std::string cpfCnpj;
        std::string nome;
        std::string endereco;
    };

    explicit ModeloCancelamentoCupom(CQHControleEmissaoCupomFiscal& motor) : m_motor(motor) {}

    // Operation 9, the window pushed, the fields filled.
    void Abre(JanelaTela janela);
    const Campos& GetCampos() const { return m_campos; }

    // OK: question 253, then the engine's cancellation; true when the
    // dialog is to close (cancelled). A refusal is shown and keeps it open.
    bool Confirma();
    // Cancel: back to the control panel.
    void Cancela();

private:
    void Preenche();
    void Fecha();

    CQHControleEmissaoCupomFiscal& m_motor;
    Campos m_campos;
    JanelaTela m_janela = nullptr;
    bool m_aberto = false;
};
