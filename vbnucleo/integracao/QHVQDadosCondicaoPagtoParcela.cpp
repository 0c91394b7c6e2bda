/*
 * Defines the instalment's virtual destructor out of line, with default behaviour.
 */
#include "vbnucleo/integracao/QHVQDadosCondicaoPagtoParcela.h"

CQHVQDadosCondicaoPagtoParcela::~CQHVQDadosCondicaoPagtoParcela() = default;
