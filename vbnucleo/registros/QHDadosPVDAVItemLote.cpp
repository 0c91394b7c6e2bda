/*
 * Gives the batch record its defaulted virtual destructor outside the header.
 */
#include "vbnucleo/registros/QHDadosPVDAVItemLote.h"

CQHDadosPVDAVItemLote::~CQHDadosPVDAVItemLote() = default;
