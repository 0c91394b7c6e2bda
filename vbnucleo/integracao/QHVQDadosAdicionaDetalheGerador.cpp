/*
 * Defines the virtual destructor out of line, in one translation unit.
 */
#include "vbnucleo/integracao/QHVQDadosAdicionaDetalheGerador.h"

CQHVQDadosAdicionaDetalheGerador::~CQHVQDadosAdicionaDetalheGerador() = default;
