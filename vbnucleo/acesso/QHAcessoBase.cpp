#include "vbnucleo/acesso/QHAcessoBase.h"

#include <cerrno>

#include "plataforma/EspacoDisco.h"
#include "vbnucleo/base/CodigosErroArquivo.h"
#include "vbnucleo/base/QHArqMarca.h"

namespace {

// A status of a folder lock that could not be taken.
bool FalhaDeMarca(long status) {
    const auto s = static_cast<uint32_t>(status);
    if ((s & 0xFFFF0000u) != 0x80040000u) return false;
    const uint32_t codigo = s & 0xFFFFu;
    return codigo == CQHArqMarca::kFalhaMarcaZero || codigo == CQHArqMarca::kFalhaMarca ||
           codigo == ARQ_ACESSO_NEGADO || codigo == ARQ_DISCO_CHEIO;
}

}  // namespace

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
        // The lock gives its cause (folder and reason) only in its own
        // words; the record carries it for the screen to show.
        if (FalhaDeMarca(status)) erro->SetMensagemErro(CQHArqMarca::RetiraCausaUltimaFalha());
        // A write the disk refused says so (ENOSPC), whoever reads the record.
        if (erro->GetMensagemErro().empty() &&
            static_cast<uint32_t>(status) == (0x80040000u | ARQ_DISCO_CHEIO)) {
            erro->SetMensagemErro(espacodisco::DescreveErro(ENOSPC));
        }
    }
    return 0;
}
