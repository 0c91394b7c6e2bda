/*
 * Drives the menu logic by list index against a simulated printer and checks the closing result,
 * the message numbers, the dialogs opened and the printed tape. ServicosFalsos replaces the
 * dialogs and records each opening, while the presenter supplies the answers to questions. Menu()
 * builds the object on first use, so a test can change servicos or the session function
 * beforehand. The same menu then lasts until TearDown, which lets tests follow one printer access
 * over several calls.
 */
#include "vbtelas/menufiscal/LogicaMenuFiscal.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "plataforma/TiposWin.h"
#include "simuladores/ecf/QHControlePathECF.h"
#include "vbtelas/menufiscal/LogicaRegistrosPAF.h"
#include "vbtelas/menufiscal/MenuFiscalTeste.h"

namespace {

// The sub-dialogs and the identification report, recorded; the printer
// access made as the Menu would (or none).
class ServicosFalsos : public LogicaMenuFiscal::Servicos {
public:
    int AbreDialogo(uint32_t id, const std::string& titulo, CQHAcessoECF* acesso) override {
        abertos.push_back({id, titulo, acesso});
        // The menu ignores this value, so IDOK has no effect on the results checked.
        return IDOK;
    }
    bool GeraIdentificacao(uint32_t, std::vector<std::string>& linhas, uint32_t&) override {
        linhas = {"IDENTIFICACAO DO PAF-ECF", "LAUDO: ZVQ0001"};
        return true;
    }
    std::unique_ptr<CQHAcessoECF> CriaAcessoECF() override {
        // Counted before the refusal below, so attempts that yield no access count too.
        ++criados;
        if (!podeCriar) return nullptr;
        auto acesso = std::make_unique<CQHAcessoECF>();
        acesso->SetBaseLocal(true);
        return acesso;
    }
    struct Aberto {
        uint32_t id;
        std::string titulo;
        CQHAcessoECF* acesso;
    };
    std::vector<Aberto> abertos;
    bool podeCriar = true;
    int criados = 0;
};

}  // namespace

TEST(LogicaMenuFiscal, FunctionIndexGivesTextActionAndTitle) {
    using A = LogicaMenuFiscal::Acao;
    // Index 9 is the first one past the table and -1 lies just below it, so both ends of the range
    // check are covered.
    const struct {
        int indice;
        const char* texto;
        A acao;
    } casos[] = {
        {0, "LX", A::LeituraX},
        {1, "LMF", A::LMF},
        {2, "Arq. MF", A::ArqMF},
        {3, "Arq. MFD", A::ArqMFD},
        {4, "Identificação do PAF-ECF", A::IdentificacaoPAF},
        {5, "Vendas do Período", A::VendasPeriodo},
        {6, "Tab. Índice Técnico Produção", A::TabIndiceTecnicoProducao},
        {7, "Parâmetros de Configuração", A::ParametrosConfiguracao},
        {8, "Registros PAF-ECF", A::RegistrosPAF},
        {9, "** Função não Identificada **", A::Nenhuma},
        {-1, "** Função não Identificada **", A::Nenhuma},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.indice);
        EXPECT_EQ(LogicaMenuFiscal::GetNomeFuncaoMenuFiscal(c.indice), c.texto);
        EXPECT_EQ(LogicaMenuFiscal::GetAcao(c.indice), c.acao);
    }
    EXPECT_EQ(LogicaMenuFiscal::GetTitulo(1), "Menu Fiscal - LMF");
    EXPECT_EQ(LogicaMenuFiscal::GetTitulo(5), "Menu Fiscal - Vendas do Período");
    EXPECT_EQ(LogicaMenuFiscal::GetTitulo(8), "Menu Fiscal - Registros PAF-ECF");
}

class LogicaMenuFiscalTest : public MenuFiscalTeste {
protected:
    // The menu goes first because it holds references to dono and servicos. The session function
    // is static state, so it is emptied to keep it from reaching the next test.
    void TearDown() override {
        logica.reset();
        LogicaRegistrosPAF::DefineSessaoServidor({});
        MenuFiscalTeste::TearDown();
    }
    // After a reset of logica the next call builds a new menu, which holds no access yet.
    LogicaMenuFiscal& Menu() {
        if (!logica) logica = std::make_unique<LogicaMenuFiscal>(dono, servicos);
        return *logica;
    }

    ServicosFalsos servicos;
    std::unique_ptr<LogicaMenuFiscal> logica;
};

