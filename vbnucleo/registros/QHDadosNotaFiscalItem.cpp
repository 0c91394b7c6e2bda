/*
 * Supplies the out-of-line destructor of the invoice item class.
 */
#include "vbnucleo/registros/QHDadosNotaFiscalItem.h"

// The members need no cleanup beyond their own destructors.
CQHDadosNotaFiscalItem::~CQHDadosNotaFiscalItem() = default;
