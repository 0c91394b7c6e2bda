/*
 * Supplies the out-of-line default destructor of the generator configuration.
 */
#include "vbnucleo/integracao/QHVQDadosConfiguracaoGerador.h"

CQHVQDadosConfiguracaoGerador::~CQHVQDadosConfiguracaoGerador() = default;
