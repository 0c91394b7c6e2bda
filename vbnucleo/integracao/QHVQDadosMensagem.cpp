/*
 * Defines the message's virtual destructor in one translation unit.
 */
#include "vbnucleo/integracao/QHVQDadosMensagem.h"

CQHVQDadosMensagem::~CQHVQDadosMensagem() = default;
