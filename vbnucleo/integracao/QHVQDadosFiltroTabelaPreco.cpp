/*
 * Supplies the out-of-line default destructor of the price table filter.
 */
#include "vbnucleo/integracao/QHVQDadosFiltroTabelaPreco.h"

CQHVQDadosFiltroTabelaPreco::~CQHVQDadosFiltroTabelaPreco() = default;
