/*
 * Supplies the out-of-line default destructor of the tax rate record.
 */
#include "vbnucleo/integracao/QHVQDadosEmissorECFAliquota.h"

CQHVQDadosEmissorECFAliquota::~CQHVQDadosEmissorECFAliquota() = default;
