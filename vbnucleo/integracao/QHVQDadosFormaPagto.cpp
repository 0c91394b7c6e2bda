/*
 * Supplies the out-of-line default destructor of the payment means record.
 */
#include "vbnucleo/integracao/QHVQDadosFormaPagto.h"

CQHVQDadosFormaPagto::~CQHVQDadosFormaPagto() = default;
