#include "vbnucleo/acesso/QHAcessoLocalBase.h"

#include "vbnucleo/acesso/TabelaOperacoesAcesso.h"

// Operations whose answer is written out below instead of generated.
#define QH_LOCAL_PROPRIA_FazLogin ~, 1
#define QH_LOCAL_PROPRIA_BuscaMonitoramentoSincronizacao ~, 1

#define QH_OP(Nome, Servidor, AvisoLocal, AvisoRemoto, ...)                       \
    QH_PP_SE(QH_PP_NAO_ZERO(AvisoLocal))                                          \
    (QH_PP_SE(QH_PP_NAO(QH_PP_MARCADO(QH_LOCAL_PROPRIA_, Nome)))(                 \
        int CQHAcessoLocalBase::Nome(QH_TIPOS(__VA_ARGS__), CQHDadosErro* erro) { \
            return AvisoNaoOferecida(erro, AvisoLocal);                           \
        }))
#include "vbnucleo/acesso/OperacoesAcesso.def"
#undef QH_OP

// Reporting success would let a caller take an unchecked login as a good
// one: the warning's number stays in the record, with a failure status.
int CQHAcessoLocalBase::FazLogin(const CQHDadosInicializa&, CQHDadosUsuario*, CQHDadosErro* erro) {
    if (erro != nullptr) {
        erro->Limpar();
        erro->SetErro(E_NOTIMPL, 0);
        erro->SetCodigoErro(kOperacoesAcesso[OperacaoAcesso_FazLogin].avisoLocal);
    }
    return 0;
}

int CQHAcessoLocalBase::BuscaMonitoramentoSincronizacao(
    const _REG_QH_FILTRO_MONITORAMENTO_SINCRONIZACAOPS&,
    T_Lista<CQHDadosMonitoramentoSincronizacao>* lista, CQHDadosErro* erro) {
    if (lista != nullptr) lista->RemoveTodos();
    return AvisoNaoOferecida(
        erro, kOperacoesAcesso[OperacaoAcesso_BuscaMonitoramentoSincronizacao].avisoLocal);
}
