#pragma once
// CMyQHDadosMapaResumo: the summary map as VbResumo's document, list and
// form hold it (the record class without additions).

#include "vbnucleo/registros/QHDadosMapaResumo.h"

class CMyQHDadosMapaResumo : public CQHDadosMapaResumo {};
