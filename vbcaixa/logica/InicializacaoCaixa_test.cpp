#include "vbcaixa/logica/InicializacaoCaixa.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "framework/QHZVVelmoAppInfo.h"
#include "plataforma/Registro.h"
#include "plataforma/TiposWin.h"
#include "test/support/ApresentadorFalso.h"
#include "test/support/PastaTemporaria.h"
#include "vbcaixa/logica/CaixaMensagensTeste.h"
#include "vbcaixa/logica/ServicosCaixaTeste.h"
#include "vbtelas/cadastros/QHControleSincronizacao.h"
#include "vbtelas/venda/QHTelaEmissaoCupom.h"

namespace {

// The till's world as the start-up sees it; every call is logged.
class ServicosFalsos : public CInicializacaoCaixa::Servicos {
public:
    std::vector<std::string> log;

    std::string empresa = "DEMO";
    uint32_t usuario = 7;
    bool baseLocal = false;
    std::deque<bool> impressora{true};  // answers of AbreImpressora, last repeats
    std::string serialImpressora = "BE0123456789";
    long motorTemporario = 0;
    long controle = 0;
    std::deque<long> downloads{0};
    long gravaControle = 0;
    long leControle = 0;
    std::string serialControle;  // the control file's (written by GravaControle)
    bool arquivoControle = false;
    long motor = 0;
    bool carrega = true;
    std::deque<bool> tef{true};  // answers of the card managers' check, last repeats
    bool recuperacaoSemCartao = false;
    std::deque<int> seriePAF{1};
    bool cupomImpressora = false;
    std::deque<int> totalPAF{1};
    bool permissaoFilial = true;
    std::string motivoSemGravacao;
    std::string MotivoSemGravacao() override { return motivoSemGravacao; }
    int operacao = 0;
    bool motorInicializado = true;
    bool cupomAberto = false;
    long leOperador = 0;
    std::string empresaOperador = "DEMO";
    uint32_t usuarioOperador = 9;

    template <class T>
    static T Proximo(std::deque<T>& fila) {
        T v = fila.front();
        if (fila.size() > 1) fila.pop_front();
        return v;
    }

    std::string Empresa() override { return empresa; }
    uint32_t Usuario() override { return usuario; }
    int32_t Sessao() override { return 3; }
    bool IniciadoNaBaseLocal() override { return baseLocal; }
    bool sessaoLancador = false;
    bool SessaoDoLancador() override { return sessaoLancador; }
    long GravaOperadorControle(uint32_t u) override {
        log.push_back("GravaOperadorControle " + std::to_string(u));
        return 0;
    }
    void DefineOperador(const std::string& e, uint32_t u) override {
        log.push_back("DefineOperador " + e + " " + std::to_string(u));
    }
    bool AbreImpressora() override {
        log.push_back("AbreImpressora");
        return Proximo(impressora);
    }
    std::string SerialImpressora() override { return serialImpressora; }
    void MostraErroImpressora() override { log.push_back("ErroImpressora"); }
    void FechaImpressora() override { log.push_back("FechaImpressora"); }
    long ResolveTransacaoPendente(uint32_t& servidor) override {
        log.push_back("TransacaoPendente");
        servidor = 1157;
        return motorTemporario;
    }
    long InicializaControle() override { return controle; }
    long BaixaBaseLocal(const std::string& serie, uint32_t grupos) override {
        log.push_back("Baixa " + serie + " " + std::to_string(grupos));
        return Proximo(downloads);
    }
    long GravaControle(uint32_t u, const std::string& e, const std::string& serie) override {
        log.push_back("GravaControle " + std::to_string(u) + " " + e + " " + serie);
        if (gravaControle >= 0) {
            serialControle = serie;
            arquivoControle = true;
        }
        return gravaControle;
    }
    long LeControle(std::string& serie) override {
        serie = serialControle;
        return arquivoControle ? leControle : -16021;
    }
    bool ForcaEncerramento() override {
        log.push_back("ForcaEncerramento");
        return true;
    }
    long LeControleOperador(std::string& e, uint32_t& u) override {
        if (leOperador < 0) return leOperador;
        e = empresaOperador;
        u = usuarioOperador;
        return 0;
    }
    long InicializaMotor(uint32_t& servidor) override {
        log.push_back("InicializaMotor");
        servidor = 1155;
        return motor;
    }
    bool CarregaDadosMotor() override { return carrega; }
    bool VerificaGerenciadoresTEF() override {
        log.push_back("VerificaTEF");
        return Proximo(tef);
    }
    bool RecuperacaoSemCartao() override { return recuperacaoSemCartao; }
    void MostraErroMotor() override { log.push_back("ErroMotor"); }
    int ValidaNumeroSeriePAF(const std::string&) override { return Proximo(seriePAF); }
    bool CupomAbertoImpressora() override { return cupomImpressora; }
    int ValidaTotalizadorGeralPAF() override {
        log.push_back("ValidaGT");
        return Proximo(totalPAF);
    }
    bool VerificaPermissaoUsuarioFilial() override { return permissaoFilial; }
    int OperacaoExecutada() override { return operacao; }
    bool MotorInicializado() override { return motorInicializado; }
    bool CupomAberto() override { return cupomAberto; }
    void ReabreEmpresa() override { log.push_back("ReabreEmpresa"); }
    void AbreEmpresa() override { log.push_back("AbreEmpresa"); }
    void Fechar() override { log.push_back("Fechar"); }
    void IniciaSincronizacao() override { log.push_back("IniciaSincronizacao"); }
    void ParaSincronizacao() override { log.push_back("ParaSincronizacao"); }

