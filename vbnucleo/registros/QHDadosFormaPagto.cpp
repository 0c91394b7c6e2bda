/*
 * Gives the payment-method record its destructor, compiler-generated but defined out of line.
 */
#include "vbnucleo/registros/QHDadosFormaPagto.h"

CQHDadosFormaPagto::~CQHDadosFormaPagto() = default;
