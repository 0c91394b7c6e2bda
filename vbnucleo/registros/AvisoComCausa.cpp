/*
 * Turns the record into a warning and, when it holds both a text and a negative status, appends
 * that text to the message after a blank line.
 */
#include "vbnucleo/registros/AvisoComCausa.h"

#include <string>

#include "vbnucleo/base/QHMensagens.h"
#include "vbnucleo/registros/QHDadosErro.h"

void SetAvisoComCausa(CQHDadosErro& erro, uint32_t codigoErro) {
    erro.SetAviso(codigoErro, 0);
    const std::string causa = erro.GetMensagemErro();
    if (causa.empty() || erro.GetHr() >= 0) return;
    bool falta = false;
    const std::string texto = LeMensagem(static_cast<int32_t>(codigoErro), falta);
    erro.SetAvisoPersonalizado(texto + "\n\n" + causa, 0);
}
