/*
 * Holds the out-of-line destructor of the salesperson record.
 */
#include "vbnucleo/registros/QHDadosVendedor.h"

CQHDadosVendedor::~CQHDadosVendedor() = default;
