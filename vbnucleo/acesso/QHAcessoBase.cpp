#include "vbnucleo/acesso/QHAcessoBase.h"

CQHAcessoBase::~CQHAcessoBase() { Finaliza(); }

int CQHAcessoBase::AvisoNaoOferecida(CQHDadosErro* erro, uint32_t numeroMensagem) {
    if (erro != nullptr) {
        erro->Limpar();
        erro->SetAviso(numeroMensagem, 0);
    }
    return 0;
}

int CQHAcessoBase::Falha(CQHDadosErro* erro, long status, EServidorAcesso servidor) {
    if (erro != nullptr) {
        erro->Limpar();
        // Kind stays 0 as cleared: the back ends report server failures so.
        erro->SetHr(static_cast<int32_t>(status));
        erro->SetCodigoServidor(static_cast<uint32_t>(servidor));
    }
    return 0;
}
