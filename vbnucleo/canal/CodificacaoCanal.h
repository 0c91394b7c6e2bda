#pragma once
// Field-by-field encoding of the arguments and results of the data operations
// on the server channel. Numbers travel little-endian at their own width;
// texts and byte strings as a 32-bit length and the bytes; lists as a 32-bit
// count and the elements; a record as the bytes of its interface struct with
// every pointer slot left out, then its carried lists and texts (CamposCanal.h).
// Structs without pointers travel as their fixed bytes. Decoding checks every
// count and length against the bytes received and against the widest count
// the receiving struct can hold before anything is allocated.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "vbnucleo/acesso/TiposAcesso.h"
#include "vbnucleo/canal/CamposCanal.h"
#include "vbnucleo/canal/EscritorCanal.h"
#include "vbnucleo/registros/LeitorEntrada.h"
#include "vbnucleo/registros/QHCtrlImpressaoMapaResumo.h"
#include "vbnucleo/registros/QHFiltrosCadastros.h"
#include "vbnucleo/registros/QHFiltrosCupom.h"
#include "vbnucleo/registros/QHFiltrosMestre.h"
#include "vbnucleo/registros/QHFiltrosPVDAV.h"
#include "vbnucleo/registros/QHFiltrosVelmo.h"
#include "vbnucleo/registros/QHInfoEmissorECF.h"
#include "vbnucleo/registros/QHParametrosArquivosFiscais.h"
#include "vbnucleo/registros/QHIntegracaoCupomFiscal.h"
#include "vbnucleo/registros/QHIntegracaoMapaResumo.h"

// The reader of the channel: CLeitorEntrada with the count that a following
// array of numbers or positions must match.
class CLeitorCanal : public CLeitorEntrada {
public:
    using CLeitorEntrada::CLeitorEntrada;
    uint32_t ultimaQuantidade = 0;
};

