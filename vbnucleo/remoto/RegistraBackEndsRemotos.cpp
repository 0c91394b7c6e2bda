/*
 * Registers a factory that makes a new CQHAcessoServidor at each call, owned by the caller.
 */
#include "vbnucleo/remoto/RegistraBackEndsRemotos.h"

#include "vbnucleo/local/RegistraBackEnds.h"
#include "vbnucleo/remoto/QHAcessoServidor.h"

void RegistraBackEndsRemotos() { DefineBackEnds(CriaBackEndRemoto); }

std::unique_ptr<CQHAcessoBase> CriaBackEndRemoto() { return std::make_unique<CQHAcessoServidor>(); }