    // The server session and the login at an operator change.
    bool conectado = true;
    std::deque<CInicializacaoCaixa::Login> logins;  // answers, in order; none: cancelled
    long emite = 0;
    bool ConectadoServidor() override { return conectado; }
    void DefineConectado(bool c) override {
        log.push_back(std::string("DefineConectado ") + (c ? "1" : "0"));
        conectado = c;
    }
    CInicializacaoCaixa::Login SolicitaLogin() override {
        log.push_back("Login");
        if (logins.empty()) return {};
        CInicializacaoCaixa::Login l = logins.front();
        logins.pop_front();
        return l;
    }
    void DescartaSessaoServidor() override { log.push_back("DescartaSessao"); }
    long concluiAtualizacao = 0;
    long baixaAlteracoes = 0;
    long ConcluiAtualizacaoInterrompida() override {
        log.push_back("ConcluiAtualizacao");
        return concluiAtualizacao;
    }
    long BaixaAlteracoesServidor(const std::string& serie) override {
        log.push_back("BaixaAlteracoes " + serie);
        return baixaAlteracoes;
    }
    std::string SerialCaixa() override { return "BE0123456789"; }
    long EmiteCredencial(const std::string& serie) override {
        log.push_back("EmiteCredencial " + serie);
        return emite;
    }
    bool RegistraPrimeiroControle() override {
        log.push_back("PrimeiroControle");
        return true;
    }

    bool Tem(const std::string& s) const {
        for (const auto& l : log)
            if (l == s) return true;
        return false;
    }
    int Posicao(const std::string& s) const {
        for (std::size_t i = 0; i < log.size(); ++i)
            if (log[i] == s) return static_cast<int>(i);
        return -1;
    }
};

class CInicializacaoCaixaTest : public CaixaMensagensTeste {
protected:
    // An installation folder with its "Replicado" folder, where the control
    // file lives.
    bool InstalacaoComReplicado() {
        const std::string instalacao = pasta.Arquivo("instalacao");
        std::filesystem::create_directories(instalacao + "/Replicado");
        return Registro::GravaTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo\\RE RUR", "Path",
                                    instalacao);
    }

    ServicosFalsos s;
    CInicializacaoCaixa inicio{s};
};

TEST_F(CInicializacaoCaixaTest, FirstStartDownloadsEverythingAndWritesTheControlFile) {
    ASSERT_TRUE(inicio.OnInicializa());
    EXPECT_TRUE(inicio.GetPronto());
    EXPECT_TRUE(s.Tem("Baixa BE0123456789 4294967295"));
    // The credential first: the download brings the password hashes, which
    // the server hands only to a login that obtained its till's credential.
    ASSERT_GE(s.Posicao("EmiteCredencial BE0123456789"), 0);
    EXPECT_LT(s.Posicao("EmiteCredencial BE0123456789"),
              s.Posicao("Baixa BE0123456789 4294967295"));
    EXPECT_TRUE(s.Tem("GravaControle 7 DEMO BE0123456789"));
    EXPECT_LT(s.Posicao("Baixa BE0123456789 4294967295"),
              s.Posicao("GravaControle 7 DEMO BE0123456789"));
    // A printer new to the company gets its first control record on the
    // server through the credential's session, and the download brings it.
    ASSERT_GE(s.Posicao("PrimeiroControle"), 0);
    EXPECT_LT(s.Posicao("EmiteCredencial BE0123456789"), s.Posicao("PrimeiroControle"));
    EXPECT_LT(s.Posicao("PrimeiroControle"), s.Posicao("Baixa BE0123456789 4294967295"));
    EXPECT_TRUE(s.Tem("IniciaSincronizacao"));
    EXPECT_FALSE(s.Tem("Fechar"));
    EXPECT_TRUE(Caixas().empty());
}

