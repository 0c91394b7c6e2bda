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
// of coupons is read within the server's own budget, and between two of its
// coupons gives the server's lock to the calls that wait for it; the
// session's other calls wait for the batch's end meanwhile.

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "vbnucleo/acesso/QHAcessoBase.h"
#include "vbnucleo/canal/TravaComPrazo.h"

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
    // runs one call at a time, and a batch gives its lock back between
    // coupons when other calls wait, so its size costs them nothing: at 32
    // KiB a walk paid a call and its day's files opened again every three
    // coupons.
    static constexpr uint32_t kOrcamentoLote = 512u << 10;

    // Marks the server's lock as held by this thread for the call it runs
    // on a session's back end, while it lives.
    class CTravaDaChamada {
    public:
        explicit CTravaDaChamada(CTravaComPrazo& trava);
        ~CTravaDaChamada();
        CTravaDaChamada(const CTravaDaChamada&) = delete;
        CTravaDaChamada& operator=(const CTravaDaChamada&) = delete;
        static CTravaComPrazo* Atual();

    private:
        CTravaComPrazo* m_anterior;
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
    // Between two coupons of this session's batch: the server's lock to the
    // calls that wait for it, if any; true when it went.
    static bool CedeTrava(void* sessao);
    // At the start of every call: while this session's batch has given the
    // lock away, waits for its end without holding the lock.
    void EsperaLoteCedido();

    std::unique_ptr<CQHAcessoBase> m_interno;
    CQHDadosInicializa m_dados;
    std::atomic<bool> m_senhas{false};
    std::mutex m_travaCedida;
    std::condition_variable m_devolvida;
    bool m_cedida = false;
};
