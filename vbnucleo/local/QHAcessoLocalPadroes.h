/*
 * Templates that wrap a call on a server object in the conversion between the caller's records and
 * the plain structures the object works with. The caller names the server type, and the operation
 * comes in as a callable that receives the object and, in most patterns, a structure or array.
 * Servidor<S> fetches the object for all five patterns and Resposta turns the status into their
 * answer. They differ in when the output is emptied and in whether data from a failed call is
 * still converted.
 */
#pragma once
// The patterns of CQHAcessoLocal's forwarding calls, for its own sources and
// its subclasses'. Every one follows one frame: outputs cleared as the pattern
// says, the caller's error record cleared, the object fetched (null: the set's
// last error is the answer), the call, then what came back converted and every
// array freed on success and on failure alike; a negative status goes into the
// error record with the route's server code, kind 0.

#include <cstring>
#include <type_traits>

#include "vbnucleo/integracao/ServidorConexaoVelmo.h"
#include "vbnucleo/local/QHAcessoLocal.h"
#include "vbnucleo/servidor/ServidorCupomFiscal.h"
#include "vbnucleo/servidor/ServidorMapaResumo.h"
#include "vbnucleo/servidor/ServidorMestre.h"
#include "vbnucleo/servidor/ServidorPVDAV.h"

