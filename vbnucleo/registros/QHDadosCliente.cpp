/*
 * Defines the client record's destructor, declared in its header.
 */
#include "vbnucleo/registros/QHDadosCliente.h"

CQHDadosCliente::~CQHDadosCliente() = default;
