/*
 * Defines the destructor that the category record's header only declares.
 */
#include "vbnucleo/registros/QHDadosCategoria.h"

CQHDadosCategoria::~CQHDadosCategoria() = default;
