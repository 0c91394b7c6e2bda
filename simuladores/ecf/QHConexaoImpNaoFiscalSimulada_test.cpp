/*
 * Exercises the simulated non-fiscal printer through its public calls and then reads back what
 * reached the disk: the settings file and the ticket file of each port. The fixture gives every
 * test its own registry store and installation folder, and resets ControleImpNaoFiscal before and
 * after, because that control is shared by all printer objects. Tests that print open the driver,
 * port and model through Abre, then compare file contents and the number from GetCodigoUltimoErro.
 * That number survives later successes, so it is checked right after the call expected to fail.
 */
#include "simuladores/ecf/QHConexaoImpNaoFiscalSimulada.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "plataforma/ArquivoIni.h"
#include "plataforma/Registro.h"
#include "simuladores/ecf/ControleImpNaoFiscal.h"
#include "test/support/PastaTemporaria.h"

namespace {

using Imp = CQHConexaoImpNaoFiscalSimulada;

// A settings store and an installation folder of the test's own.
class ImpNaoFiscalTeste : public ::testing::Test {
protected:
    // VB_REGISTRY must point to the temporary store before the "Path" value is written; otherwise
    // the write would go to whatever store the environment named before. The earlier value is kept
    // so that TearDown can restore it or, if there was none, unset the variable.
    void SetUp() override {
        if (const char* v = std::getenv("VB_REGISTRY")) registroAnterior_ = v;
        setenv("VB_REGISTRY", pasta_.Arquivo("registro").c_str(), 1);
        instalacao_ = pasta_.Arquivo("instalacao");
        std::filesystem::create_directories(instalacao_);
        ASSERT_TRUE(Registro::GravaTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo\\RE RUR", "Path",
                                         instalacao_));
        ControleImpNaoFiscal::Restaura();
    }
    void TearDown() override {
        ControleImpNaoFiscal::Restaura();
        if (registroAnterior_)
            setenv("VB_REGISTRY", registroAnterior_->c_str(), 1);
        else
            unsetenv("VB_REGISTRY");
    }

    // Driver, port and status as the ticket printing opens them.
    void Abre(Imp& imp, const std::string& porta = "COM1") {
        // The order matters: IniciaPorta needs a family, and both the model and the status need an
        // open port. The function returns void because the ASSERT macros require it.
        ASSERT_TRUE(imp.InicializaDriver(2));
        ASSERT_TRUE(imp.IniciaPorta(porta));
        ASSERT_TRUE(imp.ConfiguraModeloImpressora(7));
        ASSERT_TRUE(imp.Le_Status());
    }

    static std::string Conteudo(const std::string& arquivo) {
        // Binary mode keeps CR LF visible on platforms that would translate it. A file that does
        // not exist reads as an empty string.
        std::ifstream entrada(arquivo, std::ios::binary);
        std::ostringstream s;
        s << entrada.rdbuf();
        return s.str();
    }

    PastaTemporaria pasta_;
    std::string instalacao_;
    std::optional<std::string> registroAnterior_;
};

}  // namespace

TEST_F(ImpNaoFiscalTeste, SettingsRoundTripThroughTheSettingsFile) {
    Imp imp;
    EXPECT_FALSE(imp.GetRegistryUsaImpNaoFiscal());
    EXPECT_FALSE(imp.GetRegistryImprimeAoGravar());
    ASSERT_TRUE(imp.SetRegistryModeloPorta("Bematech MP-4000 TH", "USB", true, true));
    EXPECT_TRUE(imp.GetRegistryUsaImpNaoFiscal());
    EXPECT_TRUE(imp.GetRegistryImprimeAoGravar());
    EXPECT_EQ(imp.GetRegistryModelo(), "Bematech MP-4000 TH");
    EXPECT_EQ(imp.GetRegistryPorta(), "USB");
    std::string modelo, porta;
    ASSERT_TRUE(imp.GetRegistryModeloPorta(modelo, porta));
    EXPECT_EQ(modelo, "Bematech MP-4000 TH");
    EXPECT_EQ(porta, "USB");
    // The system's settings file carries them under its own section and keys.
    std::string ini = instalacao_ + "/VbPivo.ini";
    EXPECT_EQ(ArquivoIni::LeTexto(ini, "ImpressoraNaoFiscal", "Modelo", ""), "Bematech MP-4000 TH");
    EXPECT_EQ(ArquivoIni::LeInteiro(ini, "ImpressoraNaoFiscal", "Utiliza", 0), 1);

    // Switched off: empty model and port, nothing printed on saving.
    ASSERT_TRUE(imp.SetRegistryModeloPorta("", "", false, false));
    EXPECT_FALSE(imp.GetRegistryUsaImpNaoFiscal());
    EXPECT_FALSE(imp.GetRegistryImprimeAoGravar());
    // The save itself succeeded with empty values; it is the reading that reports them as missing
    // configuration.
    EXPECT_FALSE(imp.GetRegistryModeloPorta(modelo, porta));
    EXPECT_EQ(imp.GetCodigoUltimoErro(), Imp::kErroConfiguracao);
}

