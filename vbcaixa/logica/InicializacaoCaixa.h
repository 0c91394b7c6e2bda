#pragma once
// CInicializacaoCaixa: the till document's start-up, operator change and
// close check, over a seam (Servicos) that holds the printer access, the
// coupon engine, the application's synchronisation controller and the
// document's own actions. The sequence and its messages and fatal numbers
// live here; the wx document supplies the seam. The ready flag is the one the
// sale screen reads.

#include <cstdint>
#include <string>

class CQHControleSincronizacao;
class CQHZVVelmoAppInfo;

class CInicializacaoCaixa {
public:
    // The fatal reports of the start-up (source "VbCaixaDoc").
    static constexpr int32_t kFatalMotorTemporario = 386979;  // line 89
    static constexpr int32_t kFatalControle = 382787;         // line 155
    static constexpr int32_t kFatalGravaControle = 382795;    // line 170
    static constexpr int32_t kFatalLeControle = 382809;       // line 174
    static constexpr int32_t kFatalMotor = 382817;            // line 190
    static constexpr uint32_t kServidorMestre = 1151;
    static constexpr uint32_t kTodosGrupos = 0xFFFFFFFF;
    static constexpr int kOperacaoTrocaOperador = 50;
    // "Não foi possível gravar o cupom fiscal.", shown at start with the
    // reason when the sale's folders cannot be written.
    static constexpr int32_t kMensagemSemGravacao = 223;

    // A password login on the server: the company and user signed in; ok
    // false when it was cancelled or refused.
    struct Login {
        bool ok = false;
        std::string empresa;
        uint32_t usuario = 0;
    };

    class Servicos {
    public:
        virtual ~Servicos() = default;
        // The application information.
        virtual std::string Empresa() = 0;
        virtual uint32_t Usuario() = 0;
        virtual int32_t Sessao() = 0;
        // The till was started on its control file, so it has a local base
        // (no first download). A session handed over by the launcher is not
        // one: a till new to this machine still downloads its base.
        virtual bool IniciadoNaBaseLocal() = 0;
        // The till works on its local base with the session the launcher
        // handed over (its user, not the control file's operator).
        virtual bool SessaoDoLancador() { return false; }
        // The control file names that user as the till's operator (the rest
        // of the record as read).
        virtual long GravaOperadorControle(uint32_t /*usuario*/) { return 0; }
        virtual void DefineOperador(const std::string& empresa, uint32_t usuario) = 0;

        // The start-up's own printer access (InicializaAcesso (true, false)),
        // made on first use and kept until FechaImpressora.
        virtual bool AbreImpressora() = 0;
        virtual std::string SerialImpressora() = 0;
        virtual void MostraErroImpressora() = 0;
        virtual void FechaImpressora() = 0;
        // A temporary engine on the local base resolves a card transaction
        // left pending, without the printer: the engine's Inicializa result
        // (negative: its server code in servidor).
        virtual long ResolveTransacaoPendente(uint32_t& servidor) = 0;

        // The application's synchronisation controller.
        virtual long InicializaControle() = 0;
        virtual long BaixaBaseLocal(const std::string& serie, uint32_t grupos) = 0;
        virtual long GravaControle(uint32_t usuario, const std::string& empresa,
                                   const std::string& serie) = 0;
        // Reads the control file; the record's serial number into serie.
        virtual long LeControle(std::string& serie) = 0;
        // A copy of a download into the local base that a dead process
        // left: CQHControleSincronizacao::ConcluirTransferenciaInterrompida.
        virtual long ConcluiAtualizacaoInterrompida() { return 0; }
        // The local base brought up to the server's at a start on it: the
        // settings and shortcut files, as an interactive download of no
        // data group takes them (negative when it failed; the base stays).
        virtual long BaixaAlteracoesServidor(const std::string& /*serie*/) { return 0; }
        // After a password login on the server: the till's credential for
        // later restarts without one (and, on the server, the users'
        // password hashes to that session). 0 when kept; a failure means the
        // next restart is not connected.
        virtual long EmiteCredencial(const std::string& /*serie*/) { return 0; }
        // A printer new to the company has no control record on the server
        // yet, and every use of it compares with that record: the till's
        // first start makes it there, as the installation of a printer does.
        // False when it could not (the reason was shown).
        virtual bool RegistraPrimeiroControle() { return true; }
        virtual bool ForcaEncerramento() = 0;
        // A controller of its own reads the control file for an operator
        // change: company and user of the record.
        virtual long LeControleOperador(std::string& empresa, uint32_t& usuario) = 0;

