/*
 * Supplies the out-of-line destructor of the received cheque record.
 */
#include "vbnucleo/registros/QHDadosChequeRecebido.h"

CQHDadosChequeRecebido::~CQHDadosChequeRecebido() = default;
