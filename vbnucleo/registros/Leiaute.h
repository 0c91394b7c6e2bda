#pragma once
// Layout conventions of every interface struct: packed, little-endian, fields at
// fixed offsets asserted at compile time, texts in zero-filled char arrays, lists
// and free texts as a count and a native 8-byte pointer. Records reach their
// fields through these helpers only, by value and by memcpy, never by reference.

#include <bit>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

#include "vbnucleo/registros/T_Lista.h"

static_assert(std::endian::native == std::endian::little, "interface structs are little-endian");
static_assert(sizeof(void*) == 8, "interface structs carry 8-byte pointers");

// Size of a struct. A struct that carries pointers is 4 bytes larger per pointer
// than its 32-bit form.
#define VB_TAMANHO(Tipo, bytes) static_assert(sizeof(Tipo) == (bytes), #Tipo " size")

// Offset of a field. A field after pointers sits 4 bytes further per pointer
// before it than in the 32-bit form; assert the moved offset.
#define VB_OFFSET(Tipo, Campo, bytes) \
    static_assert(offsetof(Tipo, Campo) == (bytes), #Tipo "::" #Campo " offset")

namespace leiaute {

// Text of a char[N] field: the bytes before the first zero (all N if none).
template <std::size_t N>
std::string LeTexto(const char (&campo)[N]) {
    return std::string(campo, ::strnlen(campo, N));
}

// Zero-fills the field, then copies at most N - 1 bytes, so a longer text is cut.
template <std::size_t N>
void GravaTexto(char (&campo)[N], std::string_view texto) {
    std::memset(campo, 0, N);
    std::memcpy(campo, texto.data(), texto.size() < N - 1 ? texto.size() : N - 1);
}

// A field read out of a packed struct at a byte offset.
template <class V, class S>
V Le(const S& estrutura, std::size_t offset) {
    static_assert(std::is_trivially_copyable_v<V>);
    V valor;
    std::memcpy(static_cast<void*>(&valor),
                reinterpret_cast<const unsigned char*>(&estrutura) + offset, sizeof(V));
    return valor;
}

// A field written into a packed struct at a byte offset.
template <class V, class S>
void Grava(S& estrutura, std::size_t offset, const V& valor) {
    static_assert(std::is_trivially_copyable_v<V>);
    std::memcpy(reinterpret_cast<unsigned char*>(&estrutura) + offset,
                static_cast<const void*>(&valor), sizeof(V));
}

}  // namespace leiaute

// Getter and setter of a number, flag, date or CY field of the record's struct
// (the record class's m_dados, of type Dados). Tipo must have the field's width.
#define VB_CAMPO(Tipo, Campo)                                                                     \
    Tipo Get##Campo() const { return leiaute::Le<Tipo>(m_dados, offsetof(Dados, Campo)); }        \
    void Set##Campo(Tipo valor) { leiaute::Grava<Tipo>(m_dados, offsetof(Dados, Campo), valor); } \
    static_assert(sizeof(Tipo) == sizeof(Dados::Campo), #Campo " width")

// Getter and setter of a char[N] text field: at most N - 1 bytes are kept.
#define VB_CAMPO_TEXTO(Campo)                                                                \
    std::string Get##Campo() const { return leiaute::LeTexto(m_dados.Campo); }               \
    void Set##Campo(const std::string& texto) { leiaute::GravaTexto(m_dados.Campo, texto); } \
    static_assert(std::is_array_v<decltype(Dados::Campo)>, #Campo " is a text")

// The eleven members of a record that owns the list Nome of elements E, kept in
// the private member `T_Lista<E> m_lista##Nome`. A bad index raises
// CInvalidArgException and leaves the list unchanged.
#define VB_LISTA(E, Nome)                                                                  \
    void Adiciona##Nome(const E& elemento) { m_lista##Nome.Adiciona(elemento); }           \
    void Deletar##Nome(int indice) { m_lista##Nome.Deletar(indice); }                      \
    E Get##Nome(int indice) const { return m_lista##Nome.Get(indice); }                    \
    E& GetRef##Nome(int indice) { return m_lista##Nome.GetRef(indice); }                   \
    const E& GetRef##Nome(int indice) const { return m_lista##Nome.GetRef(indice); }       \
    void Set##Nome(int indice, const E& elemento) { m_lista##Nome.Set(indice, elemento); } \
    void RemoveTodos##Nome() { m_lista##Nome.RemoveTodos(); }                              \
    int GetQuantidade##Nome() const { return m_lista##Nome.GetQuantidade(); }              \
    T_Lista<E> GetLista##Nome() const { return m_lista##Nome; }                            \
    T_Lista<E>* GetPtrLista##Nome() { return &m_lista##Nome; }                             \
    void SetLista##Nome(T_Lista<E> lista) { m_lista##Nome = lista; }                       \
    T_Lista<E>& Troca##Nome(int i, int j) { return m_lista##Nome.Troca(i, j); }

// In CopiarPara: the list's count and a new[] array into the flattened struct.
#define VB_LISTA_PARA(destino, Nome, CampoQtd, CampoLista)               \
    do {                                                                 \
        decltype(Dados::CampoQtd) qtd_ = 0;                              \
        decltype(Dados::CampoLista) lista_ = nullptr;                    \
        m_lista##Nome.CopiarPara(&qtd_, &lista_);                        \
        leiaute::Grava(*(destino), offsetof(Dados, CampoQtd), qtd_);     \
        leiaute::Grava(*(destino), offsetof(Dados, CampoLista), lista_); \
    } while (false)

// In CopiarDe: the list rebuilt from the incoming struct's array (only read).
#define VB_LISTA_DE(origem, Nome, CampoQtd, CampoLista)                                   \
    m_lista##Nome.CopiarDe(                                                               \
        leiaute::Le<decltype(Dados::CampoLista)>(*(origem), offsetof(Dados, CampoLista)), \
        leiaute::Le<decltype(Dados::CampoQtd)>(*(origem), offsetof(Dados, CampoQtd)))

// Inside a record object a carried list's count and pointer are always 0.
#define VB_LISTA_ZERA(CampoQtd, CampoLista)                                               \
    do {                                                                                  \
        leiaute::Grava(m_dados, offsetof(Dados, CampoQtd), decltype(Dados::CampoQtd){0}); \
        leiaute::Grava(m_dados, offsetof(Dados, CampoLista),                              \
                       static_cast<decltype(Dados::CampoLista)>(nullptr));                \
    } while (false)

// In a static LiberaCopia(Dados&): frees one carried array of a flattened copy,
// nested arrays first, and zeroes its count and pointer.
#define VB_LISTA_LIBERA(copia, E, CampoQtd, CampoLista)                                   \
    do {                                                                                  \
        T_Lista<E>::LiberaArray(                                                          \
            leiaute::Le<decltype(Dados::CampoLista)>(copia, offsetof(Dados, CampoLista)), \
            leiaute::Le<decltype(Dados::CampoQtd)>(copia, offsetof(Dados, CampoQtd)));    \
        leiaute::Grava(copia, offsetof(Dados, CampoQtd), decltype(Dados::CampoQtd){0});   \
        leiaute::Grava(copia, offsetof(Dados, CampoLista),                                \
                       static_cast<decltype(Dados::CampoLista)>(nullptr));                \
    } while (false)
