/*
 * Installs a factory that picks the back end by the local flag; with a null `remoto`, a request
 * for the server yields a null pointer.
 */
#include "vbnucleo/local/RegistraBackEnds.h"

#include <memory>

#include "vbnucleo/acesso/QHAcesso.h"
#include "vbnucleo/check/RegistraCheck.h"
#include "vbnucleo/local/QHAcessoLocal.h"

void RegistraBackEnds() {
    RegistraCheck();
    DefineBackEnds(nullptr);
}

void DefineBackEnds(std::unique_ptr<CQHAcessoBase> (*remoto)()) {
    CQHAcesso::DefineFabricaBackEnd([remoto](bool local) -> std::unique_ptr<CQHAcessoBase> {
        if (local) return std::make_unique<CQHAcessoLocal>();
        return remoto ? remoto() : nullptr;
    });
}
