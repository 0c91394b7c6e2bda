#pragma once
// Small routines the till's dialogs share: showing a last-error record and
// wiping a secret from memory.

#include <cstddef>
#include <string>

class CQHDadosErro;
class wxWindow;

// Shows the record with TrataMensagemErro over the owner (null: the main
// window).
void MostraErroRegistro(const CQHDadosErro& erro, wxWindow* dono);
// Overwrites the bytes so that the compiler cannot drop the write.
void ApagaSegredo(void* dados, size_t tamanho);
void ApagaSegredo(std::string& texto);
