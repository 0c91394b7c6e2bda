/*
 * Tests the menu rules by running CComandosCaixa over ServicosFalsos, whose fields set the answers
 * and whose log records the calls that matter in order. The boxes shown are read from a fake
 * presenter, so a test can check both what the user saw and what the till did. Table tests build
 * fresh services for each case, so no log or mode carries over. ServicosFabrica replaces just the
 * screen opening, to send it through the real factory and follow the chosen groups to the
 * download.
 */
#include "vbcaixa/logica/ComandosCaixa.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "plataforma/Registro.h"
#include "plataforma/TiposWin.h"
#include "test/support/ApresentadorFalso.h"
#include "test/support/PastaTemporaria.h"
#include "vbcaixa/logica/CaixaMensagensTeste.h"
#include "vbtelas/cadastros/QHControleSincronizacao.h"
#include "vbtelas/kit/ConsultaTela.h"
#include "vbtelas/kit/FabricaTelas.h"

namespace {

// Sets the seven flags that the menu rules read, all to the same value, so a test can grant
// everything or nothing and then change a single flag.
CQHDadosUsuarioPermissao Permissoes(bool todas) {
    CQHDadosUsuarioPermissao p;
    const uint8_t v = todas ? 1 : 0;
    p.SetPermissao_AtualizarBaseDadosLocal(v);
    p.SetPermissao_EncerrarECF(v);
    p.SetPermissao_EmitirNotaManual(v);
    p.SetPermissao_RelGerencialDAVEmitidos(v);
    p.SetPermissao_RelGerencialMeiosPagto(v);
    p.SetPermissao_ArqEletronicoEspelhoMFD(v);
    p.SetPermissao_ArqEletronicoCotepe1704(v);
    return p;
}

// The defaults describe the smooth path: permissions granted, no coupon open, nothing pending, a
// download that succeeds and a screen answering OK. A test changes only the field it is about.
class ServicosFalsos : public CComandosCaixa::Servicos {
public:
    std::vector<std::string> log;
    CQHDadosUsuarioPermissao usuario = Permissoes(true);
    bool permissaoLida = true;
    CComandosCaixa::Autorizacao autorizacao;
    int autorizacoes = 0;
    bool cupomAberto = false;
    long pendente = 0;
    // Answers for successive downloads. It must never be empty, because BaixaBaseLocal reads the
    // front without checking.
    std::deque<long> downloads{0};
    bool encerramento = true;
    bool notaManualTela = true;
    bool modoNotaManual = false;
    bool conexaoLocal = false;
    bool naoFiscal = true;
    CComandosCaixa::RespostaTela tela{IDOK, 0x47};

    bool LePermissao(CQHDadosUsuarioPermissao& p) override {
        p = usuario;
        // The permissions are copied out even when this answers false, so a test can tell whether
        // the caller heeds the result or just the contents.
        return permissaoLida;
    }
    CComandosCaixa::Autorizacao SolicitaAutorizacao() override {
        ++autorizacoes;
        return autorizacao;
    }
    bool CupomAberto() override { return cupomAberto; }
    void IniciaSincronizacao() override { log.push_back("Inicia"); }
    void ParaSincronizacao() override { log.push_back("Para"); }
    std::string SerialMotor() override { return "BE01"; }
    void EnviaMovimentos(const std::string& serie) override { log.push_back("Envia " + serie); }
    long ExisteSincronizacaoPendente() override { return pendente; }
    long BaixaBaseLocal(const std::string& serie, uint32_t grupos) override {
        // Serial and groups go into the log entry, so one comparison checks the call, its order
        // and its arguments.
        log.push_back("Baixa " + serie + " " + std::to_string(grupos));
        long r = downloads.front();
        // The last answer is kept and repeats: {-1, 0} fails once and then succeeds on each later
        // call, while {-1} fails for as long as it is asked.
        if (downloads.size() > 1) downloads.pop_front();
        return r;
    }
    bool ExecutaEncerramentoECF() override {
        log.push_back("Encerra");
        return encerramento;
    }
    void Recarrega() override { log.push_back("Recarrega"); }
    void ReabreEmpresa() override { log.push_back("ReabreEmpresa"); }
    void Fechar() override { log.push_back("Fechar"); }
    bool NotaManualNaTelaCupom() override { return notaManualTela; }
    bool GetModoNotaManual() override { return modoNotaManual; }
    void SetModoNotaManual(bool modo) override { modoNotaManual = modo; }
    bool ConexaoLocal() override { return conexaoLocal; }
    bool PodeEmitirDocumentoNaoFiscal(int32_t& mensagem) override {
        // Written on success too, so only the returned value may decide whether the message is
        // shown.
        mensagem = 56;
        return naoFiscal;
    }
    CComandosCaixa::RespostaTela AbreTela(uint32_t id) override {
        log.push_back("Tela " + std::to_string(id));
        return tela;
    }

