/*
 * Gives the log record its defaulted virtual destructor outside the header.
 */
#include "vbnucleo/registros/QHDadosPVDAVLog.h"

CQHDadosPVDAVLog::~CQHDadosPVDAVLog() = default;
