/*
 * Gives the tax-rate record's virtual destructor its single out-of-line definition.
 */
#include "vbnucleo/registros/QHDadosEmissorECFAliquota.h"

CQHDadosEmissorECFAliquota::~CQHDadosEmissorECFAliquota() = default;
