/*
 * Drives ExecutaGravacaoPVDAV, the save sequence of the pre-sale and DAV forms, through scripted
 * steps and checks which steps ran, which messages appeared and how the save ended. Each case
 * fills a Roteiro with the answers and, where a refusal needs details, the shared erro; Grava
 * turns them into callbacks and runs the sequence. Steps append their names to passos, while
 * ApresentadorFalso collects the message boxes. Grava empties passos alone, so a case that loops
 * resets the boxes, foco and erro itself. The last tests call FilialEmitePVDAV directly, without
 * the fixture.
 */
#include "davcomum/logica/GravacaoPVDAV.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "davcomum/logica/LogicaDocumentoPVDAV.h"
#include "plataforma/Registro.h"
#include "plataforma/TiposWin.h"
#include "test/support/ApresentadorFalso.h"
#include "test/support/PastaTemporaria.h"
#include "vbnucleo/base/ServidorPerdido.h"

namespace {

// The steps record their order; each answer comes from the case.
struct Roteiro {
    // The defaults describe a save with nothing in its way, so a case changes just the answers it
    // is about.
    bool emite = true;
    bool impressora = false;
    bool condicao = true;
    bool coleta = true;
    bool estoque = true;
    bool valida = true;
};

class GravacaoPVDAVTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("VB_REGISTRY", pasta.Caminho().c_str(), 1);
        // The temporary stream is destroyed at the end of this statement, which closes the file
        // before anything can look a message up. Binary mode keeps the CRLF line ends exactly as
        // written.
        std::ofstream(pasta.Arquivo("zvqhmens.txt"), std::ios::binary)
            << "000132 Saldo insuficiente. Gravar assim mesmo?\r\n"
               "000140 Vendedor obrigatorio\r\n"
               "000141 Sem saldo\r\n"
               "000376 Impressora fiscal configurada\r\n"
               "000388 Filial nao emite DAV\r\n"
               "000389 Filial nao emite PV\r\n";
        // Mensagens names the folder that holds the message file written above. A failed ASSERT in
        // SetUp keeps the test body from running, so a broken setup is not mistaken for a wrong
        // message.
        ASSERT_TRUE(Registro::GravaTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo", "Mensagens",
                                         pasta.Caminho()));
    }
    // The environment belongs to the whole process; left set, it would carry this test's folder
    // into the next one.
    void TearDown() override { unsetenv("VB_REGISTRY"); }

    // Runs one save and returns how it ended. The lambdas capture by reference, which holds
    // because p and r outlive the call; erro goes in as the caller filled it, so its fields have
    // to be set beforehand.
    FimGravacaoPVDAV Grava(const ProgramaPVDAV& programa, const Roteiro& r) {
        passos.clear();
        PassosGravacaoPVDAV p;
        p.verificaEmite = [&] {
            passos.push_back("emite");
            // The step shows its own message when it refuses. The branch test expects exactly one
            // box, so the sequence must not add another.
            if (!r.emite) AvisaNaoEmitePVDAV(programa);
            return r.emite;
        };
        p.impressoraFiscal = [&] {
            passos.push_back("impressora");
            return r.impressora;
        };
        p.somenteLeitura = [&] { passos.push_back("somenteLeitura"); };
        // Leaves no trace in passos: its answer shows through the pagamento step, which runs when
        // the condition is missing.
        p.temCondicao = [&] { return r.condicao; };
        p.pagamento = [&] { passos.push_back("pagamento"); };
        p.coleta = [&] {
            passos.push_back("coleta");
            return r.coleta;
        };
        p.estoque = [&] {
            passos.push_back("estoque");
            return r.estoque;
        };
        p.valida = [&] {
            passos.push_back("valida");
            return r.valida;
        };
        p.envia = [&] { passos.push_back("envia"); };
        // Keeps the last field asked for; without a call foco stays as it was before the save.
        p.foco = [&](FocoCabecalho f) { foco = f; };
        return ExecutaGravacaoPVDAV(programa, p, erro);
    }
    std::vector<int32_t> Caixas() const {
        std::vector<int32_t> n;
        for (const auto& c : apresentador.caixas) n.push_back(c.numero);
        return n;
    }

    PastaTemporaria pasta;
    ApresentadorFalso apresentador;
    CQHDadosErro erro;
    std::vector<std::string> passos;
    FocoCabecalho foco = FocoCabecalho::Nenhum;
};

using Passos = std::vector<std::string>;

