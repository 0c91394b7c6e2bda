#pragma once
// Every record exchanged with the ERP integration library, with the error record,
// the list pair and the shared allocate/release pair (RegistrosVelmoBase.h).
// Standard library only: the library stand-in includes this same header, so both
// sides agree byte for byte.

#include "vbnucleo/integracao/RegistrosVelmoBase.h"
#include "vbnucleo/integracao/RegistrosVelmoCadastros.h"
#include "vbnucleo/integracao/RegistrosVelmoFiscais.h"
#include "vbnucleo/integracao/RegistrosVelmoNotas.h"
#include "vbnucleo/integracao/RegistrosVelmoSessao.h"
