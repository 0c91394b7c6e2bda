#pragma once
// How the sub-lists and free-length texts of the ERP-side records cross. In a
// record to send, a list is a count and an array from VQQH_AlocaArray, a text a
// length (characters + 1) and a zero-filled buffer from VQQH_Aloca; the sender
// frees them with VQQH_Libera. In a record object both are 0 and the data live
// in T_Lista and std::string members.

#include <cstddef>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "vbnucleo/integracao/RegistrosVelmo.h"
#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/T_Lista.h"

namespace velmo {

// The count and a new array of the elements' records (of the values for a list
// of plain values); 0 and null for an empty list. A list longer than its count
// field can count raises std::length_error before anything is allocated: a cut
// count would leave elements the receiver never reads.
template <class E, class Q, class S>
void ListaPara(const T_Lista<E>& lista, Q* qtd, S** array) {
    static_assert(std::is_integral_v<Q> && std::is_unsigned_v<Q>, "count field is unsigned");
    *qtd = 0;
    *array = nullptr;
    const auto n = static_cast<std::size_t>(lista.GetQuantidade());
    if (n == 0) return;
    if (n > static_cast<std::size_t>(std::numeric_limits<Q>::max())) {
        throw std::length_error("list longer than its count field");
    }
    S* novo = VQQH_AlocaArray<S>(n);
    for (std::size_t i = 0; i < n; ++i) {
        if constexpr (std::is_arithmetic_v<E>) {
            static_assert(sizeof(E) == sizeof(S), "plain values cross at their own width");
            const E valor = lista.GetRef(static_cast<int>(i));
            std::memcpy(static_cast<void*>(&novo[i]), &valor, sizeof(S));
        } else {
            std::memcpy(static_cast<void*>(&novo[i]), &lista.GetRef(static_cast<int>(i)).GetDados(),
                        sizeof(S));
        }
    }
    *qtd = static_cast<Q>(n);
    *array = novo;
}

// Rebuilds the list from a received array: a null array leaves it empty whatever
// the count says. Plain values are copied as one block.
template <class E, class S, class Q>
void ListaDe(T_Lista<E>& lista, const S* array, Q qtd) {
    lista.RemoveTodos();
    if (array == nullptr || qtd == 0) return;
    lista.Dimensiona(static_cast<int>(qtd));
    const auto n = static_cast<std::size_t>(lista.GetQuantidade());
    if (n == 0) return;
    if constexpr (std::is_arithmetic_v<E>) {
        static_assert(sizeof(E) == sizeof(S), "plain values cross at their own width");
        std::memcpy(&lista.GetRef(0), array, n * sizeof(S));
    } else {
        for (std::size_t i = 0; i < n; ++i) lista.GetRef(static_cast<int>(i)).CopiarDe(&array[i]);
    }
}

// A new zero-terminated copy of the text and its length + 1; null and 0 for an
// empty text. A text the length field cannot count raises std::length_error.
template <class Q>
char* TextoPara(const std::string& texto, Q* tamanho) {
    static_assert(std::is_integral_v<Q> && std::is_unsigned_v<Q>, "length field is unsigned");
    *tamanho = 0;
    if (texto.empty()) return nullptr;
    if (texto.size() >= static_cast<std::size_t>(std::numeric_limits<Q>::max())) {
        throw std::length_error("text longer than its length field");
    }
    char* buffer = static_cast<char*>(VQQH_Aloca(texto.size() + 1));
    std::memcpy(buffer, texto.data(), texto.size());
    *tamanho = static_cast<Q>(texto.size() + 1);
    return buffer;
}

}  // namespace velmo

