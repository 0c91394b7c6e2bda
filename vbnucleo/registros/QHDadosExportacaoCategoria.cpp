/*
 * Gives the category record's destructor its one out-of-line definition.
 */
#include "vbnucleo/registros/QHDadosExportacaoCategoria.h"

CQHDadosExportacaoCategoria::~CQHDadosExportacaoCategoria() = default;
