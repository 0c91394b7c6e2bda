#pragma once
// The one way to a scale connection. The scale library is loaded, never
// linked: from the absolute path of the machine setting
// SOFTWARE\ZV Revevuvo\VbPesagem "Biblioteca", by default the library built
// with the tree. A library that cannot be used gives a connection whose every
// call fails with the loader's message number (as the printer driver's).

#include <memory>
#include <string>

#include "plataforma/QHConexaoBalanca.h"

class BibliotecaDinamica;

// Destroys a connection through the library that made it, then lets the
// library go.
struct DestroiConexaoBalanca {
    std::shared_ptr<BibliotecaDinamica> biblioteca;
    void (*destroi)(CQHConexaoBalanca*) = nullptr;
    void operator()(CQHConexaoBalanca* conexao) const;
};
using PtrConexaoBalanca = std::unique_ptr<CQHConexaoBalanca, DestroiConexaoBalanca>;

class DriverBalanca {
public:
    static constexpr const char* kChave = "SOFTWARE\\ZV Revevuvo\\VbPesagem";
    static constexpr const char* kNomeBiblioteca = "Biblioteca";

    static std::string CaminhoBiblioteca();
    // A new connection, never null.
    static PtrConexaoBalanca CriaConexao();
};
