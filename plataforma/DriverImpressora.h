#pragma once
// The one way to a fiscal printer driver connection. The driver library is
// loaded, never linked: from the absolute path of the machine setting
// SOFTWARE\ZV Revevuvo\VbDriver "Biblioteca", by default the library built
// with the tree. A library that cannot be used gives a connection whose every
// call fails with a numbered message, so callers report it as any driver
// failure. Each connection keeps its library loaded until it is destroyed.

#include <cstdint>
#include <memory>
#include <string>

#include "plataforma/QHConexaoImpressora.h"

class BibliotecaDinamica;

// Destroys a connection through the library that made it, then lets the
// library go.
struct DestroiConexaoImpressora {
    std::shared_ptr<BibliotecaDinamica> biblioteca;
    void (*destroi)(CQHConexaoImpressora*) = nullptr;
    void operator()(CQHConexaoImpressora* conexao) const;
};
using PtrConexaoImpressora = std::unique_ptr<CQHConexaoImpressora, DestroiConexaoImpressora>;

class DriverImpressora {
public:
    static constexpr const char* kChave = "SOFTWARE\\ZV Revevuvo\\VbDriver";
    static constexpr const char* kNomeBiblioteca = "Biblioteca";
    // Messages of a library that cannot be used.
    static constexpr uint32_t kErroBibliotecaNaoCarregada = 9030;
    static constexpr uint32_t kErroBibliotecaIncompativel = 9031;

    // The setting, or the library built with the tree when there is none.
    static std::string CaminhoBiblioteca();
    // A new connection, never null: the library's, or one that fails every
    // call with kErroBibliotecaNaoCarregada or kErroBibliotecaIncompativel.
    static PtrConexaoImpressora CriaConexao();
};
