/*
 * Defines the discount limit's virtual destructor outside the class, with default behaviour.
 */
#include "vbnucleo/registros/QHDadosLimiteDesconto.h"

CQHDadosLimiteDesconto::~CQHDadosLimiteDesconto() = default;
