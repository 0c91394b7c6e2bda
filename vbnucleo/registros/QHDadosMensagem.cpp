/*
 * Defines the message record's destructor out of line, with default behaviour.
 */
#include "vbnucleo/registros/QHDadosMensagem.h"

CQHDadosMensagem::~CQHDadosMensagem() = default;
