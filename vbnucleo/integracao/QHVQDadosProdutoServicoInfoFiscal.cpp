/*
 * Holds only the fiscal information's destructor, defaulted outside the header.
 */
#include "vbnucleo/integracao/QHVQDadosProdutoServicoInfoFiscal.h"

CQHVQDadosProdutoServicoInfoFiscal::~CQHVQDadosProdutoServicoInfoFiscal() = default;
