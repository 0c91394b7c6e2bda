/*
 * Defines the stock-control record's destructor, declared in its header.
 */
#include "vbnucleo/registros/QHDadosCtrlEstoque.h"

CQHDadosCtrlEstoque::~CQHDadosCtrlEstoque() = default;
