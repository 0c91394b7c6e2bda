/*
 * Defines the record's destructor; the base destructor zeroes the struct.
 */
#include "vbnucleo/registros/QHDadosSaldoEstoque.h"

CQHDadosSaldoEstoque::~CQHDadosSaldoEstoque() = default;
