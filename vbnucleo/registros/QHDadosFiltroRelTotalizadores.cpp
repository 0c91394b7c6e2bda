/*
 * Gives the totalizers filter its destructor, compiler-generated but defined out of line.
 */
#include "vbnucleo/registros/QHDadosFiltroRelTotalizadores.h"

CQHDadosFiltroRelTotalizadores::~CQHDadosFiltroRelTotalizadores() = default;
