/*
 * Supplies the out-of-line body of the extra-data record's virtual destructor.
 */
#include "vbnucleo/registros/QHDadosProdutoServicoInfoExtra.h"

CQHDadosProdutoServicoInfoExtra::~CQHDadosProdutoServicoInfoExtra() = default;
