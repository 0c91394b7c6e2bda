/*
 * Supplies the out-of-line default destructor of the generator start record.
 */
#include "vbnucleo/integracao/QHVQDadosInicializaGerador.h"

CQHVQDadosInicializaGerador::~CQHVQDadosInicializaGerador() = default;
