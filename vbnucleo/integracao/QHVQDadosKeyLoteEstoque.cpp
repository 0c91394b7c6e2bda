/*
 * Defines the key's virtual destructor in a single translation unit.
 */
#include "vbnucleo/integracao/QHVQDadosKeyLoteEstoque.h"

CQHVQDadosKeyLoteEstoque::~CQHVQDadosKeyLoteEstoque() = default;
