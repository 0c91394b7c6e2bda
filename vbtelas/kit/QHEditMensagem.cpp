/*
 * Answers the message edit's read, code search and listing through its data connection, passing
 * each call's status back unchanged.
 */
#include "vbtelas/kit/QHEditMensagem.h"

long ModeloEditMensagem::Le(uint32_t ponteiro, CQHDadosMensagem* r) { return GetConexoes()->LeMensagem(ponteiro, r); }

long ModeloEditMensagem::Procura(const std::string& texto, CQHDadosMensagem* r, bool) {
    return GetConexoes()->ExisteMensagem(texto, r);
}

long ModeloEditMensagem::Busca(T_Lista<CQHDadosMensagem>* lista) {
    return GetConexoes()->BuscaMensagem(lista);
}
