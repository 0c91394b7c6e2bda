/*
 * Supplies the out-of-line default destructor of the accountant record.
 */
#include "vbnucleo/integracao/QHVQDadosContabilista.h"

CQHVQDadosContabilista::~CQHVQDadosContabilista() = default;
