#pragma once
// CQHAcessoBase: the back end behind the data facade CQHAcesso. Every data
// operation takes the caller's arguments and the caller's error record last
// and answers 1 (done) or 0 (failed or not offered; the error record says
// which). Implemented by the local and the remote back end.

#include <cstdint>

#include "vbnucleo/acesso/MacrosOperacoes.h"
#include "vbnucleo/acesso/TiposAcesso.h"
#include "vbnucleo/registros/ZVInicializador.h"

class CQHAcessoBase : public CZVInicializador {
public:
    CQHAcessoBase() = default;
    // A back end holds server objects or connections: never copied.
    CQHAcessoBase(const CQHAcessoBase&) = delete;
    CQHAcessoBase& operator=(const CQHAcessoBase&) = delete;
    // Finalises when initialised; the subclass's holder is released with it.
    ~CQHAcessoBase() override;

#define QH_OP(Nome, Servidor, AvisoLocal, AvisoRemoto, ...) \
    virtual int Nome(QH_PARAMETROS(__VA_ARGS__), CQHDadosErro* erro) = 0;
#include "vbnucleo/acesso/OperacoesAcesso.def"
#undef QH_OP

    // The answer to an operation a back end does not offer: the error record
    // cleared, then the message number as a warning on field 0; answers 0, so
    // the facade reports success and the caller may read the warning.
    static int AvisoNaoOferecida(CQHDadosErro* erro, uint32_t numeroMensagem);
    // A failed server call: status and server code, every other field as the
    // cleared record has them, but for a folder lock not taken, whose cause
    // (folder and reason) becomes the record's text; answers 0.
    static int Falha(CQHDadosErro* erro, long status, EServidorAcesso servidor);

protected:
    long OnFinaliza() override { return 0; }
};
