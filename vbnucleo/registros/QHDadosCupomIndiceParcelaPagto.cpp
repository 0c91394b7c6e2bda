/*
 * Defines the instalment-share record's destructor outside its header, with default behaviour.
 */
#include "vbnucleo/registros/QHDadosCupomIndiceParcelaPagto.h"

CQHDadosCupomIndiceParcelaPagto::~CQHDadosCupomIndiceParcelaPagto() = default;
