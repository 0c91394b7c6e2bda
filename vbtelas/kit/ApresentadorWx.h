#pragma once
// The screen library's presenter: message boxes (DialogoMensagemWx) over
// their owner window (or the main window), captioned with the product name,
// with the MB_ styles and ID answers of Win32. Texts cross the wx boundary
// from Windows-1252. InicializaKit installs it.

#include <cstdint>
#include <string>

#include "plataforma/Apresentador.h"

class wxString;

// Windows-1252 bytes to wx text and back (characters outside it become "?").
wxString TextoParaWx(const std::string& texto);
std::string TextoDeWx(const wxString& texto);

class ApresentadorWx : public Apresentador {
public:
    int Mostra(const CaixaMensagem& caixa) override;
};

// The kit's start-up, once per program: the wx presenter and the key-state
// reader of the shortcut tables.
void InicializaKit();