// The server code a failed call of an operation reports.
#define QH_CODIGO_FALHA(Nome) \
    (std::integral_constant<uint32_t, RotaLocal(OperacaoAcesso_##Nome).codigoFalha>::value)

namespace acessolocal {

// The error record is optional; without one a caller learns only that the call failed.
inline void LimpaErro(CQHDadosErro* erro) {
    if (erro != nullptr) erro->Limpar();
}

// 1 for a status of 0 or more; otherwise the status and the server code.
inline int Resposta(long status, CQHDadosErro* erro, uint32_t codigoFalha) {
    // Every status from 0 up becomes 1, so a count returned by the object is lost: 0 and 3 both
    // give 1, while -5 goes to Falha with the code.
    if (status >= 0) return 1;
    return CQHAcessoBase::Falha(erro, status, static_cast<EServidorAcesso>(codigoFalha));
}

// Zeroes the whole structure so that its pointers start out null. The release after the call then
// finds no stray pointer in fields the object never filled.
template <class D>
D Zerado() {
    D dados;
    std::memset(static_cast<void*>(&dados), 0, sizeof dados);
    return dados;
}

}  // namespace acessolocal

template <class S>
S* CQHAcessoLocal::Servidor(CQHDadosErro* erro) {
    S* servidor = nullptr;
    if constexpr (std::is_same_v<S, CServidorMestre>) {
        servidor = m_servidores.GetServidorMestre();
    } else if constexpr (std::is_same_v<S, CServidorConexaoVelmo>) {
        servidor = m_servidores.GetServidorVelmo();
    } else if constexpr (std::is_same_v<S, CServidorCupomFiscal>) {
        servidor = m_servidores.GetServidorCupomFiscal();
    } else if constexpr (std::is_same_v<S, CServidorMapaResumo>) {
        servidor = m_servidores.GetServidorMapaResumo();
    } else {
        // An unsupported server type stops the build here instead of silently getting the PVDAV
        // object.
        static_assert(std::is_same_v<S, CServidorPVDAV>);
        servidor = m_servidores.GetServidorPVDAV();
    }
    if (servidor == nullptr && erro != nullptr) *erro = m_servidores.GetUltimoErro();
    return servidor;
}

template <class S, class R, class F>
int CQHAcessoLocal::Le(uint32_t codigoFalha, R* registro, CQHDadosErro* erro, F&& chamada,
                       uint32_t opcoes) {
    // Clearing comes before the fetch, so a missing object also leaves an empty record, unless
    // kNaoLimpaSaida asks to keep the content.
    if ((opcoes & kNaoLimpaSaida) == 0) registro->Limpar();
    acessolocal::LimpaErro(erro);
    S* servidor = Servidor<S>(erro);
    if (servidor == nullptr) return 0;
    auto dados = acessolocal::Zerado<typename R::Dados>();
    const long status = chamada(servidor, &dados);
    // Has to run before LiberaCopia, which releases the arrays that dados points to.
    if (status >= 0 || (opcoes & kConverteNaFalha) != 0) registro->CopiarDe(&dados);
    R::LiberaCopia(dados);
    return acessolocal::Resposta(status, erro, codigoFalha);
}

template <class S, class R, class F>
int CQHAcessoLocal::Lista(uint32_t codigoFalha, EPadraoLocal modo, T_Lista<R>* lista,
                          CQHDadosErro* erro, F&& chamada) {
    // The other two modes leave the list alone here, so its entries survive a failed fetch.
    if (modo == EPadraoLocal::Lista) lista->RemoveTodos();
    acessolocal::LimpaErro(erro);
    S* servidor = Servidor<S>(erro);
    if (servidor == nullptr) return 0;
    REG_QH_LISTA<typename R::Dados> resultado{0, nullptr};
    const long status = chamada(servidor, &resultado);
    // In append mode a failing search still delivers what it found, and the failure is reported
    // all the same.
    const bool converte = status >= 0 || modo == EPadraoLocal::ListaAcrescenta;
    // A null array or a count of 0 skips the conversion, leaving the list as it was after the step
    // at the top.
    if (converte && resultado.Lista != nullptr && resultado.Quantidade > 0) {
        if (modo == EPadraoLocal::ListaAcrescenta) {
            for (uint32_t i = 0; i < resultado.Quantidade; ++i) {
                R registro;
                registro.CopiarDe(&resultado.Lista[i]);
                lista->Adiciona(registro);
            }
        } else {
            lista->CopiarDe(resultado.Lista, resultado.Quantidade);
        }
    }
    T_Lista<R>::LiberaArray(resultado.Lista, resultado.Quantidade);
    return acessolocal::Resposta(status, erro, codigoFalha);
}

template <class S, class R, class F>
int CQHAcessoLocal::LePonteiros(uint32_t codigoFalha, uint32_t quantidade, T_Lista<R>* lista,
                                CQHDadosErro* erro, F&& chamada, uint32_t opcoes) {
    lista->RemoveTodos();
    acessolocal::LimpaErro(erro);
    const bool atalho = (opcoes & kSemAtalhoZero) == 0 && quantidade == 0;
    // Returning here makes a count of 0 succeed even when the object is unavailable. Without the
    // option the fetch comes first, and its failure answers 0.
    if (atalho && (opcoes & kZeroAntesDoObjeto) != 0) return 1;
    S* servidor = Servidor<S>(erro);
    if (servidor == nullptr) return 0;
    if (atalho) return 1;
    using D = typename R::Dados;
    // Stays null when kSemAtalhoZero lets a count of 0 through, so the callable must accept a null
    // array then.
    D* registros = nullptr;
    if (quantidade > 0) {
        registros = new D[quantidade];
        // Entries the object does not fill keep null pointers, which the release of the whole
        // array relies on.
        std::memset(static_cast<void*>(registros), 0, sizeof(D) * quantidade);
    }
    const long status = chamada(servidor, registros);
    if (status >= 0 || (opcoes & kConverteNaFalha) != 0) {
        // Converts all the requested entries, not just those found: for 3 keys the list is given
        // 3, including any the object left at zero.
        lista->CopiarDe(registros, quantidade);
    }
    T_Lista<R>::LiberaArray(registros, quantidade);
    return acessolocal::Resposta(status, erro, codigoFalha);
}

template <class S, class R, class F>
int CQHAcessoLocal::Grava(uint32_t codigoFalha, R* registro, CQHDadosErro* erro, F&& chamada) {
    acessolocal::LimpaErro(erro);
    S* servidor = Servidor<S>(erro);
    if (servidor == nullptr) return 0;
    auto dados = acessolocal::Zerado<typename R::Dados>();
    // A null record does not stop the call: the object then receives a structure of zeros.
    if (registro != nullptr) registro->CopiarPara(&dados);
    // dados is not converted back afterwards, so whatever the store assigns reaches the caller
    // only through the lambda's own captures.
    const long status = chamada(servidor, dados);
    R::LiberaCopia(dados);
    return acessolocal::Resposta(status, erro, codigoFalha);
}

// For calls with no record to convert. Outputs captured by the callable are not cleared here, so
// the caller must do that beforehand.
template <class S, class F>
int CQHAcessoLocal::Chama(uint32_t codigoFalha, CQHDadosErro* erro, F&& chamada) {
    acessolocal::LimpaErro(erro);
    S* servidor = Servidor<S>(erro);
    if (servidor == nullptr) return 0;
    return acessolocal::Resposta(chamada(servidor), erro, codigoFalha);
}
