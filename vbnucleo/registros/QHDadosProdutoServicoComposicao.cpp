/*
 * Supplies the out-of-line body of the component record's virtual destructor.
 */
#include "vbnucleo/registros/QHDadosProdutoServicoComposicao.h"

CQHDadosProdutoServicoComposicao::~CQHDadosProdutoServicoComposicao() = default;
