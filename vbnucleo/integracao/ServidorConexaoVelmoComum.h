#pragma once
// What every area of the ERP master-data server object shares: fields of a
// disk record read at their byte offsets, bounded text copies and
// comparisons, codes from UTF-16, and the one scan that reads, finds and
// searches every record kind (read one, filter all, hand over the list).

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "vbnucleo/acesso/ListasServidor.h"
#include "vbnucleo/arquivos/StatusArquivos.h"
#include "vbnucleo/base/QHArqEx.h"

namespace velmo {

template <class T>
inline T Campo(const uint8_t* registro, size_t offset) {
    T valor;
    std::memcpy(&valor, registro + offset, sizeof valor);
    return valor;
}
inline uint32_t U32(const uint8_t* r, size_t o) { return Campo<uint32_t>(r, o); }
inline uint16_t U16(const uint8_t* r, size_t o) { return Campo<uint16_t>(r, o); }

// Copies a field of the disk record onto an interface field of its own size.
template <class T>
inline void CopiaCampo(T* destino, const uint8_t* registro, size_t offset) {
    std::memcpy(destino, registro + offset, sizeof *destino);
}

// Bounded copy of a text field: the bytes before the first zero, at most
// largura, the rest of the destination zero (a full field stays unterminated).
inline void CopiaTexto(char* destino, size_t largura, const void* origem, size_t larguraOrigem) {
    const char* texto = static_cast<const char*>(origem);
    size_t n = 0;
    const size_t limite = std::min(largura, larguraOrigem);
    while (n < limite && texto[n] != '\0') ++n;
    std::memcpy(destino, texto, n);
    std::memset(destino + n, 0, largura - n);
}
// The same for a field of a disk record at its byte offset.
inline void CopiaTextoEm(char* destino, size_t largura, const uint8_t* registro, size_t offset) {
    CopiaTexto(destino, largura, static_cast<const void*>(registro + offset), largura);
}

// The text of a field (up to its first zero or its width).
inline std::string Texto(const void* campo, size_t largura) {
    const char* texto = static_cast<const char*>(campo);
    return std::string(texto, strnlen(texto, largura));
}

// Case-insensitive comparison over at most largura bytes, as strnicmp.
inline int ComparaTexto(const char* a, const char* b, size_t largura) {
    for (size_t i = 0; i < largura; ++i) {
        const int ca = std::tolower(static_cast<unsigned char>(a[i]));
        const int cb = std::tolower(static_cast<unsigned char>(b[i]));
        if (ca != cb) return ca < cb ? -1 : 1;
        if (ca == 0) return 0;
    }
    return 0;
}
inline bool TextoIgual(const char* a, const char* b, size_t largura) {
    return ComparaTexto(a, b, largura) == 0;
}

// A code from UTF-16 in Windows-1252: characters it cannot hold become '?'.
std::string Ansi(const std::u16string& texto);

// Record count of an open file; an empty file counts 0.
inline int64_t Quantidade(CQHArqEx& arquivo) {
    const int64_t n = arquivo.GetQuantidadeRegistros();
    return n < 0 ? 0 : n;
}

// Reads the record at posicao into registro (tamanho bytes, zeroed first).
inline long LeRegistro(CQHArqEx& arquivo, int64_t posicao, std::vector<uint8_t>* registro) {
    std::fill(registro->begin(), registro->end(), 0);
    return StatusArquivo(arquivo.LeRegistro(posicao, registro->data()));
}

// Scans records 1..n of a file: for each one the filter passes, converts it
// into a new element. teste(posicao, registro) -> bool; converte(posicao,
// registro, Ps*) -> long (negative stops). A read failure stops the scan.
template <class Ps, class Teste, class Converte>
long Varre(CQHArqEx& arquivo, uint32_t tamanho, Teste teste, Converte converte,
           std::vector<Ps>* saida) {
    std::vector<uint8_t> registro(tamanho);
    const int64_t n = Quantidade(arquivo);
    for (int64_t p = 1; p <= n; ++p) {
        if (const long r = LeRegistro(arquivo, p, &registro); r < 0) return r;
        const auto posicao = static_cast<uint32_t>(p);
        if (!teste(posicao, registro.data())) continue;
        Ps ps{};
        if (const long r = converte(posicao, registro.data(), &ps); r < 0) return r;
        saida->push_back(ps);
    }
    return 0;
}

// Hands the elements over as a list of array new (count 0: null); the
// elements' own arrays go with them. E_OUTOFMEMORY leaves the list empty.
template <class Ps>
long EntregaLista(std::vector<Ps>* elementos, REG_QH_LISTA<Ps>* lista) {
    lista->Quantidade = 0;
    lista->Lista = nullptr;
    if (elementos->empty()) return 0;
    Ps* array = new (std::nothrow) Ps[elementos->size()]();
    if (array == nullptr) return static_cast<int32_t>(0x8007000Eu);
    std::memcpy(static_cast<void*>(array), elementos->data(), elementos->size() * sizeof(Ps));
    lista->Quantidade = static_cast<uint32_t>(elementos->size());
    lista->Lista = array;
    elementos->clear();
    return 0;
}

// A zeroed array of n elements of array new, null for 0.
template <class T>
T* AlocaArray(size_t n) {
    if (n == 0) return nullptr;
    return new (std::nothrow) T[n]();
}

}  // namespace velmo
