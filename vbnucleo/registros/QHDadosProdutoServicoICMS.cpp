/*
 * Supplies the out-of-line body of the ICMS record's virtual destructor.
 */
#include "vbnucleo/registros/QHDadosProdutoServicoICMS.h"

CQHDadosProdutoServicoICMS::~CQHDadosProdutoServicoICMS() = default;
