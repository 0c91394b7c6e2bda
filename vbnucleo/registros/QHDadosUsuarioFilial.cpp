/*
 * Gives the user's branch record's virtual destructor its one definition.
 */
#include "vbnucleo/registros/QHDadosUsuarioFilial.h"

CQHDadosUsuarioFilial::~CQHDadosUsuarioFilial() = default;
