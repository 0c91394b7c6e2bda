/*
 * Reads and writes the two PayGo exchange folders through a registry accessor created for each
 * call, so no state is kept here.
 */
#include "vbtelas/impressora/ModeloConfiguracaoTEF.h"

#include "plataforma/TiposWin.h"
#include "vbnucleo/arquivos/QHAcessoRegistry.h"
#include "vbtelas/kit/RotinasTela.h"

using M = ModeloConfiguracaoTEF;

M::Pastas M::GetDadosRegistry() {
    CQHAcessoRegistry registry;
    return {registry.GetDiretorioTEFPayGoRequisicao(), registry.GetDiretorioTEFPayGoResposta()};
}

bool M::SetDadosRegistry(const Pastas& pastas, void* dono) {
    CQHAcessoRegistry registry;
    // A refused write must not close as if stored.
    if (!registry.SetDiretorioTEFPayGoRequisicao(pastas.requisicao) ||
        !registry.SetDiretorioTEFPayGoResposta(pastas.resposta)) {
        // One warning covers both folders: the response folder is tried only once the request
        // folder was accepted.
        MostraMensagem(static_cast<wxWindow*>(dono), 18, MB_OK | MB_ICONWARNING);
        return false;
    }
    return true;
}
