/*
 * Defines the price table item destructor out of line; the base destructor zeroes the record copy.
 */
#include "vbnucleo/integracao/QHVQDadosTabelaPrecoItem.h"

CQHVQDadosTabelaPrecoItem::~CQHVQDadosTabelaPrecoItem() = default;
