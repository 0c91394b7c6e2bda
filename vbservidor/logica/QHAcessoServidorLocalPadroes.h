/*
 * Runs a list query on a server object that answers with a raw array: the caller's list is
 * emptied, a non-negative answer is converted into it, the array is freed and the status becomes
 * the result.
 */
#pragma once
// The server program's own pattern beside those of CQHAcessoLocal, for the
// sources of CQHAcessoServidorLocal only.

#include "vbnucleo/local/QHAcessoLocalPadroes.h"
#include "vbservidor/logica/QHAcessoServidorLocal.h"

template <class S, class E, class T, class F>
int CQHAcessoServidorLocal::ListaPonteiros(uint32_t codigoFalha, T_Lista<T>* lista,
                                           CQHDadosErro* erro, F&& chamada) {
    if (lista != nullptr) lista->RemoveTodos();
    acessolocal::LimpaErro(erro);
    S* servidor = Servidor<S>(erro);
    if (servidor == nullptr) return 0;
    auto resultado = acessolocal::Zerado<REG_QH_LISTA_PONTEIROS<E>>();
    const long status = chamada(servidor, &resultado);
    // A null lista does not stop the call; its answer is just dropped.
    if (status >= 0 && lista != nullptr && resultado.Lista != nullptr && resultado.Quantidade > 0)
        lista->CopiarDe(resultado.Lista, resultado.Quantidade);
    // Reached for failed calls too, and after the copy, which still reads the array.
    T_Lista<T>::LiberaArray(resultado.Lista, resultado.Quantidade);
    return acessolocal::Resposta(status, erro, codigoFalha);
}
