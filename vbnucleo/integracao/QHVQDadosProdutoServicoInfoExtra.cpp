/*
 * Holds only the extra information's destructor, defaulted outside the header.
 */
#include "vbnucleo/integracao/QHVQDadosProdutoServicoInfoExtra.h"

CQHVQDadosProdutoServicoInfoExtra::~CQHVQDadosProdutoServicoInfoExtra() = default;
