/*
 * Gives the instalment record its defaulted virtual destructor outside the header.
 */
#include "vbnucleo/registros/QHDadosPVDAVParcela.h"

CQHDadosPVDAVParcela::~CQHDadosPVDAVParcela() = default;
