/*
 * Gives the payment amount record's virtual destructor its one definition.
 */
#include "vbnucleo/registros/QHDadosTrocaOperadorPagto.h"

CQHDadosTrocaOperadorPagto::~CQHDadosTrocaOperadorPagto() = default;
