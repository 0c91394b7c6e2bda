/*
 * Defines the product line's virtual destructor in one translation unit.
 */
#include "vbnucleo/integracao/QHVQDadosNotaFiscalProduto.h"

CQHVQDadosNotaFiscalProduto::~CQHVQDadosNotaFiscalProduto() = default;
