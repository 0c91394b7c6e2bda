/*
 * Defines the destructor of the modules record out of line; the base destructor zeroes the record
 * copy.
 */
#include "vbnucleo/integracao/QHVQDadosTiposRevevuvo.h"

CQHVQDadosTiposRevevuvo::~CQHVQDadosTiposRevevuvo() = default;