        // The document's coupon engine.
        virtual long InicializaMotor(uint32_t& servidor) = 0;  // local base, printer connected
        virtual bool CarregaDadosMotor() = 0;
        virtual bool VerificaGerenciadoresTEF() = 0;
        // The engine reloaded a sale left pending that has no card payment:
        // its recovery needs no card manager.
        virtual bool RecuperacaoSemCartao() { return false; }
        virtual void MostraErroMotor() = 0;
        virtual int ValidaNumeroSeriePAF(const std::string& serie) = 0;
        virtual bool CupomAbertoImpressora() = 0;
        virtual int ValidaTotalizadorGeralPAF() = 0;
        virtual bool VerificaPermissaoUsuarioFilial() = 0;
        // A day's closing or opening cut short by a stop, completed from
        // the printer (the operator is told); a failure is shown.
        virtual void RecuperaDiaFiscal() {}
        // Why the engine's writes would fail (a folder it cannot write, a
        // full disk), naming the folder; empty when they can be done.
        virtual std::string MotivoSemGravacao() { return {}; }
        virtual int OperacaoExecutada() = 0;
        virtual bool MotorInicializado() = 0;
        virtual bool CupomAberto() = 0;  // without asking the printer

        // The server session. A till restarted without a valid credential
        // sells on its local base and shows "not connected" until a login.
        virtual bool ConectadoServidor() { return true; }
        virtual void DefineConectado(bool /*conectado*/) {}
        // A password login on the server (company list and login box).
        virtual Login SolicitaLogin() { return {}; }
        // Drops the process's server session of a login that cannot serve
        // the till.
        virtual void DescartaSessaoServidor() {}
        // The printer serial the till's credential is bound to.
        virtual std::string SerialCaixa() { return {}; }

        // The document.
        virtual void ReabreEmpresa() = 0;
        virtual void AbreEmpresa() = 0;
        virtual void Fechar() = 0;
        virtual void IniciaSincronizacao() = 0;
        virtual void ParaSincronizacao() = 0;
    };

    explicit CInicializacaoCaixa(Servicos& servicos) : m_s(servicos) {}

    // The whole start-up; false when it failed (the company is closed and
    // the program's close was asked).
    bool OnInicializa();
    bool InicializaControles(const std::string& serie);
    bool FazVerificacaoArquivoAuxiliar(const std::string& serie);
    // A warning (223 and the reason) when the sale's folders cannot be
    // written.
    void AvisaSemGravacao();
    // The operator change: the control file's operator signs in. It first
    // logs in on the server (login box); when that succeeds the till gets a
    // new credential of that operator and is connected; otherwise the
    // previous operator's session is dropped and the till sells not
    // connected.
    void TrocaOperador();
    // A till started by the launcher on its local base: the launcher's
    // session gets the till's credential, so that it serves the uploads,
    // and its user becomes the till's operator in the control file, so that
    // a restart alone comes back as that user with that credential.
    void AssumeSessaoLancador(const std::string& serie);
    // False (message 250) while the engine has a coupon open; otherwise the
    // worker is stopped and the frame may close.
    bool PodeFechar();

    bool GetPronto() const { return m_pronto; }
    void SetPronto(bool pronto) { m_pronto = pronto; }

    // Where the identity of a till with a local base came from.
    enum class Identidade {
        Nenhuma,   // no usable control file: a first start
        Lancador,  // the launcher's user and session, on the local base
        Controle,  // the control file's operator: the till started alone
    };
    // The command line of a till with a local base: when the control file
    // exists and names both a company and a user, the till works on its
    // local base (local exchange, no company dialog). Started alone it comes
    // back as the control file's operator; started by the launcher (the
    // command line's user and session already in info) for the base's
    // company, it keeps the launcher's user and session.
    static Identidade LeIdentidadeControle(CQHControleSincronizacao& controle,
                                           CQHZVVelmoAppInfo& info);

    // The serial numbers compared ignoring case over at most 30 characters.
    static bool MesmoSerial(const std::string& a, const std::string& b);
    // Company names compared ignoring case over the 23 characters the
    // company dialog answers.
    static bool MesmaEmpresa(const std::string& a, const std::string& b);

    // "O login deve ser do operador do caixa, na empresa do caixa."
    static constexpr int32_t kMensagemLoginOutroOperador = 737;
    // Asked while the card manager is not running: Yes looks again, No
    // closes the till and keeps its local base.
    static constexpr int32_t kMensagemAguardaTEF = 890;
    // An update of the local base cut short and put back; one that could
    // not be finished.
    static constexpr int32_t kMensagemAtualizacaoDesfeita = 896;
    static constexpr int32_t kMensagemAtualizacaoIncompleta = 897;

private:
    [[noreturn]] void Fatal(long resultado, int32_t numero, int32_t linha, uint32_t servidor);
    bool PrimeiroDownload(const std::string& serie);
    bool Falha(bool mostraErroMotor);
    bool EsperaGerenciadoresTEF();
    void ConectaNaTroca(const std::string& empresa, uint32_t usuario);

    Servicos& m_s;
    bool m_pronto = false;
};
