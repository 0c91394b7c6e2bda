/*
 * Obtains a non-fiscal printer connection from the shared driver library, checking entry points
 * and version before creating anything. Each failure returns null, and the local library handle is
 * released on the way out.
 */
#include "plataforma/DriverImpNaoFiscal.h"

#include "plataforma/BibliotecaDinamica.h"
#include "plataforma/DriverImpressora.h"

void DestroiConexaoImpNaoFiscal::operator()(CQHConexaoImpNaoFiscal* conexao) const {
    if (destroi) {
        destroi(conexao);
    } else {
        delete conexao;
    }
}

PtrConexaoImpNaoFiscal DriverImpNaoFiscal::CriaConexao() {
    auto biblioteca = std::make_shared<BibliotecaDinamica>();
    if (!biblioteca->Abre(DriverImpressora::CaminhoBiblioteca())) return nullptr;
    auto versao = biblioteca->Funcao<uint32_t (*)()>("VbDriver_VersaoInterface");
    auto cria =
        biblioteca->Funcao<CQHConexaoImpNaoFiscal* (*)()>("VbDriver_CriaConexaoImpNaoFiscal");
    auto destroi = biblioteca->Funcao<void (*)(CQHConexaoImpNaoFiscal*)>(
        "VbDriver_DestroiConexaoImpNaoFiscal");
    if (!versao || !cria || !destroi || versao() != kVersaoInterfaceVbDriver) return nullptr;
    CQHConexaoImpNaoFiscal* conexao = cria();
    if (!conexao) return nullptr;
    // The deleter takes over the library handle: the connection's code lives in that library,
    // which must stay loaded until destroi has returned.
    return PtrConexaoImpNaoFiscal(conexao,
                                  DestroiConexaoImpNaoFiscal{std::move(biblioteca), destroi});
}
