#pragma once
// CQHLogicaParcela: what the twin instalment dialogs (12134, 12159) do with
// the instalments of the coupon's first payment: show one, change its due
// date or value through the business rules, and whether changing is still
// allowed (nothing received yet).

#include <cstdint>
#include <optional>
#include <string>

#include "vbnucleo/base/VarMoeda.h"

class CQHControleEmissaoCupomFiscal;

class CQHLogicaParcela {
public:
    static constexpr uint16_t kCampoVencimento = 16;
    static constexpr uint16_t kCampoValor = 17;

    struct Campos {
        std::string nome;
        uint32_t vencimento = 0;
        CY valor{};
    };
    // Where the focus goes after a change.
    enum class Foco { Manter, Grade, Vencimento, Valor };

    explicit CQHLogicaParcela(CQHControleEmissaoCupomFiscal& motor) : m_motor(motor) {}

    // The fields of instalment `indice`; nothing for a negative index, an
    // index outside the list or a coupon without payment.
    std::optional<Campos> Seleciona(long indice) const;
    // Changes instalment `indice` to the typed date and value. True when the
    // rules took it (the grid goes back to its first row); false with the
    // error shown and the focus by its field, or when there is nothing to
    // change.
    bool Altera(long indice, uint32_t vencimento, CY valor, Foco& foco);
    // The fields and the change button work only before anything is received.
    bool Habilitado() const;

private:
    CQHControleEmissaoCupomFiscal& m_motor;
};
