/*
 * Defines the instalment's virtual destructor in one translation unit.
 */
#include "vbnucleo/integracao/QHVQDadosNotaFiscalFatura.h"

CQHVQDadosNotaFiscalFatura::~CQHVQDadosNotaFiscalFatura() = default;
