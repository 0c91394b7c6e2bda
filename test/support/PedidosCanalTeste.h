#pragma once
// The bytes of a data call of any row of the operation table, for the tests
// that speak to the server as a client of their own would: the default
// request (records and lists of one record naming printer 1, serial
// SERIE-A), the same with every pointer argument null, and a request of
// the caller's own arguments.
#include <cstring>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "vbnucleo/acesso/TabelaOperacoesAcesso.h"
#include "vbnucleo/canal/ParametrosCanal.h"
#include "vbnucleo/registros/QHDadosAtualizacaoInicialEstoque.h"
#include "vbnucleo/registros/QHDadosChequeRecebido.h"
#include "vbnucleo/registros/QHDadosControleEmissorECF.h"
#include "vbnucleo/registros/QHDadosCupom.h"
#include "vbnucleo/registros/QHDadosCupomMovimentoCaixa.h"
#include "vbnucleo/registros/QHDadosInfoSincronizacao.h"
#include "vbnucleo/registros/QHDadosMapaResumo.h"
#include "vbnucleo/registros/QHDadosMovimentacaoEstoque.h"
#include "vbnucleo/registros/QHDadosTrocaOperador.h"
#include "vbnucleo/registros/QHInfoEmissorECF.h"

namespace pedidos_canal {

inline constexpr uint32_t kImpressoraA = 1;
inline constexpr const char* kSerieA = "SERIE-A";

template <class V>
void NomeiaImpressoraA(V& valor) {
    if constexpr (std::is_same_v<V, CQHDadosCupom> || std::is_same_v<V, CQHDadosChequeRecebido>) {
        valor.SetPonteiroEmissorECF(kImpressoraA);
    } else if constexpr (std::is_same_v<V, CQHDadosCupomMovimentoCaixa> ||
                         std::is_same_v<V, CQHDadosTrocaOperador> ||
                         std::is_same_v<V, CQHDadosMapaResumo> ||
                         std::is_same_v<V, CQHDadosAtualizacaoInicialEstoque>) {
        valor.SetPonteiroECF(kImpressoraA);
    } else if constexpr (std::is_same_v<V, CQHDadosMovimentacaoEstoque>) {
        valor.SetPonteiroEmissorECFCupom(kImpressoraA);
    } else if constexpr (std::is_same_v<V, CQHDadosControleEmissorECF> ||
                         std::is_same_v<V, CQHDadosInfoSincronizacao>) {
        valor.SetNumeroSerial(kSerieA);
    } else if constexpr (std::is_same_v<V, _REG_QH_INFO_EMISSOR_ECFPS>) {
        std::strcpy(valor.NumeroSerial, kSerieA);
    } else if constexpr (canal::EhListaT<V>::value) {
        typename canal::EhListaT<V>::Elemento elemento;
        NomeiaImpressoraA(elemento);
        valor.Adiciona(elemento);
    }
}

// One argument of a default request: a value of its type, passed as the
// operation takes it; with Nulo, a pointer is passed null.
template <class T, bool Nulo = false>
struct Amostra {
    using V = std::remove_cv_t<std::remove_pointer_t<std::remove_cvref_t<T>>>;
    Amostra() { NomeiaImpressoraA(valor); }
    V valor{};
    T Argumento() {
        if constexpr (std::is_pointer_v<T>) {
            return Nulo ? nullptr : &valor;
        } else {
            return valor;
        }
    }
};

template <class... Ps>
struct Codificador {
    template <bool Nulo, class... T>
    static std::string Amostras() {
        if constexpr (!canal::OperacaoTransmissivel<Ps...>()) {
            return std::string();
        } else {
            std::tuple<Amostra<T, Nulo>...> amostras;
            CEscritorCanal w;
            std::apply([&](auto&... a) { canal::CodificaPedido<Ps...>(w, a.Argumento()...); },
                       amostras);
            return w.Saida();
        }
    }
    // Whether a null of some pointer argument has the call refused.
    static constexpr bool kObrigatorios = (Ps::kObrigatorio || ...);
    template <class... A>
    static std::string Com(A&&... argumentos) {
        CEscritorCanal w;
        canal::CodificaPedido<Ps...>(w, argumentos...);
        return w.Saida();
    }
};

template <EOperacaoAcesso Op>
struct Pedido;
#define QH_OP(Nome, Servidor, AvisoLocal, AvisoRemoto, ...)                                        \
    template <>                                                                                    \
    struct Pedido<OperacaoAcesso_##Nome> {                                                         \
        using C = Codificador<QH_CANAL_PARAMETROS(__VA_ARGS__)>;                                   \
        static std::string Padrao() {                                                              \
            return C::template Amostras<false, QH_TIPOS(__VA_ARGS__)>();                           \
        }                                                                                          \
        static std::string Nulos() { return C::template Amostras<true, QH_TIPOS(__VA_ARGS__)>(); } \
        static constexpr bool kObrigatorios = C::kObrigatorios;                                    \
        template <class... A>                                                                      \
        static std::string Com(A&&... a) {                                                         \
            return C::Com(std::forward<A>(a)...);                                                  \
        }                                                                                          \
    };
#include "vbnucleo/acesso/OperacoesAcesso.def"
#undef QH_OP

using Gerador = std::string (*)();
// By operation number.
inline constexpr Gerador kPadroes[] = {
#define QH_OP(Nome, ...) &Pedido<OperacaoAcesso_##Nome>::Padrao,
#include "vbnucleo/acesso/OperacoesAcesso.def"
#undef QH_OP
};
inline constexpr Gerador kNulos[] = {
#define QH_OP(Nome, ...) &Pedido<OperacaoAcesso_##Nome>::Nulos,
#include "vbnucleo/acesso/OperacoesAcesso.def"
#undef QH_OP
};
// Whether the row takes a pointer argument that may not be absent.
inline constexpr bool kObrigatorios[] = {
#define QH_OP(Nome, ...) Pedido<OperacaoAcesso_##Nome>::kObrigatorios,
#include "vbnucleo/acesso/OperacoesAcesso.def"
#undef QH_OP
};

}  // namespace pedidos_canal
