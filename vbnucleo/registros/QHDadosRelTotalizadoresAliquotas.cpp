/*
 * Defines the record's destructor; the base destructor zeroes the struct.
 */
#include "vbnucleo/registros/QHDadosRelTotalizadoresAliquotas.h"

CQHDadosRelTotalizadoresAliquotas::~CQHDadosRelTotalizadoresAliquotas() = default;
