#pragma once
// CQHAcessoEncaminhado: a back end that hands every operation to another
// back end it does not own. Inside the server program, a facade that a
// server object opens in server mode gets one over the back end of the
// session whose call is running on that thread, never a loop back over the
// channel.

#include "vbnucleo/acesso/QHAcessoBase.h"

class CQHAcessoEncaminhado : public CQHAcessoBase {
public:
    explicit CQHAcessoEncaminhado(CQHAcessoBase& destino) : m_destino(destino) {}
    ~CQHAcessoEncaminhado() override;

#define QH_OP(Nome, Servidor, AvisoLocal, AvisoRemoto, ...)                \
    int Nome(QH_PARAMETROS(__VA_ARGS__), CQHDadosErro* erro) override {    \
        return m_destino.Nome(QH_ARGUMENTOS(__VA_ARGS__), erro);           \
    }
#include "vbnucleo/acesso/OperacoesAcesso.def"
#undef QH_OP

    // The session back end whose call runs on this thread, or null.
    static CQHAcessoBase* DaChamadaAtual();

    // Marks the back end of the call running on this thread while it lives.
    class CChamadaAtual {
    public:
        explicit CChamadaAtual(CQHAcessoBase* backEnd);
        ~CChamadaAtual();
        CChamadaAtual(const CChamadaAtual&) = delete;
        CChamadaAtual& operator=(const CChamadaAtual&) = delete;

    private:
        CQHAcessoBase* m_anterior;
    };

protected:
    // The session's back end is already initialised with the session's data.
    long OnInicializa() override { return 0; }

private:
    CQHAcessoBase& m_destino;
};
