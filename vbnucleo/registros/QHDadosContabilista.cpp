/*
 * Defines the accountant record's destructor outside the header.
 */
#include "vbnucleo/registros/QHDadosContabilista.h"

CQHDadosContabilista::~CQHDadosContabilista() = default;
