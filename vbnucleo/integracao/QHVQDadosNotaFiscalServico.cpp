/*
 * Defines the service line's virtual destructor in one translation unit.
 */
#include "vbnucleo/integracao/QHVQDadosNotaFiscalServico.h"

CQHVQDadosNotaFiscalServico::~CQHVQDadosNotaFiscalServico() = default;
