#pragma once
// Free-length texts of the interface structs. In a flattened copy a text is a
// length (characters + 1, 0 when empty) and a new[] zero-terminated buffer
// (null when empty) owned by the receiver; in a record object both are 0 and
// the text lives in a std::string member.

#include <cstddef>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "vbnucleo/registros/Leiaute.h"

namespace leiaute {

// A new[] zero-terminated copy of the text and its length + 1; null and 0 for an
// empty text. A text the length field cannot count is a broken precondition and
// raises std::length_error rather than travel cut or with a wrapped length.
template <class Q>
char* NovoTexto(std::string_view texto, Q* tamanho) {
    static_assert(std::is_integral_v<Q> && std::is_unsigned_v<Q>, "length field is unsigned");
    *tamanho = 0;
    if (texto.empty()) return nullptr;
    if (texto.size() >= static_cast<std::size_t>(std::numeric_limits<Q>::max())) {
        throw std::length_error("text longer than its length field");
    }
    char* buffer = new char[texto.size() + 1]();
    std::memcpy(buffer, texto.data(), texto.size());
    *tamanho = static_cast<Q>(texto.size() + 1);
    return buffer;
}

}  // namespace leiaute

// In CopiarPara: the text's length and buffer into the flattened struct.
#define VB_TEXTO_PARA(destino, texto, CampoTamanho, CampoTexto)              \
    do {                                                                     \
        decltype(Dados::CampoTamanho) tamanho_ = 0;                          \
        char* buffer_ = leiaute::NovoTexto(texto, &tamanho_);                \
        leiaute::Grava(*(destino), offsetof(Dados, CampoTamanho), tamanho_); \
        leiaute::Grava(*(destino), offsetof(Dados, CampoTexto), buffer_);    \
    } while (false)

// In CopiarDe: the member takes the incoming zero-terminated text when its
// pointer is not null; the length field is not read (in-process form).
#define VB_TEXTO_DE(origem, texto, CampoTexto)                                                  \
    do {                                                                                        \
        if (const char* buffer_ = leiaute::Le<char*>(*(origem), offsetof(Dados, CampoTexto))) { \
            texto = buffer_;                                                                    \
        }                                                                                       \
    } while (false)

// Inside a record object a carried text's length and pointer are always 0.
#define VB_TEXTO_ZERA(CampoTamanho, CampoTexto)                                                   \
    do {                                                                                          \
        leiaute::Grava(m_dados, offsetof(Dados, CampoTamanho), decltype(Dados::CampoTamanho){0}); \
        leiaute::Grava(m_dados, offsetof(Dados, CampoTexto), static_cast<char*>(nullptr));        \
    } while (false)

// In a static LiberaCopia(Dados&): frees one text buffer of a flattened copy and
// zeroes its length and pointer.
#define VB_TEXTO_LIBERA(copia, CampoTamanho, CampoTexto)                                        \
    do {                                                                                        \
        delete[] leiaute::Le<char*>(copia, offsetof(Dados, CampoTexto));                        \
        leiaute::Grava(copia, offsetof(Dados, CampoTamanho), decltype(Dados::CampoTamanho){0}); \
        leiaute::Grava(copia, offsetof(Dados, CampoTexto), static_cast<char*>(nullptr));        \
    } while (false)
