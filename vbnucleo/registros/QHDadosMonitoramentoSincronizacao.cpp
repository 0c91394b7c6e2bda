/*
 * Defines the destructor, which has no list to release.
 */
#include "vbnucleo/registros/QHDadosMonitoramentoSincronizacao.h"

CQHDadosMonitoramentoSincronizacao::~CQHDadosMonitoramentoSincronizacao() = default;
