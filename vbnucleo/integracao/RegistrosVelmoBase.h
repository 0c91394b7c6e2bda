#pragma once
// Layout rules of the records exchanged with the ERP integration library, as both
// sides see them: packed, little-endian, every field at its fixed offset, pointers
// native (8 bytes, so a record is 4 bytes longer per pointer than in its 32-bit form
// and a field after a pointer sits 4 bytes further per pointer before it). Texts are
// zero-terminated Windows-1252 buffers; CURRENCY fields are signed 64-bit counts
// of ten-thousandths. Standard library only (the library stand-in shares it).
//
// Every block that one side puts into a record for the other (arrays, texts,
// byte blocks) comes from VQQH_Aloca and goes back through VQQH_Libera.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <new>

static_assert(sizeof(void*) == 8, "the ERP records carry 8-byte pointers");

#define VQQH_TAMANHO(Tipo, bytes) static_assert(sizeof(Tipo) == (bytes), #Tipo " size")
#define VQQH_OFFSET(Tipo, Campo, bytes) \
    static_assert(offsetof(Tipo, Campo) == (bytes), #Tipo "::" #Campo " offset")

// A zero-filled block of the given size (array new of bytes); throws
// std::bad_alloc when it cannot be had.
inline void* VQQH_Aloca(std::size_t bytes) { return new unsigned char[bytes](); }

// Releases a block from VQQH_Aloca; null is allowed.
inline void VQQH_Libera(void* bloco) { delete[] static_cast<unsigned char*>(bloco); }

// A zero-filled array of n records. A size whose byte count does not fit is asked
// as the largest size, so it fails as any other allocation does.
template <class T>
T* VQQH_AlocaArray(std::size_t n) {
    const std::size_t maximo = std::numeric_limits<std::size_t>::max();
    const std::size_t bytes = n > maximo / sizeof(T) ? maximo : n * sizeof(T);
    return static_cast<T*>(VQQH_Aloca(bytes));
}

#pragma pack(push, 1)

// The ERP's error record (24 bytes in the 32-bit form): passed zeroed as the last
// argument of a call, filled by the library on failure. The text is the
// library's and is released with VQQH_Libera after every call.
struct REG_VQQH_ERRO {
    int32_t Resultado;        // result code
    uint32_t Codigo;          // error or message code
    uint32_t TamanhoTexto;    // not read; zeroed with the text after use
    uint32_t CodigoServidor;  // server code
    uint16_t NumeroCampo;     // field number
    uint8_t Tipo;             // 0 warning, 1 question, 2 error, 3 warning with its own text
    uint8_t Reservado19;
    char* Texto;  // zero-terminated, or null
};

// A list answered by the library: the count and a contiguous array of records
// (allocated by the library, released by the receiver).
struct REG_VQQH_PAR_LISTA {
    uint32_t Quantidade;
    void* Lista;
};

#pragma pack(pop)

VQQH_TAMANHO(REG_VQQH_ERRO, 28);
VQQH_OFFSET(REG_VQQH_ERRO, Resultado, 0);
VQQH_OFFSET(REG_VQQH_ERRO, Codigo, 4);
VQQH_OFFSET(REG_VQQH_ERRO, TamanhoTexto, 8);
VQQH_OFFSET(REG_VQQH_ERRO, CodigoServidor, 12);
VQQH_OFFSET(REG_VQQH_ERRO, NumeroCampo, 16);
VQQH_OFFSET(REG_VQQH_ERRO, Tipo, 18);
VQQH_OFFSET(REG_VQQH_ERRO, Texto, 20);
VQQH_TAMANHO(REG_VQQH_PAR_LISTA, 12);
VQQH_OFFSET(REG_VQQH_PAR_LISTA, Lista, 4);
