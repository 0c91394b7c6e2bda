#pragma once
// The one way the system shows a message box or the fatal-error report. The
// data library shows no window: by default texts go to stderr and the
// default button answers; the screen library installs its own presenter and
// tests install a scripted fake. Also the seam that ends the process.

#include <cstdint>
#include <functional>
#include <string>

// One message box. Texts are Windows-1252 bytes.
struct CaixaMensagem {
    int32_t numero = 0;  // number in the messages file; 0 for a free text
    std::string texto;
    std::string titulo;
    uint32_t estilo = 0;  // MB_ buttons, icon and default button
    // The window that owns the box, opaque here; the screen library's
    // presenter reads it. Null: the main window, when there is one.
    void* dono = nullptr;
};

class Apresentador {
public:
    virtual ~Apresentador() = default;
    // Shows the box and returns the button pressed (IDOK, IDYES, ...).
    virtual int Mostra(const CaixaMensagem& caixa) = 0;
    // Shows the fatal-error report; returns once the user closed it.
    virtual void MostraErroFatal(const CaixaMensagem& caixa) { Mostra(caixa); }

    // The presenter in force: the stderr one unless another was installed.
    static Apresentador& Atual();
    // Borrows the presenter; nullptr restores the stderr one.
    static void Define(Apresentador* apresentador);

    // The answer of a box whose user just accepts the default button.
    static int BotaoPadrao(uint32_t estilo);

    // Ends the process at once with this code: no destructors, no handlers.
    [[noreturn]] static void Encerra(int codigo);
    // Tests replace the ending (for instance by one that throws); an empty
    // function restores _exit. Should the replacement return, _exit follows.
    static void DefineEncerramento(std::function<void(int)> encerramento);
};

// Writes each box to stderr (as UTF-8, for the person reading it) and
// answers with the default button.
class ApresentadorTexto : public Apresentador {
public:
    int Mostra(const CaixaMensagem& caixa) override;
};
