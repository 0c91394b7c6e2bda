/*
 * Defines the record's destructor; the base destructor zeroes the struct.
 */
#include "vbnucleo/registros/QHDadosTabelaPrecoValor.h"

CQHDadosTabelaPrecoValor::~CQHDadosTabelaPrecoValor() = default;