// The launcher's session of a till with a local base served no upload
// ("Sem conexão com o servidor"): it gets the till's credential, and its
// user becomes the operator the control file names, so that a restart alone
// comes back as that user with that credential.
TEST_F(CInicializacaoCaixaTest, LauncherSessionOnTheLocalBaseGetsTheTillsCredential) {
    auto doLancador = [](ServicosFalsos& f) {
        f.baseLocal = true;
        f.sessaoLancador = true;
        f.arquivoControle = true;
        f.serialControle = "BE0123456789";
    };
    doLancador(s);
    ASSERT_TRUE(inicio.OnInicializa());
    EXPECT_FALSE(s.Tem("Baixa BE0123456789 4294967295"));
    ASSERT_GE(s.Posicao("EmiteCredencial BE0123456789"), 0);
    EXPECT_LT(s.Posicao("EmiteCredencial BE0123456789"), s.Posicao("GravaOperadorControle 7"));
    EXPECT_FALSE(s.Tem("DefineConectado 0"));
    EXPECT_TRUE(s.Tem("IniciaSincronizacao"));

    // Refused: the till sells on its local base, not connected, and the
    // control file keeps its operator.
    ServicosFalsos recusado;
    doLancador(recusado);
    recusado.emite = -1;
    CInicializacaoCaixa outro{recusado};
    ASSERT_TRUE(outro.OnInicializa());
    EXPECT_TRUE(recusado.Tem("DefineConectado 0"));
    EXPECT_FALSE(recusado.Tem("GravaOperadorControle 7"));
    EXPECT_TRUE(recusado.Tem("IniciaSincronizacao"));
}

// Started alone on its control file the till keeps the operator's kept
// credential: no new one.
TEST_F(CInicializacaoCaixaTest, StartOnTheControlFileSkipsTheDownload) {
    s.baseLocal = true;
    s.arquivoControle = true;
    s.serialControle = "BE0123456789";
    ASSERT_TRUE(inicio.OnInicializa());
    EXPECT_FALSE(s.Tem("Baixa BE0123456789 4294967295"));
    EXPECT_FALSE(s.Tem("EmiteCredencial BE0123456789"));
    EXPECT_FALSE(s.Tem("GravaOperadorControle 7"));
    EXPECT_TRUE(s.Tem("IniciaSincronizacao"));
}

// A shortcut or a setting changed on the server while the till was closed
// stayed the old one at its next start: only the menu's update brought it.
// A start on the local base, connected, takes what the server changed
// before the engine reads it; a failed download leaves the base and starts.
TEST_F(CInicializacaoCaixaTest, StartOnTheLocalBaseTakesTheServersChangesFirst) {
    const struct {
        const char* nome;
        bool baseLocal;
        bool conectado;
        long baixa;
        bool baixou;
    } casos[] = {
        {"local base, connected", true, true, 0, true},
        {"download failed", true, true, -5, true},
        {"not connected", true, false, 0, false},
        {"first start", false, true, 0, false},
    };
    for (const auto& c : casos) {
        ServicosFalsos f;
        f.baseLocal = c.baseLocal;
        f.conectado = c.conectado;
        f.arquivoControle = c.baseLocal;
        f.serialControle = "BE0123456789";
        f.baixaAlteracoes = c.baixa;
        CInicializacaoCaixa i{f};
        EXPECT_TRUE(i.OnInicializa()) << c.nome;
        EXPECT_EQ(f.Tem("BaixaAlteracoes BE0123456789"), c.baixou) << c.nome;
        if (c.baixou) {
            EXPECT_LT(f.Posicao("BaixaAlteracoes BE0123456789"), f.Posicao("InicializaMotor"))
                << c.nome;
        }
    }
    EXPECT_TRUE(Caixas().empty());
}

