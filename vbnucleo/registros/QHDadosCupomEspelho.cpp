/*
 * Defines the destructor of a record without texts or lists.
 */
#include "vbnucleo/registros/QHDadosCupomEspelho.h"

CQHDadosCupomEspelho::~CQHDadosCupomEspelho() = default;
