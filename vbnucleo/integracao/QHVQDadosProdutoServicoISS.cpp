/*
 * Holds only the ISS entry's destructor, defaulted outside the header.
 */
#include "vbnucleo/integracao/QHVQDadosProdutoServicoISS.h"

CQHVQDadosProdutoServicoISS::~CQHVQDadosProdutoServicoISS() = default;
