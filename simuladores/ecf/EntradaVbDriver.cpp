// The entry points the system looks up after loading the library.

#include <new>

#include "simuladores/ecf/QHConexaoImpNaoFiscalSimulada.h"
#include "simuladores/ecf/QHConexaoImpressoraSimulada.h"

extern "C" {

uint32_t VbDriver_VersaoInterface() { return kVersaoInterfaceVbDriver; }

// Exhausted memory gives a null pointer here instead of an exception crossing the C interface, so
// the caller must test the result.
CQHConexaoImpressora* VbDriver_CriaConexaoImpressora() {
    return new (std::nothrow) CQHConexaoImpressoraSimulada();
}

// The object is freed by the library that allocated it; null is harmless, as delete ignores it.
void VbDriver_DestroiConexaoImpressora(CQHConexaoImpressora* conexao) { delete conexao; }

CQHConexaoImpNaoFiscal* VbDriver_CriaConexaoImpNaoFiscal() {
    return new (std::nothrow) CQHConexaoImpNaoFiscalSimulada();
}

void VbDriver_DestroiConexaoImpNaoFiscal(CQHConexaoImpNaoFiscal* conexao) { delete conexao; }
}
