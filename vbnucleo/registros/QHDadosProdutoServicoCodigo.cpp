/*
 * Supplies the out-of-line body of the code record's virtual destructor.
 */
#include "vbnucleo/registros/QHDadosProdutoServicoCodigo.h"

CQHDadosProdutoServicoCodigo::~CQHDadosProdutoServicoCodigo() = default;
