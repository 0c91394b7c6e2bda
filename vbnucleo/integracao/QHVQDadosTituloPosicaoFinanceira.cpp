/*
 * Defines the open title destructor out of line; the base destructor zeroes the record copy.
 */
#include "vbnucleo/integracao/QHVQDadosTituloPosicaoFinanceira.h"

CQHVQDadosTituloPosicaoFinanceira::~CQHVQDadosTituloPosicaoFinanceira() = default;
