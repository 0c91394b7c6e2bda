/*
 * Defines the virtual destructor in a single translation unit.
 */
#include "vbnucleo/integracao/QHVQDadosNaturezaOperacao.h"

CQHVQDadosNaturezaOperacao::~CQHVQDadosNaturezaOperacao() = default;
