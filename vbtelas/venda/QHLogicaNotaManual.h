#pragma once
// CQHLogicaNotaManual: date and number of a manual invoice (dialog 12210),
// checked against the window of dates the general settings allow and stored
// in the engine's coupon in progress as a manual-invoice registration.

#include <cstdint>

#include "vbtelas/venda/QHTelaEmissaoCupom.h"

class CQHControleEmissaoCupomFiscal;
class CQHDadosMestre;

class CQHLogicaNotaManual {
public:
    static constexpr int32_t kDataInvalida = 109;
    static constexpr int32_t kNumeroAusente = 372;
    static constexpr uint32_t kPrimeiroDiaPadrao = 20120101;

    // First and last allowed day, yyyymmdd.
    struct JanelaDatas {
        uint32_t primeiro = 0;
        uint32_t ultimo = 0;
    };
    // From the settings' months (yyyymm, 0 none); without a last month the
    // window ends today, so that invoices of later years stay possible.
    static JanelaDatas Janela(const CQHDadosMestre& mestre, uint32_t hoje);
    // Today on the clock seam, yyyymmdd.
    static uint32_t Hoje();

    explicit CQHLogicaNotaManual(CQHControleEmissaoCupomFiscal& motor) : m_motor(motor) {}

    // The dialog's window becomes the owner of the engine's messages.
    void Abre(JanelaTela janela);
    // 0 when the data are accepted; else the message shown (109 date,
    // 372 number). An unreadable settings record is a fatal report.
    int32_t Valida(uint32_t data, uint32_t numero);
    // Valida, then the coupon takes date, number and origin 64 and the
    // window leaves the stack: 0. Else Valida's message, nothing changed.
    int32_t Confirma(uint32_t data, uint32_t numero);
    void Cancela();

private:
    CQHControleEmissaoCupomFiscal& m_motor;
};
