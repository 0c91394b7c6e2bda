/*
 * Defines the message's virtual destructor in one translation unit.
 */
#include "vbnucleo/integracao/QHVQDadosNotaFiscalMensagemNFe.h"

CQHVQDadosNotaFiscalMensagemNFe::~CQHVQDadosNotaFiscalMensagemNFe() = default;
