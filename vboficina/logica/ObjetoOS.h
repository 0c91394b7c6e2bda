#pragma once
// The object of a service order ("Objeto do Conserto") without a window:
// the kind chosen in "Tipo:", the values of the one panel it shows, and
// their exchange with the first InfoOS element of the working record.

#include <cstdint>
#include <functional>
#include <string>

#include "vbnucleo/registros/QHDadosPVDAV.h"

inline constexpr uint8_t kObjetoProduto = 1;
inline constexpr uint8_t kObjetoEquipamento = 2;
inline constexpr uint8_t kObjetoAutomovel = 4;

// What the shown panel holds (record positions, 0 none).
struct PainelOS {
    uint32_t produto = 0;      // product panel
    uint32_t equipamento = 0;  // equipment panel
    uint32_t marca = 0;
    uint32_t modelo = 0;
    std::string numeroSerie;  // product and equipment panels
    std::string placa;        // automobile panel
    std::string renavam;
    uint16_t ano = 0;

    bool operator==(const PainelOS&) const = default;
};

// Reads an equipment's make and model positions; false when not found.
using LeMarcaModeloEquipamento =
    std::function<bool(uint32_t equipamento, uint32_t* marca, uint32_t* modelo)>;

class LogicaObjetoOS {
public:
    // The kind whose panel is shown: 1, 2 or 4; 0 none.
    uint8_t Tipo() const { return m_tipo; }
    PainelOS& Painel() { return m_painel; }
    const PainelOS& Painel() const { return m_painel; }

    // "Tipo:" changed: the shown panel is emptied and hidden, then the
    // panel of the kind (none for any other value) is shown.
    void TrocaPainel(uint8_t tipo);
    // The working record gets one empty element when it has none; the kind
    // of its first element chooses the panel, which shows it.
    void MostraInfoOS(CQHDadosPVDAV* trabalho);
    // The shown panel's values into the first element (added when none),
    // whose kind becomes the panel's; with no panel nothing is stored.
    void ColetaInfoOS(CQHDadosPVDAV* trabalho) const;
    // The equipment panel's equipment left: its make and model are shown,
    // both 0 when no equipment is chosen or it is not found.
    void EscolheEquipamento(uint32_t equipamento, const LeMarcaModeloEquipamento& le);
    // The general tab's control for a refused field (SetFocoCampo): 0 when
    // the field has none here (a panel field of a panel not shown).
    int ControleDoCampo(uint16_t campo) const;

private:
    uint8_t m_tipo = 0;
    PainelOS m_painel;
};
