/*
 * Supplies the out-of-line default destructor of the substitute taxpayer record.
 */
#include "vbnucleo/integracao/QHVQDadosContribuinteSubstituto.h"

CQHVQDadosContribuinteSubstituto::~CQHVQDadosContribuinteSubstituto() = default;
