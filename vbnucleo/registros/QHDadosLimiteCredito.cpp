/*
 * Defines the credit verdict's virtual destructor outside the class, with default behaviour.
 */
#include "vbnucleo/registros/QHDadosLimiteCredito.h"

CQHDadosLimiteCredito::~CQHDadosLimiteCredito() = default;
