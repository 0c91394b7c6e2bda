/*
 * Defines the batch key's virtual destructor outside the class, with default behaviour.
 */
#include "vbnucleo/registros/QHDadosKeyLoteEstoque.h"

CQHDadosKeyLoteEstoque::~CQHDadosKeyLoteEstoque() = default;
