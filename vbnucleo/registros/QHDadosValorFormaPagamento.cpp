/*
 * Holds the out-of-line destructor of the payment-form amount record.
 */
#include "vbnucleo/registros/QHDadosValorFormaPagamento.h"

CQHDadosValorFormaPagamento::~CQHDadosValorFormaPagamento() = default;