// An update of the local base killed among its renames left a base made of
// two downloads, sold on at every later start. The start finishes it before
// anything else reads the base, or puts it back and says so, or ends.
TEST_F(CInicializacaoCaixaTest, InterruptedUpdateIsFinishedOrUndoneBeforeTheEngine) {
    const struct {
        const char* nome;
        long resultado;
        bool inicia;
        std::vector<int32_t> caixas;
    } casos[] = {
        {"nothing interrupted", 0, true, {}},
        {"renames finished", CQHControleSincronizacao::kTransferenciaConcluida, true, {}},
        {"put back", CQHControleSincronizacao::kTransferenciaDesfeita, true, {896}},
        {"cannot be finished", -5, false, {897}},
    };
    for (const auto& c : casos) {
        ServicosFalsos f;
        f.baseLocal = true;
        f.arquivoControle = true;
        f.serialControle = "BE0123456789";
        f.concluiAtualizacao = c.resultado;
        apresentador.caixas.clear();
        CInicializacaoCaixa i{f};
        EXPECT_EQ(i.OnInicializa(), c.inicia) << c.nome;
        EXPECT_EQ(Caixas(), c.caixas) << c.nome;
        ASSERT_GE(f.Posicao("ConcluiAtualizacao"), 0) << c.nome;
        if (c.inicia) {
            EXPECT_LT(f.Posicao("ConcluiAtualizacao"), f.Posicao("InicializaMotor")) << c.nome;
        } else {
            EXPECT_FALSE(f.Tem("InicializaMotor")) << c.nome;
            EXPECT_FALSE(f.Tem("ForcaEncerramento")) << c.nome;
            EXPECT_TRUE(f.Tem("Fechar")) << c.nome;
        }
    }
}

// A failed first download leaves no control file, so the next start
// downloads again instead of running on an empty base.
TEST_F(CInicializacaoCaixaTest, FailedFirstDownloadWritesNoControlFileAndEndsTheStart) {
    s.downloads = {-0x7FFBF800};
    apresentador.respostas = {IDNO};
    EXPECT_FALSE(inicio.OnInicializa());
    EXPECT_EQ(Caixas(), std::vector<int32_t>{281});
    EXPECT_FALSE(s.arquivoControle);
    EXPECT_FALSE(s.Tem("InicializaMotor"));
    EXPECT_FALSE(s.Tem("IniciaSincronizacao"));
    EXPECT_TRUE(s.Tem("ReabreEmpresa"));
    EXPECT_TRUE(s.Tem("Fechar"));
    EXPECT_FALSE(inicio.GetPronto());
}

TEST_F(CInicializacaoCaixaTest, FirstDownloadRetriedOnYes) {
    s.downloads = {-5, 0};
    apresentador.respostas = {IDYES};
    EXPECT_TRUE(inicio.OnInicializa());
    EXPECT_EQ(Caixas(), std::vector<int32_t>{281});
    EXPECT_TRUE(s.arquivoControle);
}

TEST_F(CInicializacaoCaixaTest, SerialDifferingOnlyInCaseMatches) {
    s.baseLocal = true;
    s.arquivoControle = true;
    s.serialControle = "be0123456789";
    EXPECT_TRUE(inicio.OnInicializa());
    EXPECT_FALSE(s.Tem("ForcaEncerramento"));
    EXPECT_TRUE(Caixas().empty());
}

TEST_F(CInicializacaoCaixaTest, AnotherPrinterShows285ForcesTheCloseDownAndCloses) {
    s.baseLocal = true;
    s.arquivoControle = true;
    s.serialControle = "ZZ999";
    EXPECT_FALSE(inicio.OnInicializa());
    EXPECT_EQ(Caixas(), std::vector<int32_t>{285});
    EXPECT_TRUE(s.Tem("ForcaEncerramento"));
    EXPECT_FALSE(s.Tem("InicializaMotor"));
    EXPECT_TRUE(s.Tem("Fechar"));
    EXPECT_FALSE(s.Tem("IniciaSincronizacao"));
    EXPECT_FALSE(inicio.GetPronto());
}

