#pragma once
// How each parameter of a data operation crosses the channel, by direction
// (E in, S out, ES in and out) and type, for both ends:
//   client  CodificaPedido (E, ES values; S only says whether the caller gave
//           a place), DecodificaResposta (S, ES into the caller's place);
//   server  DecodificaPedido into a holder, Argumento for the back end's
//           call, CodificaResposta of what the back end left.
// A pointer argument travels with a presence byte; the server hands a null on
// only where the row's direction says the argument may be absent (EO, SO,
// ESO), and refuses the call otherwise. An array (const number or position
// pointer) takes its count from the 32-bit count just before it and is
// refused when its own count differs; a count of 0 is its only null.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "vbnucleo/canal/CodificacaoCanal.h"
#include "vbnucleo/registros/QHIntegracaoCupomFiscal.h"
#include "vbnucleo/registros/QHIntegracaoMapaResumo.h"

namespace canal {

struct DirE {};
struct DirS {};
struct DirES {};
// The directions of a row's parameters: the sense, and whether the caller
// may leave the pointer null.
template <class D, bool Opcional>
struct Direcao {
    using Sentido = D;
    static constexpr bool kOpcional = Opcional;
};
using DirecaoE = Direcao<DirE, false>;
using DirecaoS = Direcao<DirS, false>;
using DirecaoES = Direcao<DirES, false>;
using DirecaoEO = Direcao<DirE, true>;
using DirecaoSO = Direcao<DirS, true>;
using DirecaoESO = Direcao<DirES, true>;

// How an out list meets what the caller's list held.
enum class ModoLista { Substitui, SubstituiSeAchou, Acrescenta };

template <class T>
constexpr bool EhArrayEntrada() {
    using A = std::remove_cv_t<std::remove_pointer_t<T>>;
    return std::is_pointer_v<T> && std::is_const_v<std::remove_pointer_t<T>> &&
           (std::is_same_v<A, uint32_t> || std::is_same_v<A, uint64_t> ||
            std::is_same_v<A, _REG_QH_POSICAO_CUPOMPS>);
}

template <class T>
constexpr bool EhListaDonoArray() {
    return EhListaPonteiros<T>::value || std::is_same_v<T, _REG_QH_LISTA_POSICAO_CUPOMPS>;
}

template <class V>
void EsvaziaValor(V& valor) {
    if constexpr (EhRegistro<V>()) {
        valor.Limpar();
    } else if constexpr (EhListaT<V>::value) {
        valor.RemoveTodos();
    } else if constexpr (std::is_same_v<V, std::string> || EhVetor<V>::value) {
        valor.clear();
    } else {
        std::memset(static_cast<void*>(&valor), 0, sizeof(V));
    }
}

// An out value read into the caller's place as the operation's list mode says.
template <class V>
bool DecodificaSaida(CLeitorCanal& r, V& destino, ModoLista modo) {
    if constexpr (EhListaT<V>::value) {
        // A replacing answer is read straight into the caller's list, never
        // held twice; an empty one of SubstituiSeAchou leaves it as it was.
        if (modo != ModoLista::Acrescenta) {
            CLeitorCanal espia = r;
            uint32_t quantidade = 0;
            if (modo == ModoLista::Substitui || !espia.LeInteiro(quantidade) || quantidade > 0)
                return Decodifica(r, destino);
        }
        V lida;
        if (!Decodifica(r, lida)) return false;
        for (int i = 0; i < lida.GetQuantidade(); ++i) destino.Adiciona(lida.GetRef(i));
        return true;
    } else if constexpr (EhVetor<V>::value) {
        V lida;
        if (!Decodifica(r, lida)) return false;
        if (modo == ModoLista::Acrescenta) {
            destino.insert(destino.end(), lida.begin(), lida.end());
        } else {
            destino = std::move(lida);
        }
        return true;
    } else if constexpr (EhListaDonoArray<V>()) {
        return DecodificaListaPonteiros(r, destino);
    } else {
        return Decodifica(r, destino);
    }
}

template <class V>
void LiberaSuporte(V& valor) {
    if constexpr (EhListaDonoArray<V>()) {
        delete[] valor.Lista;
        valor.Lista = nullptr;
        valor.Quantidade = 0;
    }
}

// A value passed by value or by const reference: in only.
template <class D, class P>
struct Parametro {
    using V = std::remove_cvref_t<P>;
    static constexpr bool kTransmissivel = Transmissivel<V>();
    struct Suporte {
        V valor{};
    };
    static void CodificaPedido(CEscritorCanal& w, const P& arg) { Codifica(w, arg); }
    static bool DecodificaPedido(CLeitorCanal& r, Suporte& s) { return Decodifica(r, s.valor); }
    static const V& Argumento(Suporte& s) { return s.valor; }
    static void CodificaResposta(CEscritorCanal&, Suporte&) {}
    static bool DecodificaResposta(CLeitorCanal&, const P&, ModoLista) { return true; }
    static void EsvaziaSaida(const P&, ModoLista) {}
};

// A pointer: one record, list, text or struct, or an array of numbers.
template <class D, class T>
struct Parametro<D, T*> {
    using V = std::remove_cv_t<T>;
    static constexpr bool kArray = EhArrayEntrada<T*>();
    // A number the server writes through a pointer starts from the caller's
    // value, as a server that leaves it alone would leave it.
    static constexpr bool kEntra = !std::is_same_v<D, DirS> || std::is_arithmetic_v<V>;
    static constexpr bool kSai = !std::is_same_v<D, DirE> && !std::is_const_v<T>;
    static constexpr bool kTransmissivel = Transmissivel<V>();

