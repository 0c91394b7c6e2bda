/*
 * Defines the till movement record's destructor outside its header, with default behaviour.
 */
#include "vbnucleo/registros/QHDadosCupomMovimentoCaixa.h"

CQHDadosCupomMovimentoCaixa::~CQHDadosCupomMovimentoCaixa() = default;
