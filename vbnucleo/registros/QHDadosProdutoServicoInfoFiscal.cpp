/*
 * Supplies the out-of-line body of the fiscal record's virtual destructor.
 */
#include "vbnucleo/registros/QHDadosProdutoServicoInfoFiscal.h"

CQHDadosProdutoServicoInfoFiscal::~CQHDadosProdutoServicoInfoFiscal() = default;
