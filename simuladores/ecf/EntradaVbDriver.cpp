// The entry points the system looks up after loading the library.

#include <new>

#include "simuladores/ecf/QHConexaoImpressoraSimulada.h"

extern "C" {

uint32_t VbDriver_VersaoInterface() { return kVersaoInterfaceVbDriver; }

CQHConexaoImpressora* VbDriver_CriaConexaoImpressora() {
    return new (std::nothrow) CQHConexaoImpressoraSimulada();
}

void VbDriver_DestroiConexaoImpressora(CQHConexaoImpressora* conexao) { delete conexao; }
}
