/*
 * Gives the bill record's virtual destructor its one definition.
 */
#include "vbnucleo/registros/QHDadosTituloPosicaoFinanceira.h"

CQHDadosTituloPosicaoFinanceira::~CQHDadosTituloPosicaoFinanceira() = default;
