/*
 * Holds only the kit component's destructor, defaulted outside the header.
 */
#include "vbnucleo/integracao/QHVQDadosProdutoServicoComposicao.h"

CQHVQDadosProdutoServicoComposicao::~CQHVQDadosProdutoServicoComposicao() = default;
