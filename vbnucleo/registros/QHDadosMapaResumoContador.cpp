/*
 * Defines the counter record's virtual destructor outside the class, with default behaviour.
 */
#include "vbnucleo/registros/QHDadosMapaResumoContador.h"

CQHDadosMapaResumoContador::~CQHDadosMapaResumoContador() = default;
