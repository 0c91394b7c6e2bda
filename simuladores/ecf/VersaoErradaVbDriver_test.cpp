// A driver library that publishes the entry points with another interface
// version: the loader must refuse it without creating anything.

#include "plataforma/QHConexaoImpressora.h"

extern "C" {
uint32_t VbDriver_VersaoInterface() { return kVersaoInterfaceVbDriver + 1; }
CQHConexaoImpressora* VbDriver_CriaConexaoImpressora() { return nullptr; }
void VbDriver_DestroiConexaoImpressora(CQHConexaoImpressora*) {}
}