    struct Suporte {
        Suporte() = default;
        ~Suporte() {
            if constexpr (!kArray) LiberaSuporte(valor());
        }
        Suporte(const Suporte&) = delete;
        Suporte& operator=(const Suporte&) = delete;
        bool presente = false;
        std::vector<V> array;
        // The value is built in place only for non-array pointers.
        std::conditional_t<kArray, char, V> bruto{};
        V& valor() {
            if constexpr (kArray) {
                return array.front();
            } else {
                return bruto;
            }
        }
    };

    static void CodificaPedido(CEscritorCanal& w, T* arg) {
        if constexpr (kArray) {
            const uint32_t n = arg == nullptr ? 0 : w.ultimaQuantidade;
            w.Contagem(n);
            for (uint32_t i = 0; i < n; ++i) Codifica(w, arg[i]);
        } else {
            w.Inteiro<uint8_t>(arg != nullptr ? 1 : 0);
            if (arg != nullptr && kEntra) Codifica(w, *arg);
        }
    }
    static bool DecodificaPedido(CLeitorCanal& r, Suporte& s) {
        if constexpr (kArray) {
            const uint32_t esperado = r.ultimaQuantidade;
            uint32_t n = 0;
            if (!r.LeContagem(n, TamanhoMinimo<V>()) || n != esperado) return false;
            s.array.resize(n);
            for (auto& e : s.array)
                if (!Decodifica(r, e)) return false;
            s.presente = n != 0;
            return true;
        } else {
            uint8_t presente = 0;
            if (!r.LeInteiro(presente) || presente > 1) return false;
            s.presente = presente != 0;
            if (s.presente && kEntra) return Decodifica(r, s.bruto);
            return true;
        }
    }
    static T* Argumento(Suporte& s) {
        if constexpr (kArray) {
            return s.array.empty() ? nullptr : s.array.data();
        } else {
            return s.presente ? &s.bruto : nullptr;
        }
    }
    static void CodificaResposta(CEscritorCanal& w, Suporte& s) {
        if constexpr (kSai && !kArray) {
            if (s.presente) Codifica(w, s.bruto);
        }
    }
    static bool DecodificaResposta(CLeitorCanal& r, T* arg, ModoLista modo) {
        if constexpr (kSai && !kArray) {
            if (arg == nullptr) return true;
            return DecodificaSaida(r, *arg, modo);
        } else {
            return true;
        }
    }
    // The client's first step: an out value is cleared, an out list emptied
    // unless the operation keeps the caller's list.
    static void EsvaziaSaida(T* arg, ModoLista modo) {
        if constexpr (std::is_same_v<D, DirS> && !std::is_const_v<T> && Transmissivel<V>()) {
            if (arg == nullptr) return;
            if constexpr (EhListaT<V>::value || EhVetor<V>::value) {
                if (modo != ModoLista::Substitui) return;
            }
            if constexpr (!std::is_arithmetic_v<V>) EsvaziaValor(*arg);
        }
    }
};

// The product filter: its name words travel as a text after the struct's
// other bytes; on the server the filter points at the decoded text.
template <class D>
struct Parametro<D, const _REG_QH_FILTRO_PRODUTO_SERVICOPS&> {
    using V = _REG_QH_FILTRO_PRODUTO_SERVICOPS;
    static constexpr bool kTransmissivel = true;
    static constexpr std::size_t kPonteiros[] = {offsetof(V, NomeProdutoServico)};
    struct Suporte {
        V valor{};
        std::string nome;
    };
    static void CodificaPedido(CEscritorCanal& w, const V& filtro) {
        CodificaSemPonteiros(w, filtro, kPonteiros);
        const bool temNome = filtro.NomeProdutoServico != nullptr;
        w.Inteiro<uint8_t>(temNome ? 1 : 0);
        if (temNome) w.Texto(filtro.NomeProdutoServico);
    }
    static bool DecodificaPedido(CLeitorCanal& r, Suporte& s) {
        uint8_t temNome = 0;
        if (!DecodificaSemPonteiros(r, s.valor, kPonteiros) || !r.LeInteiro(temNome) ||
            temNome > 1) {
            return false;
        }
        s.valor.NomeProdutoServico = nullptr;
        if (temNome == 0) return true;
        if (!DecodificaTexto(r, s.nome, MaximoDe<decltype(V::TamanhoNome)>() - 1) ||
            s.nome.find('\0') != std::string::npos) {
            return false;
        }
        s.valor.NomeProdutoServico = s.nome.data();
        return true;
    }
    static const V& Argumento(Suporte& s) { return s.valor; }
    static void CodificaResposta(CEscritorCanal&, Suporte&) {}
    static bool DecodificaResposta(CLeitorCanal&, const V&, ModoLista) { return true; }
    static void EsvaziaSaida(const V&, ModoLista) {}
};

// The brand and model filter: its code travels as a text after the struct's
// other bytes; on the server the filter points at the decoded text and its
// length is the text's.
template <class D>
struct Parametro<D, const _REG_QH_FILTRO_MARCA_MODELOPS&> {
    using V = _REG_QH_FILTRO_MARCA_MODELOPS;
    static constexpr bool kTransmissivel = true;
    static constexpr std::size_t kPonteiros[] = {offsetof(V, Codigo)};
    struct Suporte {
        V valor{};
        std::string codigo;
    };
    static void CodificaPedido(CEscritorCanal& w, const V& filtro) {
        CodificaSemPonteiros(w, filtro, kPonteiros);
        const bool temCodigo = filtro.Codigo != nullptr;
        w.Inteiro<uint8_t>(temCodigo ? 1 : 0);
        if (temCodigo) w.Texto(std::string(filtro.Codigo, filtro.TamanhoCodigo));
    }
    static bool DecodificaPedido(CLeitorCanal& r, Suporte& s) {
        uint8_t temCodigo = 0;
        if (!DecodificaSemPonteiros(r, s.valor, kPonteiros) || !r.LeInteiro(temCodigo) ||
            temCodigo > 1) {
            return false;
        }
        s.valor.Codigo = nullptr;
        if (temCodigo == 0) {
            s.valor.TamanhoCodigo = 0;
            return true;
        }
        if (!DecodificaTexto(r, s.codigo, MaximoDe<decltype(V::TamanhoCodigo)>())) return false;
        s.valor.TamanhoCodigo = static_cast<uint16_t>(s.codigo.size());
        s.valor.Codigo = s.codigo.data();
        return true;
    }
    static const V& Argumento(Suporte& s) { return s.valor; }
    static void CodificaResposta(CEscritorCanal&, Suporte&) {}
    static bool DecodificaResposta(CLeitorCanal&, const V&, ModoLista) { return true; }
    static void EsvaziaSaida(const V&, ModoLista) {}
};

// Requests that point at an array of their own, counted by one of their
// fields: the struct's other bytes, a presence byte (a null array stays null,
// which some requests read as "select by the other fields"), and when present
// the count, which must equal the count field, and the elements. On the
// server the request points at the decoded array.
template <class V>
struct ArrayDoPedido;
// The hand-overs to the ERP: the documents' composite keys.
template <class V>
struct ArrayChavesCompostas {
    using Elemento = uint64_t;
    static constexpr std::size_t kPonteiros[] = {offsetof(V, ChavesCompostas)};
    static uint32_t Quantidade(const V& v) { return v.Quantidade; }
    static Elemento* const& Array(const V& v) { return v.ChavesCompostas; }
    static Elemento*& Array(V& v) { return v.ChavesCompostas; }
};
template <>
struct ArrayDoPedido<_REG_QH_INTEGRACAO_MAPA_RESUMOPS>
    : ArrayChavesCompostas<_REG_QH_INTEGRACAO_MAPA_RESUMOPS> {};
template <>
struct ArrayDoPedido<_REG_QH_INTEGRACAO_CUPOM_FISCALPS>
    : ArrayChavesCompostas<_REG_QH_INTEGRACAO_CUPOM_FISCALPS> {};
template <>
struct ArrayDoPedido<_REG_QH_FILTRO_LIMITE_CREDITOPS> {
    using V = _REG_QH_FILTRO_LIMITE_CREDITOPS;
    using Elemento = _REG_QH_FILTRO_LIMITE_CREDITO_LINHAPS;
    static constexpr std::size_t kPonteiros[] = {offsetof(V, ListaLinhas)};
    static uint32_t Quantidade(const V& v) { return v.QuantidadeLinhas; }
    static Elemento* const& Array(const V& v) { return v.ListaLinhas; }
    static Elemento*& Array(V& v) { return v.ListaLinhas; }
};

template <class V>
concept PedidoComArray = requires {
    ArrayDoPedido<V>::kPonteiros;
};

template <PedidoComArray V>
void CodificaPedidoComArray(CEscritorCanal& w, const V& pedido) {
    using A = ArrayDoPedido<V>;
    CodificaSemPonteiros(w, pedido, A::kPonteiros);
    const auto* array = A::Array(pedido);
    w.Inteiro<uint8_t>(array != nullptr ? 1 : 0);
    if (array == nullptr) return;
    const uint32_t n = A::Quantidade(pedido);
    w.Contagem(n);
    for (uint32_t i = 0; i < n; ++i) Codifica(w, array[i]);
}

template <PedidoComArray V>
bool DecodificaPedidoComArray(CLeitorCanal& r, V& pedido,
                              std::vector<typename ArrayDoPedido<V>::Elemento>& array) {
    using A = ArrayDoPedido<V>;
    using E = typename A::Elemento;
    uint8_t presente = 0;
    if (!DecodificaSemPonteiros(r, pedido, A::kPonteiros) || !r.LeInteiro(presente) ||
        presente > 1) {
        return false;
    }
    A::Array(pedido) = nullptr;
    if (presente == 0) return true;
    uint32_t n = 0;
    if (!r.LeContagem(n, TamanhoMinimo<E>()) || n != A::Quantidade(pedido) || n > kMaxElementos)
        return false;
    std::vector<E> lido(n);
    for (auto& e : lido)
        if (!Decodifica(r, e)) return false;
    array = std::move(lido);
    if (n != 0) A::Array(pedido) = array.data();
    return true;
}

template <PedidoComArray V>
struct SuportePedidoComArray {
    V valor{};
    std::vector<typename ArrayDoPedido<V>::Elemento> array;
};

// Passed as the caller's struct (in only).
template <class D, PedidoComArray V>
struct Parametro<D, V*> {
    static constexpr bool kTransmissivel = true;
    struct Suporte : SuportePedidoComArray<V> {
        bool presente = false;
    };
    static void CodificaPedido(CEscritorCanal& w, const V* arg) {
        w.Inteiro<uint8_t>(arg != nullptr ? 1 : 0);
        if (arg != nullptr) CodificaPedidoComArray(w, *arg);
    }
    static bool DecodificaPedido(CLeitorCanal& r, Suporte& s) {
        uint8_t presente = 0;
        if (!r.LeInteiro(presente) || presente > 1) return false;
        s.presente = presente != 0;
        return !s.presente || DecodificaPedidoComArray(r, s.valor, s.array);
    }
    static V* Argumento(Suporte& s) { return s.presente ? &s.valor : nullptr; }
    static void CodificaResposta(CEscritorCanal&, Suporte&) {}
    static bool DecodificaResposta(CLeitorCanal&, const V*, ModoLista) { return true; }
    static void EsvaziaSaida(const V*, ModoLista) {}
};

// Passed by const reference (in only).
template <class D, PedidoComArray V>
struct Parametro<D, const V&> {
    static constexpr bool kTransmissivel = true;
    using Suporte = SuportePedidoComArray<V>;
    static void CodificaPedido(CEscritorCanal& w, const V& arg) { CodificaPedidoComArray(w, arg); }
    static bool DecodificaPedido(CLeitorCanal& r, Suporte& s) {
        return DecodificaPedidoComArray(r, s.valor, s.array);
    }
    static const V& Argumento(Suporte& s) { return s.valor; }
    static void CodificaResposta(CEscritorCanal&, Suporte&) {}
    static bool DecodificaResposta(CLeitorCanal&, const V&, ModoLista) { return true; }
    static void EsvaziaSaida(const V&, ModoLista) {}
};

// The error list of an ERP hand-over: a count, then each error's bytes less
// its text pointer and its text. The receiver sizes each text by the text it
// read, never by the length field that came with it, and owns what it got
// (LiberaListaIntegracaoErro).
inline constexpr std::size_t kPonteirosErroIntegracao[] = {
    offsetof(_REG_QH_INTEGRACAO_ERROPS, Mensagem)};

void CodificaErrosIntegracao(CEscritorCanal& w, const _REG_QH_LISTA_INTEGRACAO_ERROPS& erros);
// All or nothing: on false `erros` is left empty.
bool DecodificaErrosIntegracao(CLeitorCanal& r, _REG_QH_LISTA_INTEGRACAO_ERROPS& erros);

// Out only: the server's list is made by its back end and freed after it
// was sent; the caller's list is overwritten, as the back end does.
template <class D>
struct Parametro<D, _REG_QH_LISTA_INTEGRACAO_ERROPS*> {
    using V = _REG_QH_LISTA_INTEGRACAO_ERROPS;
    static constexpr bool kTransmissivel = true;
    struct Suporte {
        Suporte() = default;
        ~Suporte() { LiberaListaIntegracaoErro(&valor); }
        Suporte(const Suporte&) = delete;
        Suporte& operator=(const Suporte&) = delete;
        bool presente = false;
        V valor{};
    };
    static void CodificaPedido(CEscritorCanal& w, V* arg) {
        w.Inteiro<uint8_t>(arg != nullptr ? 1 : 0);
    }
    static bool DecodificaPedido(CLeitorCanal& r, Suporte& s) {
        uint8_t presente = 0;
        if (!r.LeInteiro(presente) || presente > 1) return false;
        s.presente = presente != 0;
        return true;
    }
    static V* Argumento(Suporte& s) { return s.presente ? &s.valor : nullptr; }
    static void CodificaResposta(CEscritorCanal& w, Suporte& s) {
        if (s.presente) CodificaErrosIntegracao(w, s.valor);
    }
    static bool DecodificaResposta(CLeitorCanal& r, V* arg, ModoLista) {
        return arg == nullptr || DecodificaErrosIntegracao(r, *arg);
    }
    static void EsvaziaSaida(V* arg, ModoLista) {
        if (arg != nullptr) *arg = {};
    }
};

// A parameter as a row declares it: its crossing, and on the server whether
// what came may be handed to the back end (a null only where declared).
template <class D, class T>
struct ParametroDeclarado : Parametro<typename D::Sentido, T> {
    using Base = Parametro<typename D::Sentido, T>;
    static_assert(!D::kOpcional || (std::is_pointer_v<T> && !EhArrayEntrada<T>()),
                  "only a pointer that is no array may be declared absent");
    // Whether the server refuses the call when it comes null.
    static constexpr bool kObrigatorio =
        !D::kOpcional && std::is_pointer_v<T> && !EhArrayEntrada<T>();
    static bool Aceito(typename Base::Suporte& s) {
        if constexpr (!kObrigatorio) {
            return true;
        } else {
            return Base::Argumento(s) != nullptr;
        }
    }
};

// ---- both ends of one operation ----

template <class... Ps>
constexpr bool OperacaoTransmissivel() {
    return (Ps::kTransmissivel && ...);
}

template <class... Ps, class... A>
void CodificaPedido(CEscritorCanal& w, A&&... args) {
    (Ps::CodificaPedido(w, args), ...);
}

template <class... Ps, class... A>
bool DecodificaResposta(CLeitorCanal& r, ModoLista modo, A&&... args) {
    return (Ps::DecodificaResposta(r, args, modo) && ...);
}

template <class... Ps, class... A>
void EsvaziaSaidas(ModoLista modo, A&&... args) {
    (Ps::EsvaziaSaida(args, modo), ...);
}

// Server: decodes the call, runs it through `chama` with the back end's
// arguments, calls `depois` (the back end is no longer needed: the results
// are the call's own), encodes what came out. False when the call's bytes
// are bad (nothing was run).
template <class... Ps, class F, class G>
bool Despacha(CLeitorCanal& r, CEscritorCanal& w, int& resposta, F&& chama, G&& depois) {
    std::tuple<typename Ps::Suporte...> suportes;
    const bool lido =
        std::apply([&](auto&... s) { return (Ps::DecodificaPedido(r, s) && ...); }, suportes);
    if (!lido || r.GetRestante() != 0) return false;
    if (!std::apply([](auto&... s) { return (Ps::Aceito(s) && ...); }, suportes)) return false;
    resposta = std::apply([&](auto&... s) { return chama(Ps::Argumento(s)...); }, suportes);
    depois();
    std::apply([&](auto&... s) { (Ps::CodificaResposta(w, s), ...); }, suportes);
    return true;
}

template <class... Ps, class F>
bool Despacha(CLeitorCanal& r, CEscritorCanal& w, int& resposta, F&& chama) {
    return Despacha<Ps...>(r, w, resposta, std::forward<F>(chama), [] {});
}

}  // namespace canal

// (d, t, n) of a row to its channel parameter type.
#define QH_CANAL_PARAMETRO(d, t, n) canal::ParametroDeclarado<canal::Direcao##d, t>
#define QH_CANAL_PARAMETROS(...) QH_PP_MAPA_V(QH_CANAL_PARAMETRO, __VA_ARGS__)