TEST_F(GravacaoPVDAVTest, PreVendaRunsEveryStepInOrderAndSaves) {
    Roteiro r;
    // Without a payment condition the pagamento step has to appear between the printer check and
    // the collection.
    r.condicao = false;
    EXPECT_EQ(Grava(kProgramaPreVenda, r), FimGravacaoPVDAV::Enviado);
    EXPECT_EQ(passos,
              (Passos{"emite", "impressora", "pagamento", "coleta", "estoque", "valida", "envia"}));
    EXPECT_TRUE(apresentador.caixas.empty());
}

TEST_F(GravacaoPVDAVTest, DavNeitherAsksThePrinterNorChecksTheStock) {
    // The default Roteiro has a condition, so pagamento is absent here for that reason and not
    // because the program is a DAV.
    EXPECT_EQ(Grava(kProgramaDocVenda, Roteiro{}), FimGravacaoPVDAV::Enviado);
    EXPECT_EQ(passos, (Passos{"emite", "coleta", "valida", "envia"}));
}

TEST_F(GravacaoPVDAVTest, BranchNotIssuingStopsBeforeAnythingWithItsMessage) {
    const struct {
        const ProgramaPVDAV* programa;
        int32_t mensagem;
    } casos[] = {{&kProgramaPreVenda, 389}, {&kProgramaDocVenda, 388}};
    for (const auto& c : casos) {
        // The presenter lives as long as the fixture, so the box of the previous program would
        // otherwise be counted again.
        apresentador.caixas.clear();
        Roteiro r;
        r.emite = false;
        EXPECT_EQ(Grava(*c.programa, r), FimGravacaoPVDAV::Emite);
        EXPECT_EQ(passos, (Passos{"emite"}));
        EXPECT_EQ(Caixas(), (std::vector<int32_t>{c.mensagem}));
    }
}

TEST_F(GravacaoPVDAVTest, FiscalPrinterOnThePreSaleMachineShows376AndTurnsReadOnly) {
    Roteiro r;
    r.impressora = true;
    // The missing condition would bring up pagamento if the sequence went on, so its absence from
    // passos proves the stop at the printer.
    r.condicao = false;
    EXPECT_EQ(Grava(kProgramaPreVenda, r), FimGravacaoPVDAV::Impressora);
    EXPECT_EQ(passos, (Passos{"emite", "impressora", "somenteLeitura"}));
    EXPECT_EQ(Caixas(), (std::vector<int32_t>{376}));
}

TEST_F(GravacaoPVDAVTest, StockRefusalAsksOrWarns) {
    const struct {
        uint8_t tipo;
        int resposta;
        FimGravacaoPVDAV fim;
        bool enviado;
    } casos[] = {
        {CQHDadosErro::kQuestionamento, IDYES, FimGravacaoPVDAV::Enviado, true},
        {CQHDadosErro::kQuestionamento, IDNO, FimGravacaoPVDAV::Estoque, false},
        {CQHDadosErro::kAviso, IDOK, FimGravacaoPVDAV::Estoque, false},
    };
    for (const auto& c : casos) {
        apresentador.caixas.clear();
        // The answer is queued before the save because the box is shown, and answered, inside the
        // call.
        apresentador.respostas = {c.resposta};
        erro.SetTipoErro(c.tipo);
        // The number follows the kind of error: a question uses 132, whose text asks whether to
        // save anyway, and a warning uses 141. Yes to 132 lets the save go on to envia; No, or the
        // warning's OK, ends it at Estoque.
        erro.SetCodigoErro(c.tipo == CQHDadosErro::kQuestionamento ? 132 : 141);
        Roteiro r;
        r.estoque = false;
        EXPECT_EQ(Grava(kProgramaPreVenda, r), c.fim);
        ASSERT_EQ(apresentador.caixas.size(), 1u);
        EXPECT_EQ(apresentador.caixas[0].numero, static_cast<int32_t>(erro.GetCodigoErro()));
        // A refused save ends with estoque as its last step, an accepted one with envia, so the
        // last name is enough to tell them apart.
        EXPECT_EQ(passos.back() == "envia", c.enviado);
    }
}

TEST_F(GravacaoPVDAVTest, ValidatorRefusalShowsItsMessageAndFocusesItsField) {
    const struct {
        uint16_t campo;
        FocoCabecalho foco;
    } casos[] = {{2, FocoCabecalho::Filial},
                 {3, FocoCabecalho::Vendedor},
                 {4, FocoCabecalho::Cliente},
                 {7, FocoCabecalho::Nenhum}};
    for (const auto& c : casos) {
        apresentador.caixas.clear();
        // Field 7 expects no focus at all; without this reset it would still see Cliente from the
        // case before.
        foco = FocoCabecalho::Nenhum;
        erro.SetTipoErro(CQHDadosErro::kAviso);
        erro.SetCodigoErro(140);
        erro.SetCampoErro(c.campo);
        // Zero keeps this an ordinary refusal. A negative result would take the lost server or
        // fatal path instead of showing message 140.
        erro.SetHr(0);
        Roteiro r;
        r.valida = false;
        EXPECT_EQ(Grava(kProgramaDocVenda, r), FimGravacaoPVDAV::Validacao);
        EXPECT_EQ(Caixas(), (std::vector<int32_t>{140}));
        EXPECT_EQ(foco, c.foco);
        EXPECT_NE(passos.back(), "envia");
    }
}

