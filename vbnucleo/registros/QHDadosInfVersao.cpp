/*
 * Defines the version record's virtual destructor outside the class, with default behaviour.
 */
#include "vbnucleo/registros/QHDadosInfVersao.h"

CQHDadosInfVersao::~CQHDadosInfVersao() = default;
