#pragma once
// The non-fiscal printer connection of the printer driver library (the same
// library as the fiscal printer's, DriverImpressora::CaminhoBiblioteca).
// A library that cannot be used gives null: the caller reports it.

#include <memory>

#include "plataforma/QHConexaoImpNaoFiscal.h"

class BibliotecaDinamica;

struct DestroiConexaoImpNaoFiscal {
    std::shared_ptr<BibliotecaDinamica> biblioteca;
    void (*destroi)(CQHConexaoImpNaoFiscal*) = nullptr;
    void operator()(CQHConexaoImpNaoFiscal* conexao) const;
};
using PtrConexaoImpNaoFiscal = std::unique_ptr<CQHConexaoImpNaoFiscal, DestroiConexaoImpNaoFiscal>;

class DriverImpNaoFiscal {
public:
    // A new connection, or null when the library or its entry points are missing.
    static PtrConexaoImpNaoFiscal CriaConexao();
};