namespace canal {

// Longest text and longest list any field accepts, whatever the bytes say.
inline constexpr std::size_t kMaxTexto = 16u << 20;
inline constexpr std::size_t kMaxElementos = 1u << 20;

template <class T>
concept Completo = requires { sizeof(T); };

template <class T>
constexpr bool EhRegistro() {
    if constexpr (Completo<T>) {
        return std::is_base_of_v<CQHDadosRegBase, T> && requires { typename T::Dados; };
    } else {
        return false;
    }
}

template <class T>
struct EhListaT : std::false_type {};
template <class E>
struct EhListaT<T_Lista<E>> : std::true_type {
    using Elemento = E;
};
template <class T>
struct EhVetor : std::false_type {};
template <class E>
struct EhVetor<std::vector<E>> : std::true_type {
    using Elemento = E;
};
template <class T>
struct EhListaPonteiros : std::false_type {};
template <class E>
struct EhListaPonteiros<REG_QH_LISTA_PONTEIROS<E>> : std::true_type {
    using Elemento = E;
};

// Structs that travel as their bytes: checked to hold no pointer.
template <class T>
struct EstruturaPlana : std::false_type {};
#define VB_CANAL_PLANA(Tipo) \
    template <>              \
    struct EstruturaPlana<Tipo> : std::true_type {}
VB_CANAL_PLANA(_REG_QH_POSICAO_CUPOMPS);
VB_CANAL_PLANA(_REG_QH_FILTRO_NATUREZA_OPERACAOPS);
VB_CANAL_PLANA(_REG_QH_FILTRO_CATEGORIAPS);
VB_CANAL_PLANA(_REG_QH_FILTRO_CHEQUE_RECEBIDOPS);
VB_CANAL_PLANA(_REG_QH_FILTRO_CLIENTEPS);
VB_CANAL_PLANA(_REG_QH_FILTRO_CONDICAO_PAGAMENTOPS);
VB_CANAL_PLANA(_REG_QH_FILTRO_CUPOMPS);
VB_CANAL_PLANA(_REG_QH_FILTRO_CUPOM_MOVIMENTO_CAIXAPS);
VB_CANAL_PLANA(_REG_QH_FILTRO_EMISSOR_ECFPS);
VB_CANAL_PLANA(_REG_QH_FILTRO_EXPORTACAOPS);
VB_CANAL_PLANA(_REG_QH_FILTRO_FILIALPS);
VB_CANAL_PLANA(_REG_QH_FILTRO_FORMA_PAGAMENTOPS);
VB_CANAL_PLANA(_REG_QH_FILTRO_LOG_COOPS);
VB_CANAL_PLANA(_REG_QH_FILTRO_CHECKPS);
VB_CANAL_PLANA(_REG_QH_FILTRO_MAPA_RESUMOPS);
VB_CANAL_PLANA(_REG_QH_FILTRO_MONITORAMENTO_SINCRONIZACAOPS);
VB_CANAL_PLANA(_REG_QH_FILTRO_POSICAO_FINANCEIRAPS);
VB_CANAL_PLANA(_REG_QH_FILTRO_PVDAVPS);
VB_CANAL_PLANA(_REG_QH_FILTRO_SALDO_ESTOQUEPS);
VB_CANAL_PLANA(_REG_QH_FILTRO_SALDO_LOTE_ESTOQUEPS);
VB_CANAL_PLANA(_REG_QH_FILTRO_TABELA_PRECOPS);
VB_CANAL_PLANA(_REG_QH_FILTRO_TROCA_OPERADORPS);
VB_CANAL_PLANA(_REG_QH_FILTRO_VALOR_FORMA_PAGAMENTOPS);
VB_CANAL_PLANA(_REG_QH_FILTRO_VENDEDORPS);
VB_CANAL_PLANA(_REG_QH_FILTRO_USUARIOPS);
VB_CANAL_PLANA(_REG_QH_FILTRO_EQUIPAMENTOPS);
VB_CANAL_PLANA(_REG_QH_FILTRO_NOTA_FISCALPS);
VB_CANAL_PLANA(_REG_QH_KEY_PRODUTO_SERVICOSPS);
VB_CANAL_PLANA(_REG_QH_INFO_EMISSOR_ECFPS);
VB_CANAL_PLANA(_REG_QH_CUPOM_FISCAL_STATUS_INTEGRACAOPS);
VB_CANAL_PLANA(_REG_QH_MAPA_RESUMO_STATUS_INTEGRACAOPS);
VB_CANAL_PLANA(_REG_QH_CTRL_IMPRESSAO_MAPA_RESUMOPS);
VB_CANAL_PLANA(_REG_QH_PARAMETROS_CONVENIO_5795PS);
VB_CANAL_PLANA(_REG_QH_PARAMETROS_COTEPE_0908PS);
VB_CANAL_PLANA(_REG_QH_FILTRO_LIMITE_CREDITO_LINHAPS);
#undef VB_CANAL_PLANA

// A record whose struct owns arrays or texts has its own LiberaCopia; it
// must have a CamposCanal description, or it would lose them on the way.
template <class R>
constexpr bool TemCopiaPropria() {
    return &R::LiberaCopia != &CQHDadosReg<typename R::Dados>::LiberaCopia;
}

// True when the type can cross the channel (decided at compile time: an
// operation with any other type is answered as not carried).
template <class T>
constexpr bool Transmissivel();

template <class R>
constexpr bool RegistroTransmissivel() {
    if constexpr (requires { CamposCanal<R>::kPonteiros; }) {
        return true;
    } else {
        return !TemCopiaPropria<R>();
    }
}

template <class T>
constexpr bool Transmissivel() {
    if constexpr (std::is_same_v<T, bool> || std::is_integral_v<T> || std::is_enum_v<T>) {
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return true;
    } else if constexpr (EhVetor<T>::value) {
        return Transmissivel<typename EhVetor<T>::Elemento>();
    } else if constexpr (EhListaT<T>::value) {
        return Transmissivel<typename EhListaT<T>::Elemento>();
    } else if constexpr (EhListaPonteiros<T>::value) {
        return Transmissivel<typename EhListaPonteiros<T>::Elemento>();
    } else if constexpr (std::is_same_v<T, _REG_QH_LISTA_POSICAO_CUPOMPS>) {
        return true;
    } else if constexpr (!Completo<T>) {
        return false;
    } else if constexpr (EhRegistro<T>()) {
        return RegistroTransmissivel<T>();
    } else {
        return EstruturaPlana<T>::value;
    }
}

// Fewest bytes one encoded element takes: bounds a count before allocating.
template <class T>
constexpr std::size_t TamanhoMinimo() {
    if constexpr (std::is_same_v<T, bool> || std::is_integral_v<T> || std::is_enum_v<T>) {
        return sizeof(T);
    } else if constexpr (EhRegistro<T>()) {
        if constexpr (requires { CamposCanal<T>::kPonteiros; }) {
            return sizeof(typename T::Dados) - 8 * std::size(CamposCanal<T>::kPonteiros) +
                   4 * std::size(CamposCanal<T>::kPonteiros);
        } else {
            return sizeof(typename T::Dados);
        }
    } else if constexpr (EstruturaPlana<T>::value) {
        return sizeof(T);
    } else {
        return 4;  // texts, lists: at least their count
    }
}

// ---- writing ----

template <class T>
void Codifica(CEscritorCanal& w, const T& valor);

// The struct's bytes, pointer slots left out.
template <class D, std::size_t N>
void CodificaSemPonteiros(CEscritorCanal& w, const D& dados, const std::size_t (&ponteiros)[N]) {
    std::size_t ordenados[N];
    std::copy(std::begin(ponteiros), std::end(ponteiros), ordenados);
    std::sort(ordenados, ordenados + N);
    const auto* bytes = reinterpret_cast<const unsigned char*>(&dados);
    std::size_t inicio = 0;
    for (std::size_t p : ordenados) {
        w.Bytes(bytes + inicio, p - inicio);
        inicio = p + sizeof(void*);
    }
    w.Bytes(bytes + inicio, sizeof(D) - inicio);
}

struct VisitanteEscrita {
    CEscritorCanal& w;
    template <class E>
    bool Lista(T_Lista<E>& lista, std::size_t /*maximo*/) {
        Codifica(w, lista);
        return true;
    }
    template <class G, class S>
    bool Texto(G le, S /*grava*/, std::size_t /*maximo*/) {
        w.Texto(le());
        return true;
    }
};

template <class T>
void Codifica(CEscritorCanal& w, const T& valor) {
    static_assert(Transmissivel<T>(), "type cannot cross the channel");
    if constexpr (std::is_same_v<T, bool>) {
        w.Inteiro<uint8_t>(valor ? 1 : 0);
    } else if constexpr (std::is_enum_v<T>) {
        w.Inteiro(static_cast<std::underlying_type_t<T>>(valor));
    } else if constexpr (std::is_integral_v<T>) {
        w.Inteiro(valor);
        if constexpr (std::is_same_v<T, uint32_t>) w.ultimaQuantidade = valor;
    } else if constexpr (std::is_same_v<T, std::string>) {
        w.Texto(valor);
    } else if constexpr (EhVetor<T>::value || EhListaT<T>::value) {
        if constexpr (EhVetor<T>::value) {
            w.Contagem(valor.size());
            if constexpr (std::is_same_v<typename T::value_type, uint8_t>) {
                w.Bytes(valor.data(), valor.size());
            } else {
                for (const auto& e : valor) Codifica(w, e);
            }
        } else {
            w.Contagem(static_cast<std::size_t>(valor.GetQuantidade()));
            for (int i = 0; i < valor.GetQuantidade(); ++i) Codifica(w, valor.GetRef(i));
        }
    } else if constexpr (EhListaPonteiros<T>::value) {
        w.Contagem(valor.Lista == nullptr ? 0 : valor.Quantidade);
        for (uint32_t i = 0; valor.Lista != nullptr && i < valor.Quantidade; ++i)
            Codifica(w, valor.Lista[i]);
    } else if constexpr (std::is_same_v<T, _REG_QH_LISTA_POSICAO_CUPOMPS>) {
        w.Contagem(valor.Lista == nullptr ? 0 : valor.Quantidade);
        for (uint32_t i = 0; valor.Lista != nullptr && i < valor.Quantidade; ++i)
            Codifica(w, valor.Lista[i]);
    } else if constexpr (EhRegistro<T>()) {
        if constexpr (requires { CamposCanal<T>::kPonteiros; }) {
            CodificaSemPonteiros(w, valor.GetDados(), CamposCanal<T>::kPonteiros);
            VisitanteEscrita v{w};
            // The visit only reads the record.
            CamposCanal<T>::Visita(const_cast<T&>(valor), v);
        } else {
            w.Bytes(&valor.GetDados(), sizeof(typename T::Dados));
        }
    } else {
        w.Bytes(&valor, sizeof(T));
    }
}

// A user record never carries its password off the login path.
template <>
inline void Codifica<CQHDadosUsuario>(CEscritorCanal& w, const CQHDadosUsuario& usuario) {
    CQHDadosUsuario copia(usuario);
    copia.LimparSenha();
    CodificaSemPonteiros(w, copia.GetDados(), CamposCanal<CQHDadosUsuario>::kPonteiros);
    VisitanteEscrita v{w};
    CamposCanal<CQHDadosUsuario>::Visita(copia, v);
}

// ---- reading ----

template <class T>
bool Decodifica(CLeitorCanal& r, T& valor);
template <class L>
bool DecodificaListaPonteiros(CLeitorCanal& r, L& lista);
// A record's fields into it; on failure it is left part read.
template <class T>
bool DecodificaRegistro(CLeitorCanal& r, T& registro);

// Straight into dados, its pointer slots set null. A failure leaves it part
// read: every caller drops it then (a record read into a list empties the
// list; a record read whole is read into a copy first).
template <class D, std::size_t N>
bool DecodificaSemPonteiros(CLeitorCanal& r, D& dados, const std::size_t (&ponteiros)[N]) {
    std::size_t ordenados[N];
    std::copy(std::begin(ponteiros), std::end(ponteiros), ordenados);
    std::sort(ordenados, ordenados + N);
    auto* bytes = reinterpret_cast<unsigned char*>(&dados);
    std::size_t inicio = 0;
    for (std::size_t p : ordenados) {
        if (!r.LeBytes(bytes + inicio, p - inicio)) return false;
        std::memset(bytes + p, 0, sizeof(void*));
        inicio = p + sizeof(void*);
    }
    return r.LeBytes(bytes + inicio, sizeof(D) - inicio);
}

inline bool DecodificaTexto(CLeitorCanal& r, std::string& texto, std::size_t maximo) {
    uint32_t n = 0;
    if (!r.LeContagem(n, 1) || n > maximo || n > kMaxTexto) return false;
    std::string lido(n, '\0');
    if (!r.LeBytes(lido.data(), n)) return false;
    texto = std::move(lido);
    return true;
}

// Straight into the list (a list has no move: a copy would hold an answer of
// many thousand records twice). On failure the list is left empty.
template <class E>
bool DecodificaLista(CLeitorCanal& r, T_Lista<E>& lista, std::size_t maximo) {
    uint32_t n = 0;
    if (!r.LeContagem(n, TamanhoMinimo<E>()) || n > maximo || n > kMaxElementos) return false;
    lista.Dimensiona(static_cast<int>(n));
    for (uint32_t i = 0; i < n; ++i) {
        E& elemento = lista.GetRef(static_cast<int>(i));
        bool lido = false;
        if constexpr (EhRegistro<E>()) {
            // A record straight into its place, empty from Dimensiona: a
            // failure empties the list, so no copy need keep the element
            // whole (a coupon's copy is deep, its items and payments with it).
            lido = DecodificaRegistro(r, elemento);
        } else {
            lido = Decodifica(r, elemento);
        }
        if (!lido) {
            lista.RemoveTodos();
            return false;
        }
    }
    return true;
}

struct VisitanteLeitura {
    CLeitorCanal& r;
    template <class E>
    bool Lista(T_Lista<E>& lista, std::size_t maximo) {
        return DecodificaLista(r, lista, maximo);
    }
    template <class G, class S>
    bool Texto(G /*le*/, S grava, std::size_t maximo) {
        std::string texto;
        if (!DecodificaTexto(r, texto, maximo)) return false;
        grava(texto);
        return true;
    }
};

template <class T>
bool Decodifica(CLeitorCanal& r, T& valor) {
    static_assert(Transmissivel<T>(), "type cannot cross the channel");
    if constexpr (std::is_same_v<T, bool>) {
        uint8_t b = 0;
        if (!r.LeInteiro(b) || b > 1) return false;
        valor = b != 0;
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> v{};
        if (!r.LeInteiro(v)) return false;
        valor = static_cast<T>(v);
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        if (!r.LeInteiro(valor)) return false;
        if constexpr (std::is_same_v<T, uint32_t>) r.ultimaQuantidade = valor;
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return DecodificaTexto(r, valor, kMaxTexto);
    } else if constexpr (EhVetor<T>::value) {
        using E = typename EhVetor<T>::Elemento;
        uint32_t n = 0;
        if (!r.LeContagem(n, TamanhoMinimo<E>()) || n > kMaxTexto) return false;
        T lido(n);
        if constexpr (std::is_same_v<E, uint8_t>) {
            if (!r.LeBytes(lido.data(), n)) return false;
        } else {
            if (n > kMaxElementos) return false;
            for (auto& e : lido)
                if (!Decodifica(r, e)) return false;
        }
        valor = std::move(lido);
        return true;
    } else if constexpr (EhListaT<T>::value) {
        return DecodificaLista(r, valor, kMaxElementos);
    } else if constexpr (EhListaPonteiros<T>::value ||
                         std::is_same_v<T, _REG_QH_LISTA_POSICAO_CUPOMPS>) {
        return DecodificaListaPonteiros(r, valor);
    } else if constexpr (EhRegistro<T>()) {
        // Whole or not at all.
        T lido;
        if (!DecodificaRegistro(r, lido)) return false;
        valor = lido;
        return true;
    } else {
        static_assert(EstruturaPlana<T>::value);
        return r.LeBytes(&valor, sizeof(T));
    }
}

template <class T>
bool DecodificaRegistro(CLeitorCanal& r, T& registro) {
    if constexpr (requires { CamposCanal<T>::kPonteiros; }) {
        if (!DecodificaSemPonteiros(r, registro.GetDados(), CamposCanal<T>::kPonteiros))
            return false;
        VisitanteLeitura v{r};
        return CamposCanal<T>::Visita(registro, v);
    } else {
        return r.LeBytes(&registro.GetDados(), sizeof(typename T::Dados));
    }
}

// A list of numbers, keys or positions that the receiver owns (released with
// the routines of LiberaListas.h): its array is made with new[].
template <class L>
bool DecodificaListaPonteiros(CLeitorCanal& r, L& lista) {
    using E = std::remove_pointer_t<decltype(lista.Lista)>;
    uint32_t n = 0;
    if (!r.LeContagem(n, TamanhoMinimo<E>()) || n > kMaxElementos) return false;
    std::vector<E> lidos(n);
    for (auto& e : lidos)
        if (!Decodifica(r, e)) return false;
    std::memset(static_cast<void*>(&lista), 0, sizeof(L));
    lista.Quantidade = n;
    if (n != 0) {
        lista.Lista = new E[n];
        std::copy(lidos.begin(), lidos.end(), lista.Lista);
    }
    return true;
}

// The error record: its fields, then its text (as CQHDadosErro::LeEntrada reads it).
void CodificaErro(CEscritorCanal& w, const CQHDadosErro& erro);
bool DecodificaErro(const std::string& bytes, CQHDadosErro& erro);

}  // namespace canal
