/*
 * Supplies the out-of-line default destructor of the company record.
 */
#include "vbnucleo/integracao/QHVQDadosEmpresa.h"

CQHVQDadosEmpresa::~CQHVQDadosEmpresa() = default;
