/*
 * Gives the coupon link record its defaulted virtual destructor outside the header.
 */
#include "vbnucleo/registros/QHDadosPVDAVRelacaoCupom.h"

CQHDadosPVDAVRelacaoCupom::~CQHDadosPVDAVRelacaoCupom() = default;
