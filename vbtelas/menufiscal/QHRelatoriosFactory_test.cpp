/*
 * Tests the factory's decisions without a window: which requests are refused, when the ERP is
 * asked, and when the dialog is shown again. Cria registers a maker of scripted dialogs, Executa
 * runs one request, and the tests then read the counts in registro, the kinds in tipos and the
 * messages caught by the fixture. Stored keep-filter values, keyed by report title, steer the
 * loop.
 */
#include "vbtelas/menufiscal/QHRelatoriosFactory.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>

#include "vbtelas/menufiscal/LogicaFiltroRelatorio.h"
#include "vbtelas/menufiscal/RelatoriosTeste.h"

namespace {

// A dialog that answers the factory from a script.
class DialogoFalso : public CQHRelatoriosFactory::Dialogo {
public:
    // Kept outside the dialog, so that a test can still read it after the factory has destroyed
    // the dialog.
    struct Registro {
        int mostrado = 0;
        std::vector<std::string> codigos;
        bool flag = false;
        bool destruido = false;
    };
    DialogoFalso(Registro& r, std::string titulo, std::deque<std::function<int()>> respostas)
        : r_(r), titulo_(std::move(titulo)), respostas_(std::move(respostas)) {}
    ~DialogoFalso() override { r_.destruido = true; }
    std::string GetComponente() override { return "CFE"; }
    std::string GetTituloRelatorio() override { return titulo_; }
    int GetTipoLinhaSubordinada() override { return 1; }
    void SetCodigoRelatorio(const std::string& c) override { r_.codigos.push_back(c); }
    void SetFlagFabrica(bool flag) override { r_.flag = flag; }
    int Mostra(CQHBufferDados*, const std::string&, uint32_t, int32_t) override {
        ++r_.mostrado;
        // An exhausted script answers Cancel, which ends the request unless the keep-filter value
        // is positive.
        if (respostas_.empty()) return IDCANCEL;
        // The answer is taken off the queue before it runs; it may change stored settings or the
        // fake ERP, as a user or server would during the showing.
        auto f = respostas_.front();
        respostas_.pop_front();
        return f();
    }

private:
    Registro& r_;
    std::string titulo_;
    std::deque<std::function<int()>> respostas_;
};

class FabricaTeste : public RelatoriosTeste {
protected:
    void TearDown() override {
        // The maker is static and captures this fixture, so it must not survive the test.
        CQHRelatoriosFactory::DefineCriador({});
        RelatoriosTeste::TearDown();
    }
    void Cria(std::deque<std::function<int()>> respostas, const std::string& titulo = "Cupons") {
        // The script and title are captured by value, so each dialog made starts with the full
        // script.
        CQHRelatoriosFactory::DefineCriador([=, this](int tipo) {
            tipos.push_back(tipo);
            return std::make_unique<DialogoFalso>(registro, titulo, respostas);
        });
    }
    void Executa(int tipo, bool flag) {
        CQHRelatoriosFactory fabrica;
        // The factory needs its session data before CriaRelatorio; a failed assertion here leaves
        // only this helper, not the test.
        ASSERT_EQ(fabrica.Inicializa("EMP01", 1, 1), 0);
        fabrica.CriaRelatorio(tipo, flag);
    }
    DialogoFalso::Registro registro;
    std::vector<int> tipos;
};

TEST_F(FabricaTeste, KindOutsideTheTableShows730AndNoDialog) {
    Cria({});
    // The values just outside the valid kinds, 1 to 10.
    for (int tipo : {0, 11}) {
        SCOPED_TRACE(tipo);
        // The fixture lives through both rounds, so the boxes of the first are cleared before the
        // second.
        apresentador.caixas.clear();
        Executa(tipo, false);
        EXPECT_EQ(Mensagens(), std::vector<int32_t>{730});
    }
    // The range check comes before the maker, which is therefore not called at all.
    EXPECT_TRUE(tipos.empty());
    EXPECT_EQ(estado->componentes.size(), 0u);
}

TEST_F(FabricaTeste, EmptyLocalVelmoShows483UnlessTheFlagIsSet) {
    // An empty value makes GetPastaLocalVelmo empty for the check at the start of CriaRelatorio.
    Registro::GravaTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo", "LocalVelmo", "");
    Cria({[] { return IDOK; }});
    Executa(CQHRelatoriosFactory::CuponsEmitidos, false);
    EXPECT_EQ(Mensagens(), std::vector<int32_t>{483});
    EXPECT_EQ(registro.mostrado, 0);
    // Kind 3 with the flag: no ERP call, no LocalVelmo needed.
    Executa(CQHRelatoriosFactory::ImpressaoMapaResumo, true);
    EXPECT_EQ(registro.mostrado, 1);
    EXPECT_TRUE(registro.flag);
    EXPECT_TRUE(estado->componentes.empty());
    EXPECT_EQ(dados.Chamadas("InicializaRelatorio"), 0);
}

TEST_F(FabricaTeste, OkWithTheBoxClearShowsOnceWithTheErpIdentification) {
    Cria({[] { return IDOK; }});
    Executa(CQHRelatoriosFactory::CuponsEmitidos, false);
    EXPECT_EQ(registro.mostrado, 1);
    // One showing means one identification, and it reaches the dialog through SetCodigoRelatorio.
    EXPECT_EQ(registro.codigos, std::vector<std::string>{"REL-CFE"});
    EXPECT_EQ(estado->componentes, std::vector<std::string>{"CFE"});
    EXPECT_FALSE(registro.flag);
    EXPECT_TRUE(registro.destruido);
    EXPECT_TRUE(apresentador.caixas.empty());
}

TEST_F(FabricaTeste, CancelWithKeepFilterOneShowsAgainAfterAFreshErpInitialisation) {
    // The key must equal the dialog's title, here the default of Cria.
    LogicaRelatorio::SetManterFiltroAtivado("Cupons", 1);
    Cria({[] { return IDCANCEL; },
          [] {
              // Clearing the value during the second showing is what ends the loop; otherwise the
              // exhausted script would go on cancelling.
              LogicaRelatorio::SetManterFiltroAtivado("Cupons", 0);
              return IDCANCEL;
          }});
    Executa(CQHRelatoriosFactory::CuponsEmitidos, false);
    EXPECT_EQ(registro.mostrado, 2);
    // Two showings, two ERP calls: the identification is not reused.
    EXPECT_EQ(estado->componentes.size(), 2u);
}

TEST_F(FabricaTeste, ErpAnswerZeroEndsTheRequestWithoutTheDialog) {
    LogicaRelatorio::SetManterFiltroAtivado("Cupons", 1);
    Cria({[this] {
        // The ERP starts answering 0 during the first showing, so the second round stops after its
        // initialisation: two calls, one showing. The keep-filter value is still 1, so the ERP
        // answer alone ends the loop.
        estado->retornoInicializacao = 0;
        return IDCANCEL;
    }});
    Executa(CQHRelatoriosFactory::CuponsEmitidos, false);
    EXPECT_EQ(registro.mostrado, 1);
    EXPECT_EQ(estado->componentes.size(), 2u);
    EXPECT_TRUE(apresentador.caixas.empty());
}

TEST_F(FabricaTeste, FlagTrueShowsAgainOnCancelWithoutAnyErpCall) {
    LogicaRelatorio::SetManterFiltroAtivado("Mapa Resumo - Formulario", 1);
    Cria({[] { return IDCANCEL; },
          [] {
              LogicaRelatorio::SetManterFiltroAtivado("Mapa Resumo - Formulario", 0);
              return IDCANCEL;
          }},
         "Mapa Resumo - Formulario");
    Executa(CQHRelatoriosFactory::ImpressaoMapaResumo, true);
    EXPECT_EQ(registro.mostrado, 2);
    // The flag skips the initialisation in the repeated round as well as the first.
    EXPECT_EQ(dados.Chamadas("InicializaRelatorio"), 0);
}

// The fault: on the local base the ERP initialisation ended the request in
// silence. Its not-offered warning is now shown.
TEST_F(FabricaTeste, LocalBaseShowsTheNotOfferedWarning) {
    dados.DefineAviso("InicializaRelatorio", 327);
    Cria({[] { return IDOK; }});
    Executa(CQHRelatoriosFactory::CuponsEmitidos, false);
    EXPECT_EQ(Mensagens(), std::vector<int32_t>{327});
    // The warning makes InicializaRelatorios return 0, so the dialog is made but not shown.
    EXPECT_EQ(registro.mostrado, 0);
}

TEST_F(FabricaTeste, ErpInitialisationFailureIsFatal408671) {
    // E_FAIL is negative and so takes the fatal branch, not the warning one.
    dados.DefineFalha("InicializaRelatorio", E_FAIL);
    Cria({[] { return IDOK; }});
    // In the tests the fatal report surfaces as this exception, so the code after it does not run.
    EXPECT_THROW(Executa(CQHRelatoriosFactory::CuponsEmitidos, false), SaidaDoProcesso);
    ASSERT_EQ(apresentador.fatais.size(), 1u);
    EXPECT_NE(apresentador.fatais[0].texto.find("408671"), std::string::npos);
}

}  // namespace
