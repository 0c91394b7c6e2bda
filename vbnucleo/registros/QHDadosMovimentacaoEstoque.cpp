/*
 * Defines the destructor; the movement owns no separate memory.
 */
#include "vbnucleo/registros/QHDadosMovimentacaoEstoque.h"

CQHDadosMovimentacaoEstoque::~CQHDadosMovimentacaoEstoque() = default;
