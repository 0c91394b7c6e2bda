/*
 * Defines the credit answer's virtual destructor in one translation unit.
 */
#include "vbnucleo/integracao/QHVQDadosLimiteCredito.h"

CQHVQDadosLimiteCredito::~CQHVQDadosLimiteCredito() = default;
