/*
 * Supplies the out-of-line body of the IPI record's virtual destructor.
 */
#include "vbnucleo/registros/QHDadosProdutoServicoIPI.h"

CQHDadosProdutoServicoIPI::~CQHDadosProdutoServicoIPI() = default;