TEST_F(GravacaoPVDAVTest, ValidatorFailureWithNegativeResultIsTheFatalReport) {
    // This is 0x80004005, the general E_FAIL: negative, but not one of the lost server codes, so
    // it ends in the fatal report.
    erro.SetHr(-2147467259);
    erro.SetCodigoServidor(77);
    Roteiro r;
    r.valida = false;
    // The fatal path leaves by exception, so Grava returns no result and the checks below read
    // what the presenter had recorded by then.
    EXPECT_THROW(Grava(kProgramaDocVenda, r), SaidaDoProcesso);
    ASSERT_EQ(apresentador.fatais.size(), 1u);
    EXPECT_NE(apresentador.fatais[0].texto.find("382639"), std::string::npos);
    EXPECT_TRUE(apresentador.caixas.empty());
}

// The DAV program closed itself when the server was lost during a save, and
// the typed document went with it: a lost server now is a warning, nothing
// is sent and the form stays for a later save.
TEST_F(GravacaoPVDAVTest, ALostServerIsAWarningAndKeepsTheForm) {
    const struct {
        const char* nome;
        // The codes are cast to int32_t before they widen to long. Where long has 64 bits,
        // 0x800706BA taken as unsigned would become a positive number and no longer count as a
        // failure.
        long hr;
        bool estoque;
    } casos[] = {
        {"validator, server unavailable", static_cast<int32_t>(0x800706BAu), true},
        {"validator, session lost", kHrSessaoPerdida, true},
        {"stock check, server unavailable", static_cast<int32_t>(0x800706BAu), false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        apresentador.caixas.clear();
        apresentador.fatais.clear();
        erro.SetHr(c.hr);
        // A valid message number is left in erro on purpose: the box must carry the lost server
        // text and not message 140.
        erro.SetCodigoErro(140);
        Roteiro r;
        // With estoque false the stock check is the step that fails, with the same hr; otherwise
        // the sequence reaches the validator, which refuses in each case.
        r.estoque = c.estoque;
        r.valida = false;
        EXPECT_EQ(Grava(kProgramaPreVenda, r), FimGravacaoPVDAV::Servidor);
        EXPECT_TRUE(apresentador.fatais.empty());
        ASSERT_EQ(apresentador.caixas.size(), 1u);
        EXPECT_EQ(apresentador.caixas[0].texto, kTextoServidorPerdidoPVDAV);
        EXPECT_NE(passos.back(), "envia");
    }
}

TEST_F(GravacaoPVDAVTest, CollectRefusedStopsBeforeValidation) {
    Roteiro r;
    r.coleta = false;
    EXPECT_EQ(Grava(kProgramaDocVenda, r), FimGravacaoPVDAV::Coleta);
    EXPECT_EQ(passos, (Passos{"emite", "coleta"}));
}

TEST(FilialEmitePVDAV, EachProgramReadsItsOwnSwitch) {
    CQHDadosMestreFilial filial;
    filial.SetConfiguracaoPAF_EmitePV(1);
    // A switch set to 2 counts as off, so a test for nonzero would be wrong: 1 turns it on.
    filial.SetConfiguracaoPAF_EmiteDAV(2);
    EXPECT_TRUE(FilialEmitePVDAV(kProgramaPreVenda, filial));
    EXPECT_FALSE(FilialEmitePVDAV(kProgramaDocVenda, filial));
    filial.SetConfiguracaoPAF_EmiteDAV(1);
    EXPECT_TRUE(FilialEmitePVDAV(kProgramaDocVenda, filial));
}

TEST(FilialEmitePVDAV, ServiceOrderReadsTheDavOsSwitchNotTheDavOne) {
    CQHDadosMestreFilial filial;
    // The DAV switch is on while the DAV-OS one is untouched, so a workshop program reading the
    // wrong switch would answer true here.
    filial.SetConfiguracaoPAF_EmiteDAV(1);
    EXPECT_FALSE(FilialEmitePVDAV(kProgramaOficina, filial));
    filial.SetConfiguracaoPAF_EmiteDAV(0);
    filial.SetConfiguracaoPAF_EmiteDAVOS(1);
    EXPECT_TRUE(FilialEmitePVDAV(kProgramaOficina, filial));
}

}  // namespace
