/*
 * Holds the out-of-line destructor of the layout-version record.
 */
#include "vbnucleo/registros/QHDadosVersao.h"

CQHDadosVersao::~CQHDadosVersao() = default;
