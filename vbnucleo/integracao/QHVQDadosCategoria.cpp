/*
 * Holds the out-of-line definition of the category's virtual destructor.
 */
#include "vbnucleo/integracao/QHVQDadosCategoria.h"

CQHVQDadosCategoria::~CQHVQDadosCategoria() = default;
