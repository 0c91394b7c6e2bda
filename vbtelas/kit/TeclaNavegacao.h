#pragma once
// The one key filter of every dialog, tab page and framework view: a key press
// reduced to its Win32 virtual-key code, the modifiers held and the kind of
// control that has the focus, and its navigation class.

#include <cstdint>

// Win32 virtual-key codes that the screens compare.
inline constexpr uint32_t VK_TAB = 0x09;
inline constexpr uint32_t VK_RETURN = 0x0D;
inline constexpr uint32_t VK_ESCAPE = 0x1B;
inline constexpr uint32_t VK_PRIOR = 0x21;  // Page Up
inline constexpr uint32_t VK_NEXT = 0x22;   // Page Down
inline constexpr uint32_t VK_SUBTRACT = 0x6D;
inline constexpr uint32_t VK_F1 = 0x70;
inline constexpr uint32_t VK_F12 = 0x7B;

// What the focused control does with Enter.
enum class TipoControleFoco : uint8_t {
    Outro,
    BotaoComando,      // push button: Enter presses it
    MarcaOuOpcao,      // check box or radio button: Enter moves on
    EditMultiLinha,    // multi-line edit that takes Enter itself
};

struct TeclaNavegacao {
    bool teclaPressionada = true;  // false: any message but a key-down
    uint32_t tecla = 0;            // Win32 virtual-key code
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    TipoControleFoco controle = TipoControleFoco::Outro;
};

// Navigation classes.
enum ClasseTecla : int {
    TECLA_PROXIMO_CAMPO = 0,
    TECLA_CAMPO_ANTERIOR = 1,
    TECLA_PROXIMA_PASTA = 2,
    TECLA_PASTA_ANTERIOR = 3,
    TECLA_ACIONA_BOTAO = 4,
    TECLA_ESC = 5,
    TECLA_COMANDO = 6,
    TECLA_NAO_TRATADA = 7,
};

int ClassificaTeclaNavegacao(const TeclaNavegacao& tecla);

// Alt with a letter or digit (without Ctrl, which AltGr may add): the key of
// a menu title's mnemonic. A control that the key reaches passes it on, so
// that the frame's menu opens.
bool TeclaMnemonicoMenu(uint32_t tecla, bool ctrl, bool alt);
