/*
 * Holds only the ICMS entry's destructor, defaulted outside the header.
 */
#include "vbnucleo/integracao/QHVQDadosProdutoServicoICMS.h"

CQHVQDadosProdutoServicoICMS::~CQHVQDadosProdutoServicoICMS() = default;
