#pragma once
// CQHAcessoTeste: a back end that serves records from memory, so that rules,
// routines and screens can be tested through the real facade without server
// objects. A scripted warning is answered as by a back end that does not
// offer the operation (only the error record changes); otherwise every
// operation follows the back-end frame: outputs emptied, error record
// cleared, a scripted failure answered, else out records and record lists
// filled from CDadosAcessoTeste (a read with no record there fails with
// kNaoEncontrado) and the records that writes carry kept.
// CInstalaAcessoTeste makes every facade initialised meanwhile get one.

#include <memory>

#include "test/support/DadosAcessoTeste.h"
#include "vbnucleo/acesso/QHAcesso.h"
#include "vbnucleo/acesso/QHAcessoBase.h"

class CQHAcessoTeste : public CQHAcessoBase {
public:
    explicit CQHAcessoTeste(std::shared_ptr<CDadosAcessoTeste> dados);
    ~CQHAcessoTeste() override;

#define QH_OP(Nome, Servidor, AvisoLocal, AvisoRemoto, ...) \
    int Nome(QH_PARAMETROS(__VA_ARGS__), CQHDadosErro* erro) override;
#include "vbnucleo/acesso/OperacoesAcesso.def"
#undef QH_OP

protected:
    long OnInicializa() override;

private:
    template <class... A>
    int Atende(EOperacaoAcesso operacao, CQHDadosErro* erro, A... argumentos);

    std::shared_ptr<CDadosAcessoTeste> m_dados;
};

// Installs a back-end maker that hands out CQHAcessoTeste over one shared
// CDadosAcessoTeste; the destructor restores the default maker.
class CInstalaAcessoTeste {
public:
    CInstalaAcessoTeste();
    ~CInstalaAcessoTeste();
    CInstalaAcessoTeste(const CInstalaAcessoTeste&) = delete;
    CInstalaAcessoTeste& operator=(const CInstalaAcessoTeste&) = delete;

    CDadosAcessoTeste& Dados() { return *m_dados; }
    std::shared_ptr<CDadosAcessoTeste> PtrDados() { return m_dados; }

private:
    std::shared_ptr<CDadosAcessoTeste> m_dados;
};
