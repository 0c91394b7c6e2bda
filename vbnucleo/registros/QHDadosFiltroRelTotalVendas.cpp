/*
 * Gives the total-sales filter its destructor, compiler-generated but defined out of line.
 */
#include "vbnucleo/registros/QHDadosFiltroRelTotalVendas.h"

CQHDadosFiltroRelTotalVendas::~CQHDadosFiltroRelTotalVendas() = default;
