#pragma once
// CQHAcessoSessao: the back end of one session on the server. It forwards
// every operation to the session's own back end (the server objects of that
// session), after the checks that a peer's call must pass whatever the server
// objects do: the version and conversion calls take the session's company,
// user and session instead of the ones the client sent, and file transfer
// names a file with a plain name only and never writes or removes in the
// installation folder. The users' password hashes ("QHUSUHSH.*", whatever
// the kind of folder) go only to a session the server allows them. A tax
// file, a DAV's PDF or a map's form the ERP writes on this machine reaches
// the peer as a copy in the session company's temporary folder, named by
// its bare name, which the peer fetches (file kind 6) and removes. A batch
// of coupons is read within the server's own budget, shorter while other
// calls wait for the server.

#include <atomic>
#include <memory>

#include "vbnucleo/acesso/QHAcessoBase.h"
#include "vbnucleo/acesso/TabelaOperacoesAcesso.h"

class CQHAcessoSessao : public CQHAcessoBase {
public:
    explicit CQHAcessoSessao(std::unique_ptr<CQHAcessoBase> interno);
    ~CQHAcessoSessao() override;

#define QH_OP(Nome, Servidor, AvisoLocal, AvisoRemoto, ...) \
    int Nome(QH_PARAMETROS(__VA_ARGS__), CQHDadosErro* erro) override;
#include "vbnucleo/acesso/OperacoesAcesso.def"
#undef QH_OP

    // The most bytes of coupons one batch read of a peer brings (with the
    // coupon that passes it); the client asks again for the rest. The server
    // runs one call at a time and a batch holds it for its whole read (its
    // encoding runs outside), so while other calls wait a batch ends once
    // past cessao_lote::kMinimoComEspera: at 32 KiB always, a walk paid a
    // call and its day's files opened again every three coupons (the EFD
    // over loopback 2.8-3.1 times in process), at 256 KiB always two batch
    // readers left eight honest readers a third of their rate (bench_rpc).
    static constexpr uint32_t kOrcamentoLote = 512u << 10;

    // Counts, while it lives, a call waiting for the server's lock that is
    // not a batch read: the batches running meanwhile end sooner. The
    // batches a walk sends ahead do not shorten the one before them.
    class CEsperaChamada {
    public:
        explicit CEsperaChamada(EOperacaoAcesso operacao);
        ~CEsperaChamada();
        CEsperaChamada(const CEsperaChamada&) = delete;
        CEsperaChamada& operator=(const CEsperaChamada&) = delete;

    private:
        bool m_conta;
    };

    // A name a peer may give a file transfer: not empty, no "/", "\", NUL and
    // no ".." part.
    static bool NomeAceito(const std::string& nome);
    // Whether a name is of the password hashes' file or one of its copies.
    static bool ArquivoDeSenhas(const std::string& nome);
    // Allows the password hashes to this session (none until allowed).
    void PermiteSenhas() { m_senhas = true; }

protected:
    long OnInicializa() override;
    long OnFinaliza() override;

private:
    const CQHDadosInicializa& Dados(const CQHDadosInicializa& doCliente) const;
    // The ERP's file at caminho copied for the peer; nome gets its bare name.
    int EntregaArquivoFiscal(int feito, const std::string& caminho, std::string* nome,
                             CQHDadosErro* erro);
    std::unique_ptr<CQHAcessoBase> m_interno;
    CQHDadosInicializa m_dados;
    std::atomic<bool> m_senhas{false};
};
