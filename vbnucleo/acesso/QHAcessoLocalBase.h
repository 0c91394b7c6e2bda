#pragma once
// CQHAcessoLocalBase: the part of the local back end that answers the
// operations the local base does not offer (company lists, file transfer,
// pre-sales and DAVs, ERP queries and hand-overs, reports...): each leaves its
// message number as a warning and does nothing else. The local back end
// derives from it and implements the operations the local base does offer.
// A login cannot be checked here, so FazLogin fails instead of warning.

#include "vbnucleo/acesso/QHAcessoBase.h"

class CQHAcessoLocalBase : public CQHAcessoBase {
public:
#define QH_OP(Nome, Servidor, AvisoLocal, AvisoRemoto, ...) \
    QH_PP_SE(QH_PP_NAO_ZERO(AvisoLocal))                    \
    (int Nome(QH_PARAMETROS(__VA_ARGS__), CQHDadosErro* erro) override;)
#include "vbnucleo/acesso/OperacoesAcesso.def"
#undef QH_OP
};