// Without a printer access (none can be made) every printer function stays
// silently; the dialogs that do not touch the printer still open.
TEST_F(LogicaMenuFiscalTest, CloseOrStayWithoutPrinterAccess) {
    servicos.podeCriar = false;
    // A dialogo of 0 means that no dialog may open. Row 4 expects 194 because the local base
    // question precedes the preparation, which then fails silently; row 7 expects 25 because that
    // message also comes first. Row 6 closes since it needs no printer.
    const struct {
        int indice;
        bool fecha;
        std::vector<int32_t> mensagens;
        uint32_t dialogo;
    } casos[] = {
        {0, false, {}, 0},       {1, false, {}, 0},       {2, false, {}, 0},  {3, false, {}, 0},
        {4, false, {194}, 0},    {5, true, {194}, 12160}, {6, true, {34}, 0}, {7, false, {25}, 0},
        {8, true, {194}, 12197}, {9, false, {}, 0},       {-1, false, {}, 0},
    };
    // One menu serves all the rows. Its access stays null, so each printer function asks the
    // factory again and is refused again.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.indice);
        apresentador.caixas.clear();
        // One answer is enough, as no row asks more than one question.
        apresentador.respostas = {IDYES};
        servicos.abertos.clear();
        EXPECT_EQ(Menu().ChaveFuncaoMenuFiscal(c.indice), c.fecha);
        EXPECT_EQ(Mensagens(), c.mensagens);
        ASSERT_EQ(servicos.abertos.size(), c.dialogo ? 1u : 0u);
        if (c.dialogo) {
            EXPECT_EQ(servicos.abertos[0].id, c.dialogo);
            EXPECT_EQ(servicos.abertos[0].titulo, LogicaMenuFiscal::GetTitulo(c.indice));
        }
    }
}

// No at question 194 (local base) or 724 (download) closes the whole menu
// with nothing done.
TEST_F(LogicaMenuFiscalTest, NoAtQuestionClosesTheMenu) {
    // The lent access lets functions 2 and 3 pass the preparation and reach question 724.
    // Functions 4, 5 and 8 ask 194 before any use of the printer.
    Menu().SetAcessoECF(acesso.get());
    for (int indice : {2, 3, 4, 5, 8}) {
        SCOPED_TRACE(indice);
        apresentador.caixas.clear();
        apresentador.respostas = {IDNO};
        servicos.abertos.clear();
        EXPECT_TRUE(Menu().ChaveFuncaoMenuFiscal(indice));
        ASSERT_FALSE(apresentador.caixas.empty());
        EXPECT_EQ(apresentador.caixas.back().numero, indice <= 3 ? 724 : 194);
        EXPECT_TRUE(servicos.abertos.empty());
    }
}

// At the till with a server session the registers file is made from the
// server's data: no question about the local base.
TEST_F(LogicaMenuFiscalTest, RegistersWithServerSessionAskNoLocalBaseQuestion) {
    // With the session available, the condition in the menu ends before ConfirmaBaseLocal is
    // called, so no box can appear.
    LogicaRegistrosPAF::DefineSessaoServidor([] { return true; });
    EXPECT_TRUE(Menu().ChaveFuncaoMenuFiscal(8));
    EXPECT_TRUE(apresentador.caixas.empty());
    ASSERT_EQ(servicos.abertos.size(), 1u);
    EXPECT_EQ(servicos.abertos[0].id, 12197u);
}

// So do the sales of the period.
TEST_F(LogicaMenuFiscalTest, SalesOfPeriodWithServerSessionAskNoLocalBaseQuestion) {
    LogicaRegistrosPAF::DefineSessaoServidor([] { return true; });
    EXPECT_TRUE(Menu().ChaveFuncaoMenuFiscal(5));
    EXPECT_TRUE(apresentador.caixas.empty());
    ASSERT_EQ(servicos.abertos.size(), 1u);
    EXPECT_EQ(servicos.abertos[0].id, 12160u);
}

// Function 0 suits these cases because it does nothing but prepare the printer and print, so any
// refusal must come from the preparation. Each case breaks one of its checks and names the message
// expected.
TEST_F(LogicaMenuFiscalTest, PreparationFailures) {
    struct Caso {
        const char* nome;
        // A failing ASSERT inside one of these lambdas leaves only the lambda; the loop below
        // still goes on with the case.
        std::function<void()> prepara;
        int32_t mensagem;
    };
    const Caso casos[] = {
        {"serial differs",
         [] {
             ASSERT_TRUE(ConfiguracaoDriver::GravaPAF_NumeroSerie("ZV2026ECF00000000009"));
             ASSERT_TRUE(ConfiguracaoDriver::GravaPAF_GT(CY{}));
         },
         655},
        {"grand total differs",
         [] {
             // With kSerie stored, the serial check is meant to pass, so that 655 comes from the
             // total.
             ASSERT_TRUE(ConfiguracaoDriver::GravaPAF_NumeroSerie(kSerie));
             ASSERT_TRUE(ConfiguracaoDriver::GravaPAF_GT(CyDe(100)));
         },
         655},
        {"printer unfit (its control record names another printer)",
         [this] {
             // The record is filed under kSerie but carries another serial number. The expected 36
             // is not a constant of the menu: it is the access's last error, shown when
             // AplicarConsistenciasUtilizacao refuses.
             CQHDadosControleEmissorECF c;
             c.SetNumeroSerial("ZV2026ECF00000000009");
             dados.DefineRegistroCodigo(kSerie, c);
         },
         36},
        {"printer off", [this] { ASSERT_TRUE(controle.Desliga()); }, 31},
    };
    // The printer's state lasts across the cases: each case's fault stays,
    // so they run from the last check of the preparation to the first.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The fixture is rebuilt by hand for each case. The calls stay paired: the first TearDown
        // closes the SetUp that GoogleTest ran, and GoogleTest's own TearDown closes the last
        // SetUp here. It also drops the menu, so each case starts with a new access.
        TearDown();
        SetUp();
        c.prepara();
        // Taken after prepara, so anything the setup itself printed does not count as output of
        // the function.
        const std::string antes = Bobina();
        EXPECT_FALSE(Menu().ChaveFuncaoMenuFiscal(0));
        ASSERT_FALSE(apresentador.caixas.empty());
        EXPECT_EQ(apresentador.caixas.back().numero, c.mensagem);
        EXPECT_EQ(Bobina(), antes) << "nothing printed";
    }
}

