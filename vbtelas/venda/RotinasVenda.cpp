/*
 * Gives the sale screens shared routines for showing an error record, showing a free text through
 * the current presenter, and wiping sensitive data from memory.
 */
#include "vbtelas/venda/RotinasVenda.h"

#include <string.h>

#include "plataforma/Apresentador.h"
#include "vbnucleo/registros/QHDadosErro.h"
#include "vbtelas/kit/RotinasTela.h"

void MostraErroRegistro(const CQHDadosErro& erro, wxWindow* dono) {
    TrataMensagemErro(erro.GetTipoErro(), static_cast<uint32_t>(erro.GetHr()),
                      erro.GetCodigoServidor(), static_cast<int32_t>(erro.GetCodigoErro()),
                      erro.GetMensagemErro(), dono);
}

int MostraTextoLivre(const std::string& texto, uint32_t estilo, wxWindow* dono) {
    CaixaMensagem caixa;
    caixa.texto = texto;
    caixa.estilo = estilo;
    caixa.dono = dono;
    return Apresentador::Atual().Mostra(caixa);
}

void ApagaSegredo(void* dados, size_t tamanho) {
    // Unlike a plain memset, explicit_bzero is not optimised away when the memory is not read
    // again.
    if (dados && tamanho) explicit_bzero(dados, tamanho);
}

void ApagaSegredo(std::string& texto) {
    // Wiped before clear, which would set the size to zero and leave nothing to overwrite.
    ApagaSegredo(texto.data(), texto.size());
    texto.clear();
}
