/*
 * Defines the record's destructor; the base destructor zeroes the struct.
 */
#include "vbnucleo/registros/QHDadosTabelaPrecoItem.h"

CQHDadosTabelaPrecoItem::~CQHDadosTabelaPrecoItem() = default;
