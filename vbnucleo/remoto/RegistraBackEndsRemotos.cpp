#include "vbnucleo/remoto/RegistraBackEndsRemotos.h"

#include <memory>

#include "vbnucleo/acesso/QHAcesso.h"
#include "vbnucleo/local/QHAcessoLocal.h"
#include "vbnucleo/remoto/QHAcessoServidor.h"

void RegistraBackEndsRemotos() {
    CQHAcesso::DefineFabricaBackEnd([](bool local) -> std::unique_ptr<CQHAcessoBase> {
        if (local) return std::make_unique<CQHAcessoLocal>();
        return std::make_unique<CQHAcessoServidor>();
    });
}
