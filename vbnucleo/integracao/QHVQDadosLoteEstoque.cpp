/*
 * Defines the lot's virtual destructor in a single translation unit.
 */
#include "vbnucleo/integracao/QHVQDadosLoteEstoque.h"

CQHVQDadosLoteEstoque::~CQHVQDadosLoteEstoque() = default;
