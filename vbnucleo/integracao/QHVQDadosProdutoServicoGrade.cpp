/*
 * Holds only the grade combination's destructor, defaulted outside the header.
 */
#include "vbnucleo/integracao/QHVQDadosProdutoServicoGrade.h"

CQHVQDadosProdutoServicoGrade::~CQHVQDadosProdutoServicoGrade() = default;
