/*
 * Supplies the out-of-line default destructor of the branch record.
 */
#include "vbnucleo/integracao/QHVQDadosFilial.h"

CQHVQDadosFilial::~CQHVQDadosFilial() = default;
