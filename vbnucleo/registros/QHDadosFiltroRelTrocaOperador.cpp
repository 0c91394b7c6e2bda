/*
 * Gives the operator-changes filter its destructor, compiler-generated but defined out of line.
 */
#include "vbnucleo/registros/QHDadosFiltroRelTrocaOperador.h"

CQHDadosFiltroRelTrocaOperador::~CQHDadosFiltroRelTrocaOperador() = default;
