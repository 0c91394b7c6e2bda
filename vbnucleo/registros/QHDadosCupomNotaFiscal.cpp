/*
 * Defines the coupon invoice record's destructor outside its header, with default behaviour.
 */
#include "vbnucleo/registros/QHDadosCupomNotaFiscal.h"

CQHDadosCupomNotaFiscal::~CQHDadosCupomNotaFiscal() = default;
