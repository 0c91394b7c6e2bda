/*
 * Defines the inventory line's virtual destructor outside the class, with default behaviour.
 */
#include "vbnucleo/registros/QHDadosInventario.h"

CQHDadosInventario::~CQHDadosInventario() = default;
