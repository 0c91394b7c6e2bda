/*
 * Gives the COO log filter its destructor, compiler-generated but defined out of line.
 */
#include "vbnucleo/registros/QHDadosFiltroRelLogCOO.h"

CQHDadosFiltroRelLogCOO::~CQHDadosFiltroRelLogCOO() = default;
