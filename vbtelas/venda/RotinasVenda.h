#pragma once
// Small routines the till's dialogs share: showing a last-error record or a
// free text, and wiping a secret from memory.

#include <cstddef>
#include <cstdint>
#include <string>

class CQHDadosErro;
class wxWindow;

// Shows the record with TrataMensagemErro over the owner (null: the main
// window).
void MostraErroRegistro(const CQHDadosErro& erro, wxWindow* dono);
// Shows the text through the presenter in a box of the MB_ style, with no
// message number and no title, over the owner (null: the main window);
// returns the button pressed.
int MostraTextoLivre(const std::string& texto, uint32_t estilo, wxWindow* dono);
// Overwrites the bytes so that the compiler cannot drop the write.
void ApagaSegredo(void* dados, size_t tamanho);
void ApagaSegredo(std::string& texto);
