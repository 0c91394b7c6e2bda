/*
 * Holds only the IPI entry's destructor, defaulted outside the header.
 */
#include "vbnucleo/integracao/QHVQDadosProdutoServicoIPI.h"

CQHVQDadosProdutoServicoIPI::~CQHVQDadosProdutoServicoIPI() = default;
