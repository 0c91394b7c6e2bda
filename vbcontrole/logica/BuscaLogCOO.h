#pragma once
// The COO-log search of the viewer: the filter of the two dates and the
// printer's serial, run on the printer access's data connection.

#include <cstdint>
#include <string>

#include "vbnucleo/registros/QHDadosControleEmissorECF.h"
#include "vbnucleo/registros/T_Lista.h"

class CQHBufferDados;

// The facade's status (negative on failure); the list holds the records.
long BuscaLogCOO(CQHBufferDados& conexoes, uint32_t dataInicial, uint32_t dataFinal,
                 const std::string& numeroSerial, T_Lista<CQHDadosControleEmissorECF>* lista);
