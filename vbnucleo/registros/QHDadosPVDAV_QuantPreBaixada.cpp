/*
 * Gives the reserved-quantity record its defaulted virtual destructor outside the header.
 */
#include "vbnucleo/registros/QHDadosPVDAV_QuantPreBaixada.h"

CQHDadosPVDAV_QuantPreBaixada::~CQHDadosPVDAV_QuantPreBaixada() = default;