TEST_F(ImpNaoFiscalTeste, SettingsFailWithoutInstallationFolder) {
    // Without "Path" the settings file has no location, so storing fails with 367 and reading with
    // 488, while the yes/no getter just answers false.
    ASSERT_TRUE(Registro::ApagaValor(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo\\RE RUR", "Path"));
    Imp imp;
    EXPECT_FALSE(imp.SetRegistryModeloPorta("Bematech MP-20 MI", "COM1", false, true));
    EXPECT_EQ(imp.GetCodigoUltimoErro(), Imp::kErroGravaConfiguracao);
    std::string modelo, porta;
    EXPECT_FALSE(imp.GetRegistryModeloPorta(modelo, porta));
    EXPECT_EQ(imp.GetCodigoUltimoErro(), Imp::kErroConfiguracao);
    EXPECT_FALSE(imp.GetRegistryUsaImpNaoFiscal());
}

TEST_F(ImpNaoFiscalTeste, SettingWithALineBreakIsRefused) {
    Imp imp;
    ASSERT_TRUE(imp.SetRegistryModeloPorta("Bematech MP-20 MI", "COM1", false, true));
    // Written as it stands, this model would end its line and begin a "[PAF]" section in the
    // settings file. The last check shows that the refused call left the earlier model in place.
    EXPECT_FALSE(imp.SetRegistryModeloPorta("X\r\n[PAF]", "COM1", false, true));
    EXPECT_EQ(imp.GetCodigoUltimoErro(), Imp::kErroGravaConfiguracao);
    EXPECT_EQ(imp.GetRegistryModelo(), "Bematech MP-20 MI");
}

TEST_F(ImpNaoFiscalTeste, TicketIsAppendedToThePortsFile) {
    {
        Imp imp;
        Abre(imp);
        ASSERT_TRUE(imp.BematechTX("*** TICKET ***\n"));
        ASSERT_TRUE(imp.BematechTX("Pré-Venda: 0000000042\n\n"));
        // Position 2 puts the readable text below the bars, and margin 5 puts five spaces before
        // it. Height 162 reaches the threshold of 120, so the bars take two lines.
        ASSERT_TRUE(imp.ConfiguraCodigoBarras(162, 1, 2, 0, 5));
        ASSERT_TRUE(imp.ImprimeCodigoBarrasCODABAR("20261200000042"));
        // Adds an empty line after the bar code; together with the readable text's own line end it
        // forms the double CR LF looked for below.
        ASSERT_TRUE(imp.BematechTX("\n"));
        ASSERT_TRUE(imp.AcionaGuilhotina(0));
        EXPECT_TRUE(imp.FechaPorta());
        imp.FinalizaDriver();
    }
    std::string texto = Conteudo(Imp::ArquivoTickets("COM1"));
    // rfind with position 0 matches at the start alone, so this is a "begins with" test. The
    // printer copies bytes unchanged, so the accented letter in the sent literal must be the
    // single byte E9 in this source file's encoding.
    EXPECT_EQ(texto.rfind("*** TICKET ***\r\nPr\xe9-Venda: 0000000042\r\n\r\n", 0), 0u);
    // The readable code below the bars, after the margin.
    EXPECT_NE(texto.find("\r\n     20261200000042\r\n\r\n"), std::string::npos);
    EXPECT_NE(texto.find("corte"), std::string::npos);
    EXPECT_EQ(texto.find("\n\n"), std::string::npos);  // every line ends in CR LF

    // A second ticket goes after the first.
    Imp outra;
    Abre(outra);
    ASSERT_TRUE(outra.BematechTX("segundo\n"));
    std::string depois = Conteudo(Imp::ArquivoTickets("COM1"));
    // The first ticket must remain byte for byte as a prefix, which shows that reopening the port
    // does not truncate the file.
    EXPECT_EQ(depois.substr(0, texto.size()), texto);
    EXPECT_EQ(depois.substr(texto.size()), "segundo\r\n");
}

TEST_F(ImpNaoFiscalTeste, EachPortHasItsOwnFileInTheConfiguredFolder) {
    std::string pasta = pasta_.Arquivo("tickets");
    // The folder has to be set before Abre, because IniciaPorta resolves the file path once and
    // keeps it until the port is closed.
    ASSERT_TRUE(ArquivoIni::GravaTexto(instalacao_ + "/VbPivo.ini", "ImpressoraNaoFiscal",
                                       "PastaTickets", pasta));
    Imp a, b;
    Abre(a, "COM1");
    Abre(b, "USB");
    ASSERT_TRUE(a.BematechTX("a\n"));
    ASSERT_TRUE(b.BematechTX("b\n"));
    EXPECT_EQ(Conteudo(pasta + "/Tickets_COM1.txt"), "a\r\n");
    EXPECT_EQ(Conteudo(pasta + "/Tickets_USB.txt"), "b\r\n");
}

TEST_F(ImpNaoFiscalTeste, PortMustBeABareName) {
    // Covers an empty name, dots, slashes, a space, and a name of 24 letters, one more than the 23
    // allowed.
    const char* portas[] = {"",      "../COM1", "/dev/ttyS0",
                            "COM 1", "a/b",     "ABCDEFGHIJKLMNOPQRSTUVWX"};
    for (const char* porta : portas) {
        Imp imp;
        ASSERT_TRUE(imp.InicializaDriver(1));
        EXPECT_FALSE(imp.IniciaPorta(porta)) << porta;
        EXPECT_EQ(imp.GetCodigoUltimoErro(), Imp::kErroPorta) << porta;
        // A refused port stays closed, so the status fails although the simulated printer is on
        // and has paper.
        EXPECT_FALSE(imp.Le_Status());
    }
    // Refused before anything is created.
    EXPECT_FALSE(std::filesystem::exists(Imp::PastaTickets()));
}

TEST_F(ImpNaoFiscalTeste, DriverFamilies) {
    // Checks both edges of the accepted range 1 to 3, plus a negative number. A new printer object
    // per case keeps an earlier error number from satisfying the check.
    const struct {
        int familia;
        bool aceita;
    } casos[] = {{0, false}, {1, true}, {2, true}, {3, true}, {4, false}, {-1, false}};
    for (const auto& c : casos) {
        Imp imp;
        EXPECT_EQ(imp.InicializaDriver(c.familia), c.aceita) << c.familia;
        if (!c.aceita) {
            EXPECT_EQ(imp.GetCodigoUltimoErro(), Imp::kErroDriver);
        }
    }
}

TEST_F(ImpNaoFiscalTeste, PortNeedsAStartedDriver) {
    Imp imp;
    // The missing family is noticed before the port is looked at, hence the driver error even
    // though "COM1" is a valid name.
    EXPECT_FALSE(imp.IniciaPorta("COM1"));
    EXPECT_EQ(imp.GetCodigoUltimoErro(), Imp::kErroDriver);
    ASSERT_TRUE(imp.InicializaDriver(1));
    ASSERT_TRUE(imp.IniciaPorta("COM1"));
    // Ending the driver also closes the port, so the print that follows reports the port error and
    // not the driver error.
    imp.FinalizaDriver();
    EXPECT_FALSE(imp.BematechTX("x"));
    EXPECT_EQ(imp.GetCodigoUltimoErro(), Imp::kErroPorta);
}

TEST_F(ImpNaoFiscalTeste, ClosedPortRefusesEveryPrintingStep) {
    Imp imp;
    // Closing succeeds with nothing open. The arguments used below are valid ones, so each refusal
    // comes from the closed port and not from a range check.
    EXPECT_TRUE(imp.FechaPorta());
    EXPECT_FALSE(imp.Le_Status());
    EXPECT_FALSE(imp.BematechTX("x"));
    EXPECT_FALSE(imp.AcionaGuilhotina(0));
    EXPECT_FALSE(imp.ConfiguraModeloImpressora(0));
    EXPECT_FALSE(imp.ConfiguraCodigoBarras(162, 1, 2, 0, 5));
    EXPECT_FALSE(imp.ImprimeCodigoBarrasCODABAR("123"));
    EXPECT_FALSE(imp.AcionaGaveta());
    // Reads the number left by the last refusal, that of AcionaGaveta.
    EXPECT_EQ(imp.GetCodigoUltimoErro(), Imp::kErroPorta);
}

TEST_F(ImpNaoFiscalTeste, PrinterOffOrWithoutPaperFailsItsStatus) {
    for (int caso = 0; caso < 2; ++caso) {
        // Clears the condition set in the previous round; without this, Abre would fail at
        // Le_Status in the second round.
        ControleImpNaoFiscal::Restaura();
        Imp imp;
        Abre(imp);
        if (caso == 0)
            ControleImpNaoFiscal::DefineDesligada(true);
        else
            ControleImpNaoFiscal::DefineSemPapel(true);
        // One condition gives two numbers: the status query reports 487, and a print attempt
        // reports 489.
        EXPECT_FALSE(imp.Le_Status());
        EXPECT_EQ(imp.GetCodigoUltimoErro(), Imp::kErroStatus);
        EXPECT_FALSE(imp.BematechTX("perdido\n"));
        EXPECT_EQ(imp.GetCodigoUltimoErro(), Imp::kErroImpressao);
    }
    // Both rounds write to the same COM1 file, so one search covers both lost texts.
    EXPECT_EQ(Conteudo(Imp::ArquivoTickets("COM1")).find("perdido"), std::string::npos);
}

TEST_F(ImpNaoFiscalTeste, ControlRefusesDriverAndPort) {
    Imp imp;
    ControleImpNaoFiscal::DefineFalhaDriver(true);
    EXPECT_FALSE(imp.InicializaDriver(1));
    EXPECT_EQ(imp.GetCodigoUltimoErro(), Imp::kErroDriver);
    ControleImpNaoFiscal::DefineFalhaDriver(false);
    // The same object starts normally once the injected failure is lifted, so a refused start
    // leaves nothing behind that blocks a new one.
    ASSERT_TRUE(imp.InicializaDriver(1));
    ControleImpNaoFiscal::DefineFalhaPorta(true);
    EXPECT_FALSE(imp.IniciaPorta("COM1"));
    EXPECT_EQ(imp.GetCodigoUltimoErro(), Imp::kErroPorta);
}

// A send that fails part-way leaves what was printed, and the cut still comes.
TEST_F(ImpNaoFiscalTeste, FailedSendKeepsWhatWasPrintedAndStillCuts) {
    Imp imp;
    Abre(imp);
    // Lets one send through and fails the next. The cut is a send as well, so the limit is lifted
    // with -1 before AcionaGuilhotina.
    ControleImpNaoFiscal::DefineFalhaEnvioApos(1);
    EXPECT_TRUE(imp.BematechTX("primeira\n"));
    EXPECT_FALSE(imp.BematechTX("segunda\n"));
    EXPECT_EQ(imp.GetCodigoUltimoErro(), Imp::kErroImpressao);
    ControleImpNaoFiscal::DefineFalhaEnvioApos(-1);
    EXPECT_TRUE(imp.AcionaGuilhotina(0));
    std::string texto = Conteudo(Imp::ArquivoTickets("COM1"));
    EXPECT_EQ(texto.rfind("primeira\r\n", 0), 0u);
    EXPECT_EQ(texto.find("segunda"), std::string::npos);
    EXPECT_NE(texto.find("corte"), std::string::npos);
}

TEST_F(ImpNaoFiscalTeste, CodabarData) {
    // "AB" is refused because nothing remains between its letters, "A123" because its start letter
    // has no stop letter, and "12a4" because of the lowercase letter. The last code has 41 digits,
    // one over the limit of 40.
    const struct {
        const char* codigo;
        bool aceito;
    } casos[] = {
        {"20261200000042", true},
        {"202612000042", true},
        {"A123B", true},
        {"-$:/.+", true},
        {"", false},
        {"AB", false},
        {"12a4", false},
        {"12 34", false},
        {"A123", false},
        {"12345678901234567890123456789012345678901", false},
    };
    // One open printer serves the whole table, so a refused code must not close the port for the
    // cases after it.
    Imp imp;
    Abre(imp);
    for (const auto& c : casos) {
        EXPECT_EQ(imp.ImprimeCodigoBarrasCODABAR(c.codigo), c.aceito) << c.codigo;
        if (!c.aceito) {
            EXPECT_EQ(imp.GetCodigoUltimoErro(), Imp::kErroImpressao) << c.codigo;
        }
    }
}

TEST_F(ImpNaoFiscalTeste, BarCodeSettingsPlaceTheReadableText) {
    Imp imp;
    Abre(imp);
    // The three refusals are height 0 (minimum 1), width 4 (maximum 3) and text position 4
    // (maximum 3).
    EXPECT_FALSE(imp.ConfiguraCodigoBarras(0, 1, 2, 0, 5));
    EXPECT_FALSE(imp.ConfiguraCodigoBarras(162, 4, 2, 0, 5));
    EXPECT_FALSE(imp.ConfiguraCodigoBarras(162, 1, 4, 0, 5));
    // Height 50 is below 120, giving one line of bars, and position 1 puts the text above them.
    // The file therefore holds "777", then a line starting with a bar: two line ends in total.
    // Margin 0 lets "777" be the very first characters.
    ASSERT_TRUE(imp.ConfiguraCodigoBarras(50, 1, 1, 0, 0));
    ASSERT_TRUE(imp.ImprimeCodigoBarrasCODABAR("777"));
    std::string texto = Conteudo(Imp::ArquivoTickets("COM1"));
    ASSERT_EQ(texto.rfind("777\r\n|", 0), 0u);
    EXPECT_EQ(std::count(texto.begin(), texto.end(), '\n'), 2);
}

TEST_F(ImpNaoFiscalTeste, Drawer) {
    Imp imp;
    Abre(imp);
    // Starts as true so that the false expected next proves that the call wrote its output.
    bool aberta = true;
    ASSERT_TRUE(imp.VerificaEstadoGaveta(aberta));
    EXPECT_FALSE(aberta);
    ASSERT_TRUE(imp.AcionaGaveta());
    ASSERT_TRUE(imp.VerificaEstadoGaveta(aberta));
    EXPECT_TRUE(aberta);
    ControleImpNaoFiscal::FechaGaveta();
    ASSERT_TRUE(imp.VerificaEstadoGaveta(aberta));
    EXPECT_FALSE(aberta);

    // No paper does not keep the drawer shut; a printer that is off does.
    ControleImpNaoFiscal::DefineSemPapel(true);
    EXPECT_TRUE(imp.AcionaGaveta());
    ControleImpNaoFiscal::FechaGaveta();
    // Paper is still out at this point, so the refusal that follows comes from the printer being
    // off, as the successful AcionaGaveta above shows. The final check confirms that the refused
    // call did not open the drawer.
    ControleImpNaoFiscal::DefineDesligada(true);
    EXPECT_FALSE(imp.AcionaGaveta());
    EXPECT_EQ(imp.GetCodigoUltimoErro(), Imp::kErroStatus);
    EXPECT_FALSE(ControleImpNaoFiscal::GavetaAberta());
}
