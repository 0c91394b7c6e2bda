/*
 * Defines the integration record's virtual destructor outside the class, with default behaviour.
 */
#include "vbnucleo/registros/QHDadosIntegracaoVelmo.h"

CQHDadosIntegracaoVelmo::~CQHDadosIntegracaoVelmo() = default;
