/*
 * Defines the record's destructor; the base destructor zeroes the struct.
 */
#include "vbnucleo/registros/QHDadosSaldoLoteEstoque.h"

CQHDadosSaldoLoteEstoque::~CQHDadosSaldoLoteEstoque() = default;
