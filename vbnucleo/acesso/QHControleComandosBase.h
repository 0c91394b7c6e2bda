#pragma once
// CQHControleComandosBase: the shortcut table of one screen. Holds the screen
// code and the shortcuts stored for it, loads them through the data facade,
// tells which modifiers are held and puts the shortcut text on a push
// button's caption. The screens' command templates derive from it and turn a
// key press into a command in ProcessaTecla. No window is reached from here:
// buttons come through BotaoComando and the key state through a reader that
// the screen library installs.

#include <cstdint>
#include <functional>
#include <string>

#include "vbnucleo/acesso/QHBaseParaRotinas.h"
#include "vbnucleo/registros/QHDadosAtalho.h"
#include "vbnucleo/registros/T_Lista.h"

inline constexpr uint32_t WM_KEYDOWN = 0x0100;

// Modifier bits of GetModificadores and of CQHDadosAtalho::Modificador.
inline constexpr uint8_t MODIFICADOR_SHIFT = 1;
inline constexpr uint8_t MODIFICADOR_ALT = 2;
inline constexpr uint8_t MODIFICADOR_CTRL = 4;

// One keyboard message as the screens hand it to ProcessaTecla.
struct MensagemTecla {
    uint32_t mensagem = WM_KEYDOWN;
    uint32_t tecla = 0;  // Win32 virtual-key code
};

// A control whose caption may carry a shortcut, as the screen sees it.
class BotaoComando {
public:
    virtual ~BotaoComando() = default;
    // True for a push button (not a check box, radio or group box).
    virtual bool EhBotaoComando() const = 0;
    virtual std::string GetTexto() const = 0;
    virtual void SetTexto(const std::string& texto) = 0;
};

// "Ctrl+", "Shift+", "Alt+" for the modifier bits, then "F1".."F12", the
// letter or the digit; the key part is empty for any other key.
std::string TextoAtalho(uint8_t tecla, uint8_t modificador);

class CQHControleComandosBase : public CQHBaseParaRotinas {
public:
    CQHControleComandosBase() = default;
    CQHControleComandosBase(const CQHControleComandosBase& outro);
    CQHControleComandosBase& operator=(const CQHControleComandosBase& outro);
    ~CQHControleComandosBase() override;

    // Performs the command bound to the key; true when it was a shortcut.
    virtual bool ProcessaTecla(const MensagemTecla& mensagem) = 0;
    // Replaces the list by the facade's shortcuts of the screen code; the
    // facade's negative status, else 0.
    virtual long CarregaAtalhos();

    T_Lista<CQHDadosAtalho> GetAtalhos() const { return m_atalhos; }
    void SetAtalhos(T_Lista<CQHDadosAtalho> atalhos) { m_atalhos = atalhos; }
    uint32_t GetTela() const { return m_tela; }

    // Shift 1 + Alt 2 + Ctrl 4 of the keys held now, from the installed
    // reader (none installed: 0).
    static uint8_t GetModificadores();
    static void DefineLeitorModificadores(std::function<uint8_t()> leitor);

    // Appends " (<shortcut>)" to a push button's caption when the record
    // asks to show it and the text is not empty.
    static void SetStringAtalho(BotaoComando* botao, const CQHDadosAtalho& atalho);
    // Cuts a push button's caption before the blank that precedes its last "(".
    static void RemoveStringAtalho(BotaoComando* botao);

protected:
    void OnSetMostrarMensagens() override {}

    uint32_t m_tela = 0;  // set by the derived class's constructor
    T_Lista<CQHDadosAtalho> m_atalhos;
};
