/*
 * Turns the configured library path into a fiscal printer connection. CriaConexao loads the
 * library, checks its entry points and version, and wraps the result in a pointer whose deleter
 * keeps the library loaded. A failed step yields the unavailable connection with its error number
 * instead.
 */
#include "plataforma/DriverImpressora.h"

#include "plataforma/BibliotecaDinamica.h"
#include "plataforma/ConexaoImpressoraIndisponivel.h"
#include "plataforma/Registro.h"

#ifndef VB_VBDRIVER_PADRAO
#define VB_VBDRIVER_PADRAO ""
#endif

void DestroiConexaoImpressora::operator()(CQHConexaoImpressora* conexao) const {
    if (destroi) {
        destroi(conexao);
    } else {
        delete conexao;
    }
}

std::string DriverImpressora::CaminhoBiblioteca() {
    auto v = Registro::LeTexto(Colmeia::Maquina, kChave, kNomeBiblioteca);
    return v && !v->empty() ? *v : std::string(VB_VBDRIVER_PADRAO);
}

PtrConexaoImpressora DriverImpressora::CriaConexao() {
    auto indisponivel = [](uint32_t erro) {
        return PtrConexaoImpressora(new ConexaoImpressoraIndisponivel(erro),
                                    DestroiConexaoImpressora{});
    };
    auto biblioteca = std::make_shared<BibliotecaDinamica>();
    if (!biblioteca->Abre(CaminhoBiblioteca())) return indisponivel(kErroBibliotecaNaoCarregada);
    auto versao = biblioteca->Funcao<uint32_t (*)()>("VbDriver_VersaoInterface");
    auto cria = biblioteca->Funcao<CQHConexaoImpressora* (*)()>("VbDriver_CriaConexaoImpressora");
    auto destroi =
        biblioteca->Funcao<void (*)(CQHConexaoImpressora*)>("VbDriver_DestroiConexaoImpressora");
    // The version must match exactly before cria runs, since calls through the object rely on both
    // sides having the same class layout.
    if (!versao || !cria || !destroi || versao() != kVersaoInterfaceVbDriver) {
        return indisponivel(kErroBibliotecaIncompativel);
    }
    CQHConexaoImpressora* conexao = cria();
    // A library that loads and matches but creates nothing is reported as 9030, the same as one
    // that did not open.
    if (!conexao) return indisponivel(kErroBibliotecaNaoCarregada);
    return PtrConexaoImpressora(conexao, DestroiConexaoImpressora{std::move(biblioteca), destroi});
}
