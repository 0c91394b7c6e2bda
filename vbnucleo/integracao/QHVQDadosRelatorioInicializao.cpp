/*
 * Defines the start-of-report destructor out of line; the base destructor zeroes the record copy.
 */
#include "vbnucleo/integracao/QHVQDadosRelatorioInicializao.h"

CQHVQDadosRelatorioInicializao::~CQHVQDadosRelatorioInicializao() = default;
