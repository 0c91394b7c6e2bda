/*
 * Supplies the out-of-line body of the ISS record's virtual destructor.
 */
#include "vbnucleo/registros/QHDadosProdutoServicoISS.h"

CQHDadosProdutoServicoISS::~CQHDadosProdutoServicoISS() = default;