TEST_F(LogicaMenuFiscalTest, ReadingXPrintsAndCloses) {
    EXPECT_TRUE(Menu().ChaveFuncaoMenuFiscal(0));
    // An exact list also proves that no warning came along with message 24.
    EXPECT_EQ(Mensagens(), std::vector<int32_t>{24});
    EXPECT_NE(Bobina().find("LEITURA X"), std::string::npos) << Bobina();
}

// The menu makes its own access once and keeps it for the next function;
// a lent access replaces (and deletes) it, and the lent one is never
// deleted by the menu.
TEST_F(LogicaMenuFiscalTest, OwnedAccessDeletedByLaterSetAcessoBorrowedOneOutlivesMenu) {
    EXPECT_TRUE(Menu().ChaveFuncaoMenuFiscal(0));
    EXPECT_TRUE(Menu().GetAcessoProprio());
    CQHAcessoECF* proprio = Menu().GetAcessoECF();
    ASSERT_NE(proprio, nullptr);
    // The second function finds m_acesso already set and initialized, so the factory count stays
    // at 1.
    EXPECT_TRUE(Menu().ChaveFuncaoMenuFiscal(1));
    EXPECT_EQ(servicos.criados, 1);
    EXPECT_EQ(servicos.abertos.back().acesso, proprio);

    // This call deletes the access that proprio points to, so proprio must not be used from here
    // on.
    Menu().SetAcessoECF(acesso.get());
    EXPECT_FALSE(Menu().GetAcessoProprio());
    EXPECT_EQ(Menu().GetAcessoECF(), acesso.get());
    EXPECT_TRUE(Menu().ChaveFuncaoMenuFiscal(1));
    EXPECT_EQ(servicos.abertos.back().acesso, acesso.get());
    logica.reset();
    // The lender's access is alive and still usable.
    EXPECT_TRUE(acesso->EstaInicializado());
    EXPECT_TRUE(acesso->LeituraX()) << Aviso();
    // Still 1: with a lent access in place the menu had no reason to make another.
    EXPECT_EQ(servicos.criados, 1);
}

// The binary download stays as the printer gave it; its EAD line is in the
// ".TXT" companion; message 191 names the file.
TEST_F(LogicaMenuFiscalTest, BinaryDownloadUntouchedWithSignedCompanion) {
    for (int indice : {2, 3}) {
        SCOPED_TRACE(indice);
        apresentador.caixas.clear();
        apresentador.respostas = {IDYES};
        EXPECT_TRUE(Menu().ChaveFuncaoMenuFiscal(indice));
        // Exactly two boxes, the question and the notice of the file; a failed download or
        // signature would show a warning instead of the notice.
        ASSERT_EQ(apresentador.caixas.size(), 2u);
        EXPECT_EQ(apresentador.caixas[0].numero, 724);
        EXPECT_EQ(apresentador.caixas[1].numero, 191);
        const std::string nome = CQHControlePathECF::GetNomeArquivo(
            indice == 2 ? CQHControlePathECF::eLMFBinario : CQHControlePathECF::eMFDBinario);
        const std::string caminho = PastaEmpresa() + nome;
        EXPECT_NE(apresentador.caixas[1].texto.find(caminho), std::string::npos)
            << apresentador.caixas[1].texto;
        const std::string binario = LeTudo(caminho);
        ASSERT_FALSE(binario.empty());
        // The search starts at size - 3 to skip a line break that ends the file. For
        // "AB\r\nCD\r\n", of size 8, it starts at 5 and finds the break at 2, so the last line
        // begins at 4 with "CD".
        const size_t fimLinha = binario.rfind("\r\n", binario.size() - 3);
        // Without an earlier break the whole file is one line, which begins at 0.
        const size_t inicioUltima = fimLinha == std::string::npos ? 0 : fimLinha + 2;
        EXPECT_NE(binario.substr(inicioUltima, 3), "EAD") << "the binary is not signed inside";
        // The companion has the same path with the part from the last dot replaced by ".TXT".
        const std::string companheiro = LeTudo(caminho.substr(0, caminho.rfind('.')) + ".TXT");
        EXPECT_EQ(companheiro.substr(0, 3), "EAD") << companheiro;
    }
}
