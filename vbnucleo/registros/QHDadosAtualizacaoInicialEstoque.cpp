/*
 * Holds the out-of-line definition of the stock restart request's defaulted virtual destructor.
 */
#include "vbnucleo/registros/QHDadosAtualizacaoInicialEstoque.h"

CQHDadosAtualizacaoInicialEstoque::~CQHDadosAtualizacaoInicialEstoque() = default;
