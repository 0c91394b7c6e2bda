#pragma once
// Screen tests measure each window at the size of the screen it must fit
// (ConfereLayout); a window that fails leaves its screenshot in
// capturas/<name>.png under the test's working folder (or VB_CAPTURAS).

#include <wx/app.h>
#include <wx/gdicmn.h>
#include <wx/utils.h>
#include <wx/window.h>

#include <cstdlib>
#include <string>

#include "plataforma/SistemaArquivos.h"
#include "vbtelas/kit/ConferenciaLayout.h"

// The office screen and the till's.
inline const wxSize kTelaEscritorio(1024, 768);
inline const wxSize kTelaCaixa(800, 600);

// Lets the display place and size what was shown: GTK sizes widgets in its
// own layout passes, after the events that showed them.
inline void AssentaJanela() {
    for (int i = 0; i < 4; ++i) {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->Yield(true);
        wxMilliSleep(15);
    }
    wxTheApp->ProcessPendingEvents();
    wxTheApp->Yield(true);
}

// The faults of janela, one a line (empty when none).
inline std::string ConfereTela(wxWindow* janela, const wxSize& tela, const std::string& nome) {
    AssentaJanela();
    std::string texto;
    for (const std::string& linha : ConfereLayout(janela, tela)) texto += linha + "\n";
    if (texto.empty()) return texto;
    const char* pasta = std::getenv("VB_CAPTURAS");
    const std::string destino = pasta && *pasta ? pasta : "capturas";
    sistemaarquivos::CriaPastas(destino, 0755);
    janela->Refresh();
    janela->Update();
    AssentaJanela();
    if (!SalvaCapturaTela(janela, destino + "/" + nome + ".png"))
        texto += "(no screenshot of " + nome + ")\n";
    return texto;
}
