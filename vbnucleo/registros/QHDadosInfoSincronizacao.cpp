/*
 * Defines the synchronisation notice's virtual destructor outside the class, with default
 * behaviour.
 */
#include "vbnucleo/registros/QHDadosInfoSincronizacao.h"

CQHDadosInfoSincronizacao::~CQHDadosInfoSincronizacao() = default;
