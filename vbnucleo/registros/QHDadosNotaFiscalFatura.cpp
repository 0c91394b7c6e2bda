/*
 * Supplies the out-of-line destructor of the bill record class.
 */
#include "vbnucleo/registros/QHDadosNotaFiscalFatura.h"

// The members need no cleanup beyond their own destructors.
CQHDadosNotaFiscalFatura::~CQHDadosNotaFiscalFatura() = default;
