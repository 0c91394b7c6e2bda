/*
 * Defines the stock balance destructor out of line; the base destructor zeroes the record copy.
 */
#include "vbnucleo/integracao/QHVQDadosSaldoEstoque.h"

CQHVQDadosSaldoEstoque::~CQHVQDadosSaldoEstoque() = default;
