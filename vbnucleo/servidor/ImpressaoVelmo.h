#pragma once
// The way from the document servers to the ERP library's print entry points.
// The server program registers a maker (its ERP binding); where none is
// registered a print answers that the library is missing. Each print gets a
// fresh binding, which opens the ERP session of the caller's data.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "vbnucleo/registros/QHDadosErro.h"
#include "vbnucleo/registros/QHDadosInicializa.h"
#include "vbnucleo/servidor/RegistrosImpressaoVelmo.h"

class IImpressaoVelmo {
public:
    virtual ~IImpressaoVelmo() = default;
    // Opens the ERP session of dados; false with erro filled.
    virtual bool Inicializa(const CQHDadosInicializa& dados, CQHDadosErro* erro) = 0;
    // The print request as its caller laid it out; the answer is the
    // library's text (at most 260 characters). False with erro filled.
    virtual bool ImprimeDAV(const void* pedido, std::string* resposta, CQHDadosErro* erro) = 0;
    virtual bool ImprimeMapaResumo(const void* pedido, std::string* resposta,
                                   CQHDadosErro* erro) = 0;
};

using FabricaImpressaoVelmo = std::function<std::unique_ptr<IImpressaoVelmo>()>;

// Registers the maker (null removes it).
void DefineFabricaImpressaoVelmo(FabricaImpressaoVelmo fabrica);
// A new binding, or null when no maker is registered.
std::unique_ptr<IImpressaoVelmo> CriaImpressaoVelmo();

// The status of a print that had no binding: the library is missing.
inline constexpr long QH_E_IMPRESSAO_SEM_BIBLIOTECA = static_cast<int32_t>(0x800407C1u);
