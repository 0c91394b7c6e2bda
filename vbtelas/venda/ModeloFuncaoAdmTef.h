#pragma once
// The TEF administrative choice (dialog 12177) without its window: the card
// networks the printer's ECF record allows (bit 0 CIELO/REDECARD, bit 1
// TECBAN) and the network chosen (1 or 2, the TEF module numbers; 0 none).
// TECBAN is never offered.

#include <cstdint>

class ModeloFuncaoAdmTef {
public:
    static constexpr int IDD = 12177;
    static constexpr int IDC_CIELO_REDECARD = 13705;
    static constexpr int IDC_TECBAN = 13706;

    explicit ModeloFuncaoAdmTef(uint8_t permitidos) : m_permitidos(permitidos) {}

    bool CieloRedecardHabilitado() const { return (m_permitidos & 1) != 0; }
    bool TecbanHabilitado() const { return (m_permitidos & 2) != 0; }
    static bool TecbanVisivel() { return false; }
    // A choice button: true when the dialog closes with OK.
    bool Escolhe(int controle);
    uint8_t GetGerenciador() const { return m_escolhido; }

private:
    uint8_t m_permitidos;
    uint8_t m_escolhido = 0;
};
