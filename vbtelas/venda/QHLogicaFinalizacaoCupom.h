#pragma once
// CQHLogicaFinalizacaoCupom: the last screen of a sale (12136). While it
// opens it has the engine store the closed coupon and keeps the figures read
// before that; OK asks for the cash withdrawal check (activity 19).

#include <cstdint>
#include <string>

#include "vbnucleo/base/VarMoeda.h"
#include "vbtelas/venda/QHTelaEmissaoCupom.h"

class CQHControleEmissaoCupomFiscal;

class CQHLogicaFinalizacaoCupom {
public:
    struct Figuras {
        CY total{};
        CY recebido{};
        CY troco{};  // received - total, not clamped
    };

    explicit CQHLogicaFinalizacaoCupom(CQHControleEmissaoCupomFiscal& motor) : m_motor(motor) {}

    // "<caption>  - COO:  <COO in six digits>".
    static std::string Titulo(const std::string& legenda, uint32_t coo);

    // Operation 8, the window on the stack, the figures read, then the
    // coupon stored; a failed store is shown (by its message number, or by
    // the whole error record when it carries none). The dialog opens anyway.
    Figuras Abre(JanelaTela janela);
    // The coupon's COO, for the title.
    uint32_t GetCOO() const;
    void Confirma();
    void Cancela();

private:
    CQHControleEmissaoCupomFiscal& m_motor;
};
