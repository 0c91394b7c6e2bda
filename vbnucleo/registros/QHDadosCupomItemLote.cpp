/*
 * Defines the item batch record's destructor outside its header, with default behaviour.
 */
#include "vbnucleo/registros/QHDadosCupomItemLote.h"

CQHDadosCupomItemLote::~CQHDadosCupomItemLote() = default;
