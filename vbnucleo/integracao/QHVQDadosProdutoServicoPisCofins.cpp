/*
 * Holds only the PIS/COFINS entry's destructor, defaulted outside the header.
 */
#include "vbnucleo/integracao/QHVQDadosProdutoServicoPisCofins.h"

CQHVQDadosProdutoServicoPisCofins::~CQHVQDadosProdutoServicoPisCofins() = default;
