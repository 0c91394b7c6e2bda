/*
 * Supplies the out-of-line default destructor of the configuration record.
 */
#include "vbnucleo/integracao/QHVQDadosConfiguracoes.h"

CQHVQDadosConfiguracoes::~CQHVQDadosConfiguracoes() = default;
