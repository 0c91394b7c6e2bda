/*
 * Holds the out-of-line destructor of the instalment record.
 */
#include "vbnucleo/registros/QHDadosCondicaoPagtoParcela.h"

CQHDadosCondicaoPagtoParcela::~CQHDadosCondicaoPagtoParcela() = default;
