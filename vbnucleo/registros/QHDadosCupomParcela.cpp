/*
 * Gives the instalment record's virtual destructor its single out-of-line definition.
 */
#include "vbnucleo/registros/QHDadosCupomParcela.h"

CQHDadosCupomParcela::~CQHDadosCupomParcela() = default;
