/*
 * Holds the out-of-line definition of the customer's virtual destructor.
 */
#include "vbnucleo/integracao/QHVQDadosCliente.h"

CQHVQDadosCliente::~CQHVQDadosCliente() = default;
