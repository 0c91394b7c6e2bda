#include "vbnucleo/remoto/RegistraBackEndsRemotos.h"

#include "vbnucleo/acesso/QHAcesso.h"
#include "vbnucleo/local/QHAcessoLocal.h"
#include "vbnucleo/remoto/QHAcessoServidor.h"

void RegistraBackEndsRemotos() {
    CQHAcesso::DefineFabricaBackEnd([](bool local) -> std::unique_ptr<CQHAcessoBase> {
        if (local) return std::make_unique<CQHAcessoLocal>();
        return CriaBackEndRemoto();
    });
}

std::unique_ptr<CQHAcessoBase> CriaBackEndRemoto() { return std::make_unique<CQHAcessoServidor>(); }
