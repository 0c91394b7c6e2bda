#pragma once
// A warning after a failed data call that can say why: the data layer puts
// the cause of a folder lock not taken (the folder and the system's reason)
// in the error record's text.

#include <cstdint>

class CQHDadosErro;

// Warning codigoErro on field 0. When the failed call left a cause in the
// record's text, the warning becomes one with its own text, the message's
// text followed by the cause, the number kept for callers that compare it.
void SetAvisoComCausa(CQHDadosErro& erro, uint32_t codigoErro);
