#pragma once
// CQHAcessoLocal: the back end of a facade initialised for the local base. It
// answers the operations the local base offers by calling the server objects
// of its own CQHServidoresLocais in this process (routes in
// RotasAcessoLocal.h); the others leave their warning (CQHAcessoLocalBase).
//
// It is also the entry of a server program: one object owns one company's
// server set and answers any facade operation with the caller's error record.
// Such a program makes it with baseLocal false (its objects then work on the
// company's data folder, not on this machine's replicated base) and may
// override the operations the local base does not offer.

#include <cstdint>

#include "vbnucleo/acesso/QHAcessoLocalBase.h"
#include "vbnucleo/local/QHServidoresLocais.h"
#include "vbnucleo/local/RotasAcessoLocal.h"

class CQHAcessoLocal : public CQHAcessoLocalBase {
public:
    // baseLocal: the flag every server object of the set is made with.
    explicit CQHAcessoLocal(bool baseLocal = true);
    ~CQHAcessoLocal() override;

#define QH_OP(Nome, Servidor, AvisoLocal, AvisoRemoto, ...) \
    QH_PP_SE(QH_PP_EH_ZERO(AvisoLocal))                     \
    (int Nome(QH_PARAMETROS(__VA_ARGS__), CQHDadosErro* erro) override;)
#include "vbnucleo/acesso/OperacoesAcesso.def"
#undef QH_OP

    CQHServidoresLocais& GetServidores() { return m_servidores; }

protected:
    // Initialises the server set with this back end's company, user and
    // session; a negative status is returned, anything else becomes 0.
    long OnInicializa() override;
    long OnFinaliza() override { return 0; }

    // The patterns below are for this class's sources and a server program's
    // subclass (QHAcessoLocalPadroes.h defines them).
    // Options of the patterns.
    static constexpr uint32_t kNaoLimpaSaida = 0x01;      // output kept until filled
    static constexpr uint32_t kConverteNaFalha = 0x02;    // output filled on failure too
    static constexpr uint32_t kZeroAntesDoObjeto = 0x04;  // count 0 answers before fetching
    static constexpr uint32_t kSemAtalhoZero = 0x08;      // count 0 is called as any other

    // The object of type S, or null with the set's last error copied into erro.
    template <class S>
    S* Servidor(CQHDadosErro* erro);

    // Patterns (RotasAcessoLocal.h). chamada gets the object and what it
    // fills, and returns the object's status.
    template <class S, class R, class F>
    int Le(uint32_t codigoFalha, R* registro, CQHDadosErro* erro, F&& chamada, uint32_t opcoes = 0);
    template <class S, class R, class F>
    int Lista(uint32_t codigoFalha, EPadraoLocal modo, T_Lista<R>* lista, CQHDadosErro* erro,
              F&& chamada);
    template <class S, class R, class F>
    int LePonteiros(uint32_t codigoFalha, uint32_t quantidade, T_Lista<R>* lista,
                    CQHDadosErro* erro, F&& chamada, uint32_t opcoes = 0);
    template <class S, class R, class F>
    int Grava(uint32_t codigoFalha, R* registro, CQHDadosErro* erro, F&& chamada);
    // Any other call: the object's status is the whole answer.
    template <class S, class F>
    int Chama(uint32_t codigoFalha, CQHDadosErro* erro, F&& chamada);

private:
    CQHServidoresLocais m_servidores;
};
