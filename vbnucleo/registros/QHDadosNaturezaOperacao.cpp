/*
 * Defines the destructor; the texts lie inside the struct.
 */
#include "vbnucleo/registros/QHDadosNaturezaOperacao.h"

CQHDadosNaturezaOperacao::~CQHDadosNaturezaOperacao() = default;
