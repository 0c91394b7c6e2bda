/*
 * Gives the issued-coupons filter its destructor, compiler-generated but defined out of line.
 */
#include "vbnucleo/registros/QHDadosFiltroRelCuponsEmitidos.h"

CQHDadosFiltroRelCuponsEmitidos::~CQHDadosFiltroRelCuponsEmitidos() = default;
