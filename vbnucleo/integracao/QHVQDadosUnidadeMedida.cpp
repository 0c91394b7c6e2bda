/*
 * Defines the unit of measure destructor out of line; the base destructor zeroes the record copy.
 */
#include "vbnucleo/integracao/QHVQDadosUnidadeMedida.h"

CQHVQDadosUnidadeMedida::~CQHVQDadosUnidadeMedida() = default;