// In CopiarPara: the list's count and array into the record to send.
#define VQ_LISTA_PARA(destino, Nome, CampoQtd, CampoLista)               \
    do {                                                                 \
        decltype(Dados::CampoQtd) qtd_ = 0;                              \
        decltype(Dados::CampoLista) lista_ = nullptr;                    \
        velmo::ListaPara(m_lista##Nome, &qtd_, &lista_);                 \
        leiaute::Grava(*(destino), offsetof(Dados, CampoQtd), qtd_);     \
        leiaute::Grava(*(destino), offsetof(Dados, CampoLista), lista_); \
    } while (false)

// In CopiarDe: the list rebuilt from the received record's array.
#define VQ_LISTA_LE(origem, Nome, CampoQtd, CampoLista)                                   \
    velmo::ListaDe(                                                                       \
        m_lista##Nome,                                                                    \
        leiaute::Le<decltype(Dados::CampoLista)>(*(origem), offsetof(Dados, CampoLista)), \
        leiaute::Le<decltype(Dados::CampoQtd)>(*(origem), offsetof(Dados, CampoQtd)))

// As VQ_LISTA_LE; the record copy's count then holds the elements taken over.
#define VQ_LISTA_DE(origem, Nome, CampoQtd, CampoLista)                                        \
    do {                                                                                       \
        VQ_LISTA_LE(origem, Nome, CampoQtd, CampoLista);                                       \
        leiaute::Grava(m_dados, offsetof(Dados, CampoQtd),                                     \
                       static_cast<decltype(Dados::CampoQtd)>(m_lista##Nome.GetQuantidade())); \
    } while (false)

// In a record object a list's count and pointer are 0 until CopiarDe counts.
#define VQ_LISTA_ZERA(CampoQtd, CampoLista)                                               \
    do {                                                                                  \
        leiaute::Grava(m_dados, offsetof(Dados, CampoQtd), decltype(Dados::CampoQtd){0}); \
        leiaute::Grava(m_dados, offsetof(Dados, CampoLista),                              \
                       static_cast<decltype(Dados::CampoLista)>(nullptr));                \
    } while (false)

// In LiberaCopia: frees one array of a record and zeroes its count and pointer.
#define VQ_LISTA_LIBERA(copia, CampoQtd, CampoLista)                                               \
    do {                                                                                           \
        VQQH_Libera(leiaute::Le<decltype(Dados::CampoLista)>(copia, offsetof(Dados, CampoLista))); \
        leiaute::Grava(copia, offsetof(Dados, CampoQtd), decltype(Dados::CampoQtd){0});            \
        leiaute::Grava(copia, offsetof(Dados, CampoLista),                                         \
                       static_cast<decltype(Dados::CampoLista)>(nullptr));                         \
    } while (false)

// In CopiarPara: the text's length and buffer into the record to send.
#define VQ_TEXTO_PARA(destino, texto, CampoTamanho, CampoTexto)              \
    do {                                                                     \
        decltype(Dados::CampoTamanho) tamanho_ = 0;                          \
        char* buffer_ = velmo::TextoPara(texto, &tamanho_);                  \
        leiaute::Grava(*(destino), offsetof(Dados, CampoTamanho), tamanho_); \
        leiaute::Grava(*(destino), offsetof(Dados, CampoTexto), buffer_);    \
    } while (false)

// In CopiarDe: the member takes the received zero-terminated text when its
// pointer is not null; the received length is not read.
#define VQ_TEXTO_LE(origem, texto, CampoTexto)                                                  \
    do {                                                                                        \
        if (const char* buffer_ = leiaute::Le<char*>(*(origem), offsetof(Dados, CampoTexto))) { \
            texto = buffer_;                                                                    \
        }                                                                                       \
    } while (false)

// As VQ_TEXTO_LE; with a text, the record copy keeps the received length.
#define VQ_TEXTO_DE(origem, texto, CampoTamanho, CampoTexto)                                    \
    do {                                                                                        \
        if (const char* buffer_ = leiaute::Le<char*>(*(origem), offsetof(Dados, CampoTexto))) { \
            texto = buffer_;                                                                    \
            leiaute::Grava(m_dados, offsetof(Dados, CampoTamanho),                              \
                           leiaute::Le<decltype(Dados::CampoTamanho)>(                          \
                               *(origem), offsetof(Dados, CampoTamanho)));                      \
        }                                                                                       \
    } while (false)

// In a record object a text's length and pointer are 0 until CopiarDe sets them.
#define VQ_TEXTO_ZERA(CampoTamanho, CampoTexto)                                                   \
    do {                                                                                          \
        leiaute::Grava(m_dados, offsetof(Dados, CampoTamanho), decltype(Dados::CampoTamanho){0}); \
        leiaute::Grava(m_dados, offsetof(Dados, CampoTexto), static_cast<char*>(nullptr));        \
    } while (false)

// In LiberaCopia: frees one text of a record and zeroes its length and pointer.
#define VQ_TEXTO_LIBERA(copia, CampoTamanho, CampoTexto)                                        \
    do {                                                                                        \
        VQQH_Libera(leiaute::Le<char*>(copia, offsetof(Dados, CampoTexto)));                    \
        leiaute::Grava(copia, offsetof(Dados, CampoTamanho), decltype(Dados::CampoTamanho){0}); \
        leiaute::Grava(copia, offsetof(Dados, CampoTexto), static_cast<char*>(nullptr));        \
    } while (false)
