/*
 * Gives the card-transactions filter its destructor, compiler-generated but defined out of line.
 */
#include "vbnucleo/registros/QHDadosFiltroRelTransacoesTEF.h"

CQHDadosFiltroRelTransacoesTEF::~CQHDadosFiltroRelTransacoesTEF() = default;
