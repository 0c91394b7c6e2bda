/*
 * Defines the settings record's destructor out of line, with default behaviour.
 */
#include "vbnucleo/registros/QHDadosMestre.h"

CQHDadosMestre::~CQHDadosMestre() = default;
