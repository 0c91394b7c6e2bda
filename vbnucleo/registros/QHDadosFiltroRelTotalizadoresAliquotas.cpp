/*
 * Gives the TotalizadoresAliquotas filter its destructor, compiler-generated but defined out of
 * line.
 */
#include "vbnucleo/registros/QHDadosFiltroRelTotalizadoresAliquotas.h"

CQHDadosFiltroRelTotalizadoresAliquotas::~CQHDadosFiltroRelTotalizadoresAliquotas() = default;
