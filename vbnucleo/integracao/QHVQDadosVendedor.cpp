/*
 * Defines the seller destructor out of line; the base destructor zeroes the record copy.
 */
#include "vbnucleo/integracao/QHVQDadosVendedor.h"

CQHVQDadosVendedor::~CQHVQDadosVendedor() = default;