TEST(CInicializacaoCaixa, SerialComparisonTable) {
    struct Caso {
        const char* a;
        const char* b;
        bool igual;
    } casos[] = {
        {"ABC123", "abc123", true},
        {"ABC123", "ABC124", false},
        {"ABC", "ABCD", false},
        {"", "", true},
        // Only 30 characters count.
        {"123456789012345678901234567890X", "123456789012345678901234567890Y", true},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(CInicializacaoCaixa::MesmoSerial(c.a, c.b), c.igual) << c.a;
}

TEST_F(CInicializacaoCaixaTest, PrinterOffWithPendingCardTransactionResolvesItBefore482) {
    s.impressora = {false, false, true};
    apresentador.respostas = {IDYES};
    EXPECT_TRUE(inicio.OnInicializa());
    EXPECT_EQ(Caixas(), std::vector<int32_t>{482});
    // Printer tried, the pending transaction settled, then the retry.
    ASSERT_GE(s.log.size(), 3u);
    EXPECT_EQ(s.log[0], "AbreImpressora");
    EXPECT_EQ(s.log[1], "TransacaoPendente");
    EXPECT_EQ(s.log[2], "AbreImpressora");
}

TEST_F(CInicializacaoCaixaTest, PrinterOffAnsweredNoShowsItsErrorAndCloses) {
    s.impressora = {false};
    apresentador.respostas = {IDNO};
    EXPECT_FALSE(inicio.OnInicializa());
    EXPECT_EQ(Caixas(), std::vector<int32_t>{482});
    EXPECT_TRUE(s.Tem("ErroImpressora"));
    EXPECT_TRUE(s.Tem("ReabreEmpresa"));
    EXPECT_TRUE(s.Tem("Fechar"));
    EXPECT_FALSE(s.Tem("InicializaMotor"));
    EXPECT_FALSE(inicio.GetPronto());
}

TEST_F(CInicializacaoCaixaTest, FatalNumbers) {
    struct Caso {
        std::function<void(ServicosFalsos&)> prepara;
        int32_t numero;
    } casos[] = {
        {[](ServicosFalsos& f) {
             f.impressora = {false};
             f.motorTemporario = -1;
         },
         386979},
        {[](ServicosFalsos& f) { f.controle = -2; }, 382787},
        {[](ServicosFalsos& f) { f.gravaControle = -3; }, 382795},
        {[](ServicosFalsos& f) {
             f.baseLocal = true;
             f.arquivoControle = true;
             f.leControle = -4;
         },
         382809},
        {[](ServicosFalsos& f) { f.motor = -5; }, 382817},
    };
    for (const Caso& c : casos) {
        ApresentadorFalso apr;
        ServicosFalsos f;
        c.prepara(f);
        CInicializacaoCaixa i(f);
        int32_t numero = 0;
        try {
            i.OnInicializa();
        } catch (const SaidaDoProcesso& saida) {
            EXPECT_EQ(saida.codigo, 3);
            ASSERT_EQ(apr.fatais.size(), 1u);
            numero = apr.fatais[0].texto.find(std::to_string(c.numero)) != std::string::npos
                         ? c.numero
                         : -1;
        }
        EXPECT_EQ(numero, c.numero) << (apr.fatais.empty() ? "" : apr.fatais[0].texto);
    }
}

TEST_F(CInicializacaoCaixaTest, EngineDataFailingForcesTheCloseDown) {
    s.carrega = false;
    EXPECT_FALSE(inicio.OnInicializa());
    EXPECT_TRUE(s.Tem("ErroMotor"));
    EXPECT_TRUE(s.Tem("ForcaEncerramento"));
    EXPECT_TRUE(s.Tem("Fechar"));
    EXPECT_FALSE(s.Tem("IniciaSincronizacao"));
}

// The card manager down at start retired the local base (forced close-down)
// and closed the till, a sale left pending or not. Now the till says so and
// waits: the local base always stays, and a cash sale's recovery goes on
// without the manager.
TEST_F(CInicializacaoCaixaTest, CardManagerDownNeverRetiresTheLocalBase) {
    struct Caso {
        const char* nome;
        std::deque<bool> tef;
        bool semCartao;
        std::vector<int> respostas;
        bool inicia;
        std::vector<int32_t> caixas;
        int verificacoes;
    };
    const Caso casos[] = {
        {"closed on No", {false}, false, {IDNO}, false, {890}, 1},
        {"manager started meanwhile", {false, false, true}, false, {IDYES, IDYES}, true,
         {890, 890}, 3},
        {"cash sale pending", {false}, true, {}, true, {}, 1},
    };
    for (const Caso& caso : casos) {
        ServicosFalsos f;
        f.tef = caso.tef;
        f.recuperacaoSemCartao = caso.semCartao;
        apresentador.respostas.assign(caso.respostas.begin(), caso.respostas.end());
        apresentador.caixas.clear();
        CInicializacaoCaixa i(f);
        EXPECT_EQ(i.OnInicializa(), caso.inicia) << caso.nome;
        EXPECT_EQ(Caixas(), caso.caixas) << caso.nome;
        EXPECT_FALSE(f.Tem("ForcaEncerramento")) << caso.nome;
        EXPECT_TRUE(f.Tem("ErroMotor")) << caso.nome;  // "O gerenciador padrão do TEF não está ativo."
        EXPECT_EQ(std::count(f.log.begin(), f.log.end(), "VerificaTEF"), caso.verificacoes)
            << caso.nome;
        EXPECT_EQ(f.Tem("IniciaSincronizacao"), caso.inicia) << caso.nome;
        EXPECT_EQ(f.Tem("Fechar"), !caso.inicia) << caso.nome;
        EXPECT_EQ(i.GetPronto(), caso.inicia) << caso.nome;
    }
}

TEST_F(CInicializacaoCaixaTest, SerialOrGrandTotalMismatchAsksAgainAndNoFails) {
    s.seriePAF = {0, 1};
    s.totalPAF = {0};
    apresentador.respostas = {IDYES, IDNO};
    EXPECT_FALSE(inicio.OnInicializa());
    EXPECT_EQ(Caixas(), (std::vector<int32_t>{725, 726}));
    EXPECT_TRUE(s.Tem("ForcaEncerramento"));
    EXPECT_TRUE(s.Tem("Fechar"));
}

TEST_F(CInicializacaoCaixaTest, CouponOpenOnThePrinterSkipsTheGrandTotal) {
    s.cupomImpressora = true;
    s.totalPAF = {0};
    EXPECT_TRUE(inicio.OnInicializa());
    EXPECT_FALSE(s.Tem("ValidaGT"));
}

// A read-only data folder let the till start in silence; the first item
// then got the message.
TEST_F(CInicializacaoCaixaTest, FolderThatCannotBeWrittenIsSaidAtStart) {
    s.motivoSemGravacao = "A pasta /dados não pode ser gravada: Read-only file system (EROFS).";
    EXPECT_TRUE(inicio.OnInicializa());
    ASSERT_EQ(Caixas(), std::vector<int32_t>{223});
    EXPECT_NE(apresentador.caixas[0].texto.find(s.motivoSemGravacao), std::string::npos)
        << apresentador.caixas[0].texto;
    EXPECT_TRUE(s.Tem("IniciaSincronizacao"));
}

TEST_F(CInicializacaoCaixaTest, BranchRefusedEndsWithoutTheWorker) {
    s.permissaoFilial = false;
    EXPECT_FALSE(inicio.OnInicializa());
    EXPECT_FALSE(s.Tem("ForcaEncerramento"));
    EXPECT_FALSE(s.Tem("IniciaSincronizacao"));
    EXPECT_TRUE(s.Tem("Fechar"));
}

TEST_F(CInicializacaoCaixaTest, OperatorChangedReopensTheCompanyForTheRecordedOperator) {
    s.operacao = CInicializacaoCaixa::kOperacaoTrocaOperador;
    EXPECT_TRUE(inicio.OnInicializa());
    const int reabre = s.Posicao("ReabreEmpresa");
    const int define = s.Posicao("DefineOperador DEMO 9");
    const int abre = s.Posicao("AbreEmpresa");
    ASSERT_GE(reabre, 0);
    EXPECT_LT(reabre, define);
    EXPECT_LT(define, abre);
}

TEST_F(CInicializacaoCaixaTest, UnreadableControlFileAtOperatorChangeKeepsTheOperator) {
    s.leOperador = -16021;
    inicio.TrocaOperador();
    EXPECT_EQ(Caixas(), std::vector<int32_t>{39});
    EXPECT_FALSE(s.Tem("ReabreEmpresa"));
    EXPECT_FALSE(s.Tem("AbreEmpresa"));
    for (const auto& l : s.log) EXPECT_NE(l.rfind("DefineOperador", 0), 0u) << l;
}

// Every operator change logs the new operator in on the server, connected or
// not: a success gives the till a credential of that operator and connects
// it; otherwise the previous operator's session is dropped and the till
// sells on its local base.
TEST_F(CInicializacaoCaixaTest, EveryOperatorChangeLogsTheNewOperatorInOnTheServer) {
    using Login = CInicializacaoCaixa::Login;
    struct Caso {
        const char* nome;
        bool conectado;
        std::deque<Login> logins;
        long emite;
        int pedidos;
        bool emitida;
        bool conectadoDepois;
        int avisos;
        int descartes;
    } casos[] = {
        {"connected: login of the new operator", true, {{true, "DEMO", 9}}, 0, 1, true, true, 0, 0},
        {"connected, login cancelled: the previous session goes",
         true,
         {},
         0,
         1,
         false,
         false,
         0,
         1},
        {"login of the new operator", false, {{true, "DEMO", 9}}, 0, 1, true, true, 0, 0},
        {"company in another case", false, {{true, "demo", 9}}, 0, 1, true, true, 0, 0},
        {"credential refused: session serves, next restart not connected",
         false,
         {{true, "DEMO", 9}},
         -5,
         1,
         true,
         true,
         0,
         0},
        {"login cancelled", false, {}, 0, 1, false, false, 0, 0},
        {"another user, then cancelled", false, {{true, "DEMO", 7}}, 0, 2, false, false, 1, 1},
        {"another company, then the right login",
         false,
         {{true, "OUTRA", 9}, {true, "DEMO", 9}},
         0,
         2,
         true,
         true,
         1,
         1},
    };
    for (const Caso& c : casos) {
        ApresentadorFalso apr;
        ServicosFalsos f;
        f.conectado = c.conectado;
        f.logins = c.logins;
        f.emite = c.emite;
        CInicializacaoCaixa troca(f);
        troca.TrocaOperador();
        int pedidos = 0;
        for (const auto& l : f.log) pedidos += l == "Login";
        EXPECT_EQ(pedidos, c.pedidos) << c.nome;
        EXPECT_EQ(f.Tem("EmiteCredencial BE0123456789"), c.emitida) << c.nome;
        EXPECT_EQ(f.Tem("DefineConectado 1"), c.conectadoDepois) << c.nome;
        EXPECT_EQ(f.conectado, c.conectadoDepois) << c.nome;
        EXPECT_EQ(static_cast<int>(apr.caixas.size()), c.avisos) << c.nome;
        for (const auto& caixa : apr.caixas)
            EXPECT_EQ(caixa.numero, CInicializacaoCaixa::kMensagemLoginOutroOperador) << c.nome;
        int descartes = 0;
        for (const auto& l : f.log) descartes += l == "DescartaSessao";
        EXPECT_EQ(descartes, c.descartes) << c.nome;
        // The change itself goes on in every case, after the login.
        const int abre = f.Posicao("AbreEmpresa");
        ASSERT_GE(abre, 0) << c.nome;
        EXPECT_TRUE(f.Tem("DefineOperador DEMO 9")) << c.nome;
        EXPECT_LT(f.Posicao("Login"), f.Posicao("ReabreEmpresa")) << c.nome;
        if (c.emitida) {
            EXPECT_LT(f.Posicao("EmiteCredencial BE0123456789"), f.Posicao("ReabreEmpresa"))
                << c.nome;
        }
    }
}

TEST_F(CInicializacaoCaixaTest, UnreadableControlFileAtOperatorChangeAsksNoLogin) {
    s.conectado = false;
    s.leOperador = -16021;
    inicio.TrocaOperador();
    EXPECT_EQ(Caixas(), std::vector<int32_t>{39});
    EXPECT_FALSE(s.Tem("Login"));
    EXPECT_FALSE(s.conectado);
}

TEST(CInicializacaoCaixa, CompanyComparisonIgnoresCaseOverTheDialogsLength) {
    EXPECT_TRUE(CInicializacaoCaixa::MesmaEmpresa("DEMO", "demo"));
    EXPECT_FALSE(CInicializacaoCaixa::MesmaEmpresa("DEMO", "DEMO2"));
    EXPECT_FALSE(CInicializacaoCaixa::MesmaEmpresa("", "DEMO"));
    // The company dialog answers at most 23 characters.
    EXPECT_TRUE(CInicializacaoCaixa::MesmaEmpresa("EMPRESA_COM_NOME_LONGO_",
                                                  "empresa_com_nome_longo_ LTDA"));
}

TEST_F(CInicializacaoCaixaTest, CouponOpenAtCloseShows250AndKeepsRunning) {
    s.cupomAberto = true;
    EXPECT_FALSE(inicio.PodeFechar());
    EXPECT_EQ(Caixas(), std::vector<int32_t>{250});
    EXPECT_FALSE(s.Tem("ParaSincronizacao"));
    s.cupomAberto = false;
    EXPECT_TRUE(inicio.PodeFechar());
    EXPECT_TRUE(s.Tem("ParaSincronizacao"));
}

TEST_F(CInicializacaoCaixaTest, CloseBeforeTheEngineStartedIsAllowed) {
    s.motorInicializado = false;
    s.cupomAberto = true;
    EXPECT_TRUE(inicio.PodeFechar());
    EXPECT_TRUE(Caixas().empty());
}

// A till with a local base starts as the control file's operator; a file
// without a company or a user asks for the company as a first start does.
TEST_F(CInicializacaoCaixaTest, ControlFileGivesTheIdentityOnlyWithCompanyAndUser) {
    ASSERT_TRUE(InstalacaoComReplicado());
    struct Caso {
        bool arquivo;
        uint32_t usuario;
        const char* empresa;
        bool toma;
    } casos[] = {
        {true, 5, "EMP", true},
        {true, 0, "EMP", false},
        {true, 5, "", false},
        {false, 5, "EMP", false},
    };
    for (const Caso& c : casos) {
        std::remove((CQHControleSincronizacao::GetPastaReplicado() + "/QHCTRREP.DAT").c_str());
        if (c.arquivo) {
            CQHControleSincronizacao gravador;
            REG_QH_CTRL_REPLICADO& registro = gravador.GetRegCtrlReplicado();
            registro.PonteiroUsuario = c.usuario;
            CQHControleSincronizacao::GravaEmpresaControle(&registro, c.empresa);
            CQHControleSincronizacao::GravaSerialControle(&registro, "ZV01");
            ASSERT_GE(gravador.GravarArquivoReplicacao(), 0);
        }
        CQHControleSincronizacao controle;
        CQHZVVelmoAppInfo info;
        EXPECT_EQ(CInicializacaoCaixa::LeIdentidadeControle(controle, info),
                  c.toma ? CInicializacaoCaixa::Identidade::Controle
                         : CInicializacaoCaixa::Identidade::Nenhuma)
            << c.usuario;
        EXPECT_EQ(info.m_linhaComando, c.toma);
        EXPECT_EQ(info.m_trocaLocal, c.toma);
        EXPECT_EQ(ServicosCaixaSemJanelas(controle, info).IniciadoNaBaseLocal(), c.toma)
            << c.usuario;
        if (c.toma) {
            EXPECT_EQ(info.m_empresa, "EMP");
            EXPECT_EQ(info.m_usuario, 5u);
        }
    }
}

// The launcher hands its session over with the company and user on the
// command line; on a machine without the till's local base that is still a
// first start: the till reads the server's base and downloads its own,
// instead of failing on a local base that is not there.
TEST_F(CInicializacaoCaixaTest, LauncherStartWithoutLocalBaseIsAFirstStart) {
    ASSERT_TRUE(InstalacaoComReplicado());
    CQHControleSincronizacao controle;
    CQHZVVelmoAppInfo info;
    info.SetEmpresaUsuarioSessao("DEMO", 1, 4);
    EXPECT_EQ(CInicializacaoCaixa::LeIdentidadeControle(controle, info),
              CInicializacaoCaixa::Identidade::Nenhuma);
    EXPECT_TRUE(info.m_linhaComando);
    EXPECT_FALSE(ServicosCaixaSemJanelas(controle, info).IniciadoNaBaseLocal());
}

// A till with a local base started by the launcher works as the launcher's
// user and session, not as the last operator the control file names (a
// cashier would get a supervisor's till); a launcher of another company
// than the base's does not hand its session over.
TEST_F(CInicializacaoCaixaTest, LauncherStartOnALocalBaseKeepsTheLaunchersUserAndSession) {
    ASSERT_TRUE(InstalacaoComReplicado());
    {
        CQHControleSincronizacao gravador;
        REG_QH_CTRL_REPLICADO& registro = gravador.GetRegCtrlReplicado();
        registro.PonteiroUsuario = 1;  // the supervisor, the till's last operator
        CQHControleSincronizacao::GravaEmpresaControle(&registro, "DEMO");
        CQHControleSincronizacao::GravaSerialControle(&registro, "ZV01");
        ASSERT_GE(gravador.GravarArquivoReplicacao(), 0);
    }
    using I = CInicializacaoCaixa::Identidade;
    struct Caso {
        const char* empresa;
        I identidade;
        uint32_t usuario;
        int32_t sessao;
    } casos[] = {
        {"DEMO", I::Lancador, 2, 42},
        {"demo", I::Lancador, 2, 42},
        {"OUTRA", I::Controle, 1, 0},
    };
    for (const Caso& c : casos) {
        CQHControleSincronizacao controle;
        CQHZVVelmoAppInfo info;
        info.SetEmpresaUsuarioSessao(c.empresa, 2, 42);
        info.m_sessaoLancador = true;
        EXPECT_EQ(CInicializacaoCaixa::LeIdentidadeControle(controle, info), c.identidade)
            << c.empresa;
        EXPECT_EQ(info.m_empresa, "DEMO");
        EXPECT_EQ(info.m_usuario, c.usuario) << c.empresa;
        EXPECT_EQ(info.m_sessao, c.sessao) << c.empresa;
        EXPECT_TRUE(info.m_trocaLocal);
        EXPECT_TRUE(ServicosCaixaSemJanelas(controle, info).IniciadoNaBaseLocal());
        EXPECT_EQ(ServicosCaixaSemJanelas(controle, info).SessaoDoLancador(),
                  c.identidade == I::Lancador);
    }
}

}  // namespace
