/*
 * Defines the batch record's virtual destructor outside the class, with default behaviour.
 */
#include "vbnucleo/registros/QHDadosLoteEstoque.h"

CQHDadosLoteEstoque::~CQHDadosLoteEstoque() = default;