    // Counts entries that begin with the prefix, so "Baixa" matches a download whatever its serial
    // and groups. rfind with position 0 looks only at the start of the entry.
    int Conta(const std::string& prefixo) const {
        int n = 0;
        for (const auto& l : log) n += l.rfind(prefixo, 0) == 0;
        return n;
    }
};

class CComandosCaixaTest : public CaixaMensagensTeste {
protected:
    // Declared before comandos, which takes a reference to it when the members are initialised.
    ServicosFalsos s;
    CComandosCaixa comandos{s};
};

// Who may run the update and the close-down: the user's own permission, or
// a supervisor who holds it; anything else ends silently.
TEST_F(CComandosCaixaTest, PermissionAndSupervisorMatrix) {
    // The last row gives the supervisor the permission but refuses the dialog, so only the ok flag
    // can stop the command; the row before it does the reverse. dialogos is how often the
    // supervisor should be asked: 0 when the user's own permission is enough.
    struct Caso {
        const char* nome;
        bool usuario;
        bool dialogoOk;
        bool supervisor;
        bool executa;
        int dialogos;
    } casos[] = {
        {"user may", true, false, false, true, 0},
        {"supervisor may", false, true, true, true, 1},
        {"supervisor without the permission", false, true, false, false, 1},
        {"dialog cancelled", false, false, true, false, 1},
    };
    for (int comando : {kCmdAtualizaBase, kCmdEncerrarECF}) {
        for (const Caso& c : casos) {
            ApresentadorFalso apr;
            ServicosFalsos f;
            f.usuario = Permissoes(c.usuario);
            f.autorizacao.ok = c.dialogoOk;
            f.autorizacao.permissao = Permissoes(c.supervisor);
            CComandosCaixa cmd(f);
            if (comando == kCmdAtualizaBase)
                cmd.OnEditarAtualizaBase();
            else
                cmd.OnEditarEncerrarECF();
            EXPECT_EQ(f.autorizacoes, c.dialogos) << c.nome;
            // Stopping the worker is the first logged step once authorisation and the coupon check
            // have passed, so its presence shows that the command was let through. It serves both
            // commands alike.
            const bool executou = f.Conta("Para") > 0;
            EXPECT_EQ(executou, c.executa) << comando << " " << c.nome;
            if (!c.executa) {
                EXPECT_TRUE(apr.caixas.empty()) << c.nome;
            }
        }
    }
}

TEST_F(CComandosCaixaTest, UnreadablePermissionsAskTheSupervisor) {
    // usuario still holds every permission here, so the supervisor is asked purely because the
    // read failed.
    s.permissaoLida = false;
    s.autorizacao.ok = false;
    comandos.OnEditarAtualizaBase();
    EXPECT_EQ(s.autorizacoes, 1);
    EXPECT_EQ(s.Conta("Para"), 0);
}

TEST_F(CComandosCaixaTest, UpdateWithCouponOpenShows282AndLeavesTheWorker) {
    s.cupomAberto = true;
    comandos.OnEditarAtualizaBase();
    EXPECT_EQ(Caixas(), std::vector<int32_t>{282});
    // An empty log shows that the worker was not stopped, no screen opened and nothing was
    // reloaded.
    EXPECT_TRUE(s.log.empty());
}

TEST_F(CComandosCaixaTest, DownloadSucceedsShows283AndReloads) {
    comandos.OnEditarAtualizaBase();
    EXPECT_EQ(Caixas(), std::vector<int32_t>{283});
    // The fake screen answers groups 0x47, which is 4 * 16 + 7 = 71 in the log. The upload must
    // come before the download, and the reload last.
    EXPECT_EQ(s.log, (std::vector<std::string>{"Para", "Tela 12150", "Envia BE01", "Baixa BE01 71",
                                               "Recarrega"}));
}

// In the first row the download answers -1, box 281 gets Yes, the second answers 0 and box 283
// follows, making two attempts. In the third row the single -1 repeats, so Yes, Yes, No gives
// three downloads and three boxes. Success is any value from 0 up, which the row with status 1
// checks.
TEST_F(CComandosCaixaTest, DownloadRetryTable) {
    struct Caso {
        const char* nome;
        std::deque<long> downloads;
        std::deque<int> respostas;
        std::vector<int32_t> caixas;
        int tentativas;
    } casos[] = {
        {"fails, retried, succeeds", {-1, 0}, {IDYES}, {281, 283}, 2},
        {"fails, given up", {-1}, {IDNO}, {281}, 1},
        {"fails twice then given up", {-1}, {IDYES, IDYES, IDNO}, {281, 281, 281}, 3},
        // The controller answers a failed copy into the local base with a
        // negative code: a failure, never "updated".
        {"copy into the local base failed",
         {static_cast<long>(CQHControleSincronizacao::kFalhaCopiaBaseLocal)},
         {IDNO},
         {281},
         1},
        {"positive status is success", {1}, {}, {283}, 1},
    };
    for (const Caso& c : casos) {
        ApresentadorFalso apr;
        apr.respostas = c.respostas;
        ServicosFalsos f;
        f.downloads = c.downloads;
        CComandosCaixa cmd(f);
        cmd.OnEditarAtualizaBase();
        std::vector<int32_t> caixas;
        for (const auto& cx : apr.caixas) caixas.push_back(cx.numero);
        EXPECT_EQ(caixas, c.caixas) << c.nome;
        EXPECT_EQ(f.Conta("Baixa"), c.tentativas) << c.nome;
        // The reload runs once whether the download succeeded or was given up, as it is what
        // restarts the worker.
        EXPECT_EQ(f.Conta("Recarrega"), 1) << c.nome;
        // 281 asks with No as the default button.
        for (const auto& cx : apr.caixas)
            if (cx.numero == 281) {
                // Masked because the style also carries the icon and the button set.
                EXPECT_EQ(cx.estilo & MB_DEFBUTTON2, MB_DEFBUTTON2);
            }
    }
    // The retry loop tells failure only by the sign, so this code has to stay negative.
    EXPECT_LT(CQHControleSincronizacao::kFalhaCopiaBaseLocal, 0);
}

TEST_F(CComandosCaixaTest, FailedPendingCheckShows284AndRestartsTheWorker) {
    // The check answers below zero after the upload, so the command leaves before any download. It
    // starts the worker directly, and the reload that would otherwise do so must not run.
    s.pendente = -3;
    comandos.OnEditarAtualizaBase();
    EXPECT_EQ(Caixas(), std::vector<int32_t>{284});
    EXPECT_EQ(s.Conta("Baixa"), 0);
    EXPECT_EQ(s.Conta("Inicia"), 1);
    EXPECT_EQ(s.Conta("Recarrega"), 0);
}

TEST_F(CComandosCaixaTest, UpdateDialogCancelledReloadsWithoutDownload) {
    // The worker was already stopped when the dialog opened, so a cancelled update still needs the
    // reload, though it shows no box.
    s.tela.resposta = IDCANCEL;
    comandos.OnEditarAtualizaBase();
    EXPECT_EQ(s.Conta("Baixa"), 0);
    EXPECT_EQ(s.Conta("Recarrega"), 1);
    EXPECT_TRUE(Caixas().empty());
}

// The menu's screens opened through the kit's factory, as the till does.
class ServicosFabrica : public ServicosFalsos {
public:
    // Hides the canned answer of the base class: the result now comes from the screen registered
    // in the factory. The company set here lets the test see that the caller's context arrives
    // along with the added choice.
    CComandosCaixa::RespostaTela AbreTela(uint32_t id) override {
        log.push_back("Tela " + std::to_string(id));
        ContextoTela contexto;
        contexto.empresa = "EMP01";
        contexto.usuario = 5;
        return CComandosCaixa::AbreTelaFabrica(id, contexto);
    }
};

// The groups ticked in dialog 12150 reach the download; a cancelled dialog
// or one not registered downloads nothing.
TEST_F(CComandosCaixaTest, GroupsChosenInTheUpdateDialogReachTheDownload) {
    // The groups pass through unchanged and appear in decimal: 0x343 is 3 * 256 + 4 * 16 + 3 =
    // 835. With nothing ticked, OK still downloads, asking for groups 0. The cancelled row writes
    // 0x47 before answering, which shows that a choice without OK is dropped.
    struct Caso {
        const char* nome;
        bool registrado;
        int resposta;
        uint64_t grupos;
        std::vector<std::string> baixas;
    } casos[] = {
        {"products and services", true, IDOK, 0x343, {"Baixa BE01 835"}},
        {"every group", true, IDOK, 0xFFF, {"Baixa BE01 4095"}},
        {"nothing ticked", true, IDOK, 0, {"Baixa BE01 0"}},
        {"cancelled", true, IDCANCEL, 0x47, {}},
        {"not registered", false, IDOK, 0x47, {}},
    };
    for (const Caso& c : casos) {
        ApresentadorFalso apr;
        int aberturas = 0;
        bool comEscolha = false;
        if (c.registrado) {
            // The lambda captures this iteration's locals by reference, so it must not remain
            // registered after the iteration ends.
            CFabricaTelas::Registra(IDD_ATUALIZACAO_BASE_LOCAL, [&](const ContextoTela& contexto) {
                ++aberturas;
                comEscolha = contexto.consulta != nullptr && contexto.empresa == "EMP01";
                if (contexto.consulta) contexto.consulta->chaveEscolhida = c.grupos;
                return c.resposta;
            });
        }
        ServicosFabrica f;
        CComandosCaixa cmd(f);
        cmd.OnEditarAtualizaBase();
        // Replaces the screen with an empty one, so that no dangling references stay in the
        // factory and the unregistered case, which comes last, finds nothing to open.
        CFabricaTelas::Registra(IDD_ATUALIZACAO_BASE_LOCAL, {});
        std::vector<std::string> baixas;
        for (const auto& l : f.log)
            if (l.rfind("Baixa", 0) == 0) baixas.push_back(l);
        EXPECT_EQ(baixas, c.baixas) << c.nome;
        EXPECT_EQ(aberturas, c.registrado ? 1 : 0) << c.nome;
        EXPECT_EQ(comEscolha, c.registrado) << c.nome;
        // Holds for the cancelled and unregistered cases as well: the worker has been stopped by
        // then, and the reload starts it again.
        EXPECT_EQ(f.Conta("Recarrega"), 1) << c.nome;
        // Not registered: a plain warning, no numbered message.
        if (!c.registrado) {
            ASSERT_EQ(apr.caixas.size(), 1u) << c.nome;
            EXPECT_EQ(apr.caixas[0].numero, 0) << c.nome;
        }
    }
}

TEST_F(CComandosCaixaTest, CloseDownDoneClosesTheProgram) {
    comandos.OnEditarEncerrarECF();
    // No "Inicia" may appear: the worker stays stopped while the company is reopened and the
    // program closes.
    EXPECT_EQ(s.log, (std::vector<std::string>{"Para", "Encerra", "ReabreEmpresa", "Fechar"}));
}

// A refused close-down left the worker stopped: the till sold on without
// uploads and said nothing of it.
TEST_F(CComandosCaixaTest, CloseDownRefusedShows284AndStartsTheWorkerAgain) {
    s.encerramento = false;
    comandos.OnEditarEncerrarECF();
    EXPECT_EQ(Caixas(), std::vector<int32_t>{284});
    EXPECT_EQ(s.log, (std::vector<std::string>{"Para", "Encerra", "Inicia"}));
}

TEST_F(CComandosCaixaTest, CloseDownWithCouponOpenShows282) {
    s.cupomAberto = true;
    comandos.OnEditarEncerrarECF();
    EXPECT_EQ(Caixas(), std::vector<int32_t>{282});
    // The coupon check has to come before the close-down is attempted.
    EXPECT_EQ(s.Conta("Encerra"), 0);
}

// The first two rows keep the mode as it was and show it as the tick. In the last two either the
// screen setting or the permission is missing, so the item is disabled and a mode that was on is
// switched off by the update itself.
TEST_F(CComandosCaixaTest, ManualInvoiceModeUpdateTable) {
    struct Caso {
        bool tela;
        bool permissao;
        bool modo;
        bool habilitado;
        bool marcado;
        bool modoDepois;
    } casos[] = {
        {true, true, true, true, true, true},
        {true, true, false, true, false, false},
        {false, true, true, false, false, false},
        {true, false, true, false, false, false},
    };
    for (const Caso& c : casos) {
        ServicosFalsos f;
        f.notaManualTela = c.tela;
        f.usuario = Permissoes(c.permissao);
        f.modoNotaManual = c.modo;
        CComandosCaixa cmd(f);
        const auto estado = cmd.OnUpdateEditar();
        EXPECT_EQ(estado.habilitado, c.habilitado);
        EXPECT_EQ(estado.marcado, c.marcado);
        EXPECT_EQ(f.modoNotaManual, c.modoDepois);
    }
    s.modoNotaManual = false;
    // The command only toggles, so a second call must bring back the first state.
    comandos.OnEditarModoRegistroNotaManual();
    EXPECT_TRUE(s.modoNotaManual);
    comandos.OnEditarModoRegistroNotaManual();
    EXPECT_FALSE(s.modoNotaManual);
}

TEST_F(CComandosCaixaTest, ReportItemsFollowTheirPermission) {
    const int itens[] = {kCmdDAVEmitidos, kCmdMeiosPagamento, kCmdEspelhoMFD, kCmdAtoCotepe1704};
    for (int item : itens) EXPECT_TRUE(comandos.OnUpdateRelatorios(item)) << item;
    s.usuario = Permissoes(false);
    for (int item : itens) EXPECT_FALSE(comandos.OnUpdateRelatorios(item)) << item;
    // With one flag granted, just its own item may light up, which would catch a command mapped to
    // another's permission.
    s.usuario.SetPermissao_RelGerencialMeiosPagto(1);
    EXPECT_TRUE(comandos.OnUpdateRelatorios(kCmdMeiosPagamento));
    EXPECT_FALSE(comandos.OnUpdateRelatorios(kCmdDAVEmitidos));
}

TEST_F(CComandosCaixaTest, ReportsOnTheLocalBaseAsk194First) {
    s.conexaoLocal = true;
    // The first report gets No and opens nothing; the second gets Yes and opens its screen. Hence
    // two boxes but a single log entry.
    apresentador.respostas = {IDNO, IDYES};
    comandos.OnRelatoriosDAVEmitidos();
    EXPECT_EQ(s.Conta("Tela"), 0);
    comandos.OnRelatoriosDAVEmitidos();
    EXPECT_EQ(s.log, std::vector<std::string>{"Tela 12157"});
    EXPECT_EQ(Caixas(), (std::vector<int32_t>{194, 194}));
}

TEST_F(CComandosCaixaTest, PaymentMeansReportNeedsANonFiscalDocument) {
    // The connection is not local here, so question 194 stays out and the only box is 56, the
    // number handed back by the refusing service.
    s.naoFiscal = false;
    comandos.OnRelatoriosMeiosPagamento();
    EXPECT_EQ(Caixas(), std::vector<int32_t>{56});
    EXPECT_EQ(s.Conta("Tela"), 0);
    s.naoFiscal = true;
    comandos.OnRelatoriosMeiosPagamento();
    EXPECT_EQ(s.log, std::vector<std::string>{"Tela 12156"});
}

TEST_F(CComandosCaixaTest, WindowsAndFilesOpenTheirScreens) {
    comandos.OnExibirSincronizaoesPendentes();
    comandos.OnExibirPosicaoFinanceira();
    comandos.OnRelatoriosEspelhoMFD();
    comandos.OnRelatoriosAtoCotepe1704();
    // One exact comparison checks that each command opens its own dialog and makes no other logged
    // call.
    EXPECT_EQ(s.log,
              (std::vector<std::string>{"Tela 12179", "Tela 12211", "Tela 12137", "Tela 12209"}));
}

}  // namespace
