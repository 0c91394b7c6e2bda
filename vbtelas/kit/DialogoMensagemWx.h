#pragma once
// The wx presenter's message box: a plain wxDialog rather than GTK's native
// one, so that it takes the keyboard focus even on a display without a
// window manager. Tab and the arrows move between its buttons, Enter (or
// Space) presses the focused one, the button the caller's MB_DEFBUTTONn
// names starts focused (the first by default), Esc answers as the close box.

#include <cstdint>
#include <string>
#include <vector>

#include <wx/dialog.h>

struct CaixaMensagem;
class wxButton;

// The buttons of an MB_ style, in order, with their Win32 answers; which one
// starts focused; and the answer of Esc or of closing the box.
struct BotoesMensagem {
    struct Botao {
        std::string rotulo;  // Windows-1252, "&" before the mnemonic letter
        int resposta;
    };
    std::vector<Botao> botoes;
    size_t padrao = 0;
    int respostaFechar = 0;

    static BotoesMensagem DeEstilo(uint32_t estilo);
};

class DialogoMensagemWx : public wxDialog {
public:
    DialogoMensagemWx(wxWindow* dono, const CaixaMensagem& caixa);

    // Runs modally; the Win32 answer of the button pressed.
    int Executa();
    // The button that presses on Enter.
    size_t GetAtual() const { return m_atual; }
    const std::vector<wxButton*>& GetBotoes() const { return m_botoes; }

private:
    void OnCharHook(wxKeyEvent& evento);
    void OnShow(wxShowEvent& evento);
    void Focaliza(size_t indice);
    void Pressiona(size_t indice);

    BotoesMensagem m_tabela;
    std::vector<wxButton*> m_botoes;
    size_t m_atual = 0;
};
