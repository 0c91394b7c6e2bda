/*
 * Defines the destructor of the substitute taxpayer record.
 */
#include "vbnucleo/registros/QHDadosContribuinteSubstituto.h"

CQHDadosContribuinteSubstituto::~CQHDadosContribuinteSubstituto() = default;
