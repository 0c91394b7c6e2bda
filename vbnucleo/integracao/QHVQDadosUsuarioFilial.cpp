/*
 * Defines the user branch destructor out of line; the base destructor zeroes the record copy.
 */
#include "vbnucleo/integracao/QHVQDadosUsuarioFilial.h"

CQHVQDadosUsuarioFilial::~CQHVQDadosUsuarioFilial() = default;
