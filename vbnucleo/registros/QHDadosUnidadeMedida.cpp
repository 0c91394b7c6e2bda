/*
 * Gives the unit of measure record's virtual destructor its one definition.
 */
#include "vbnucleo/registros/QHDadosUnidadeMedida.h"

CQHDadosUnidadeMedida::~CQHDadosUnidadeMedida() = default;
