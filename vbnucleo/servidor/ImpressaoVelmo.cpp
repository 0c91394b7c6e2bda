/*
 * Holds one process-wide maker behind a mutex and runs it for each binding asked for.
 */
#include "vbnucleo/servidor/ImpressaoVelmo.h"

#include <mutex>

namespace {

std::mutex& Trava() {
    static std::mutex trava;
    return trava;
}

FabricaImpressaoVelmo& Fabrica() {
    static FabricaImpressaoVelmo fabrica;
    return fabrica;
}

}  // namespace

void DefineFabricaImpressaoVelmo(FabricaImpressaoVelmo fabrica) {
    std::lock_guard<std::mutex> guarda(Trava());
    Fabrica() = std::move(fabrica);
}

std::unique_ptr<IImpressaoVelmo> CriaImpressaoVelmo() {
    FabricaImpressaoVelmo fabrica;
    {
        // Copied out so that the maker runs unlocked and may itself register another without
        // deadlock.
        std::lock_guard<std::mutex> guarda(Trava());
        fabrica = Fabrica();
    }
    return fabrica ? fabrica() : nullptr;
}
