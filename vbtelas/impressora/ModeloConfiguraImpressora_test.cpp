/*
 * Runs the configuration model against a simulated printer, with a temporary folder for settings,
 * a fake clock and a presenter that records message boxes. The tests call Grava, CarregarDados,
 * MudaFabricante or Limpar and then compare the files, the driver's stored values, the clipboard
 * text and the message numbers. Refusals are provoked through the simulator, through a folder
 * standing where a file should be, or through an observer that vetoes writes. That observer is
 * global, so a test that installs it removes it before its checks.
 */
#include "vbtelas/impressora/ModeloConfiguraImpressora.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

#include "plataforma/PontosFalha.h"
#include "plataforma/Registro.h"
#include "plataforma/Relogio.h"
#include "simuladores/ecf/ConfiguracaoDriver.h"
#include "simuladores/ecf/ControleSimulador.h"
#include "test/support/ApresentadorFalso.h"
#include "test/support/PastaTemporaria.h"
#include "test/support/RelogioFalso.h"
#include "vbnucleo/base/QHTabelasCodigo.h"

namespace {

using M = ModeloConfiguraImpressora;

// Gives each test its own settings store, installation folder and simulated printer. GoogleTest
// builds a new fixture object per test, so message boxes and clipboard text start empty.
class ModeloConfiguraImpressoraTeste : public ::testing::Test {
protected:
    // The order matters: VB_REGISTRY has to name the temporary folder before the first GravaTexto,
    // so that these writes land in the test's own store. The "inst" folder has to exist before a
    // model writes its settings file there.
    void SetUp() override {
        setenv("VB_REGISTRY", pasta.Caminho().c_str(), 1);
        Relogio::Define(&relogio);
        ASSERT_TRUE(Registro::GravaTexto(Colmeia::Maquina, ConfiguracaoDriver::kChaveSimulador,
                                         "Pasta", pasta.Arquivo("ecf")));
        ASSERT_TRUE(Registro::GravaTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo", "Mensagens",
                                         std::string(VB_SOURCE_DIR) + "/dados"));
        controle = std::make_unique<ControleSimulador>();
        ASSERT_TRUE(controle->DefineRelogio(20261214, 90000));
        ASSERT_EQ(mkdir(pasta.Arquivo("inst").c_str(), 0700), 0);
    }
    // Relogio holds the address of a fixture member, so it is reset here, before the fixture and
    // its clock are destroyed.
    void TearDown() override { Relogio::Define(nullptr); }

    // The connection keeps its default, so the model goes through DriverImpressora::CriaConexao as
    // it does outside the tests. The clipboard function captures the fixture, so a model made with
    // these seams must not outlive it.
    M::Seams Seams() {
        M::Seams s;
        s.pasta = pasta.Arquivo("inst") + "/";
        s.areaTransferencia = [this](const std::string& t) { clipboard = t; };
        return s;
    }
    // Reads in binary so that the "\r\n" line ends are compared as written. A file that cannot be
    // opened gives an empty string.
    std::string Le(const std::string& nome) {
        std::ifstream f(pasta.Arquivo("inst/" + nome), std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
    // Keeps the order in which the boxes appeared, so a comparison checks sequence and count as
    // well as numbers.
    std::vector<int32_t> Mensagens() const {
        std::vector<int32_t> n;
        for (const auto& c : apresentador.caixas) n.push_back(c.numero);
        return n;
    }

    // Declared first and therefore destroyed last, so the folder outlives the simulator and the
    // other members.
    PastaTemporaria pasta;
    RelogioFalso relogio;
    // Made once the settings point at the test's printer folder.
    std::unique_ptr<ControleSimulador> controle;
    ApresentadorFalso apresentador;
    std::string clipboard;
};

TEST_F(ModeloConfiguraImpressoraTeste, BematechWritesItsFileAndTheDriverKeepsMakerAndSerial) {
    M m(Seams());
    M::Dados d;
    d.fabricante = 1;
    d.convenio = 1;
    d.porta = "ttyS0";
    d.gaveta = 1;
    d.log = 0;
    d.logDiario = 1;
    ASSERT_TRUE(m.Grava(d, nullptr));
    const std::string p = Seams().pasta;
    // The whole text is compared, so a changed key order, a missing blank line between the
    // sections or a dropped empty key such as IE fails the test.
    const std::string esperado =
        "[Sistema]\r\nPorta=ttyS0\r\nPath=" + p +
        "\r\nControlePorta=0\r\nModoGaveta=1\r\nLog=0\r\nLogDiario=1\r\nCalculoIcmsCupom=1\r\n"
        "ProtocoloUnico=1\r\nCrLfGerencial=0\r\n\r\n[SoftwareHouse]\r\nNumeroAplicativo=" +
        std::to_string(VB_PAF_NUMERO_APLICATIVO) + "\r\nCNPJ=" + VB_PAF_CNPJ +
        "\r\nIE=\r\nIM=" + VB_PAF_IM + "\r\nRazaoSocial=" + VB_PAF_RAZAO_SOCIAL +
        "\r\nNomeAplicativo=VbPivo.EXE\r\nVersao=" + GetVersaoPAF() + "\r\n";
    EXPECT_EQ(Le("BemaFI32.ini"), esperado);
    EXPECT_EQ(ConfiguracaoDriver::Fabricante(), 1);
    EXPECT_EQ(ConfiguracaoDriver::Convenio(), 1);
    EXPECT_EQ(ConfiguracaoDriver::NumeroSerie().value_or(""), ConfiguracaoDriver::kSeriePadrao);
    EXPECT_EQ(clipboard, ConfiguracaoDriver::kSeriePadrao);
    // A single box means that no warning came before the success message.
    ASSERT_EQ(apresentador.caixas.size(), 1u);
    EXPECT_NE(apresentador.caixas[0].texto.find(ConfiguracaoDriver::kSeriePadrao),
              std::string::npos);

    // Reopened, the dialog shows what was stored.
    M reaberto(Seams());
    EXPECT_EQ(reaberto.FabricanteSelecionavel(), 1);
    reaberto.CarregarDados(1);
    EXPECT_EQ(reaberto.GetDados().porta, "ttyS0");
    EXPECT_EQ(reaberto.GetDados().gaveta, 1);
    EXPECT_EQ(reaberto.GetDados().logDiario, 1);
    EXPECT_EQ(reaberto.GetDados().convenio, 1);
}

TEST_F(ModeloConfiguraImpressoraTeste, ElginAndSwedaFiles) {
    {
        ASSERT_TRUE(ConfiguracaoDriver::GravaFabricante(3));
        M m(Seams());
        M::Dados d;
        d.fabricante = 3;
        d.porta = "ttyUSB0";
        d.gaveta = 1;
        ASSERT_TRUE(m.Grava(d, nullptr));
        // The blanks ending two of the maker's key names are trimmed.
        EXPECT_EQ(Le("Elgin.ini"),
                  "[Sistema]\r\nPorta=ttyUSB0\r\nHabilitaICMSCupom=1\r\nSangria=1\r\n"
                  "Suprimento=0\r\nMODOGAVETA=1\r\n");
        // Elgin is not offered: the dialog reopens with no maker selected.
        EXPECT_EQ(M(Seams()).FabricanteSelecionavel(), M::kNenhum);
    }
    {
        // Just the log is switched on, so Log=1 between Gaveta=0 and LogDiario=0 shows that the
        // three values are not swapped. No port line is expected.
        M m(Seams());
        M::Dados d;
        d.fabricante = 5;
        d.log = 1;
        ASSERT_TRUE(m.Grava(d, nullptr));
        const std::string p = Seams().pasta;
        EXPECT_EQ(Le("CONVERSOR.ini"),
                  "[Sistema]\r\nPath=" + p + "\r\nPathMFD=" + p +
                      "\r\nGaveta=0\r\nLog=1\r\nLogDiario=0\r\nEspiao=0\r\nZaut=0\r\n"
                      "TextoRapido=1\r\nAplicativo=" +
                      M::TextoAplicativo() + "\r\n");
    }
}

// The program identification once ended in "\r\n", which a settings value
// cannot hold, so Sweda always failed with 18 and 20.
TEST_F(ModeloConfiguraImpressoraTeste, SwedaApplicationLineIsCentredWithoutLineBreak) {
    const std::string t = M::TextoAplicativo();
    // The full width of 48 has to survive the removal of the line break, padding included.
    EXPECT_EQ(t.size(), 48u);
    EXPECT_EQ(t.find_first_of("\r\n"), std::string::npos);
    EXPECT_NE(t.find(std::string(VB_PAF_NOME) + " V" + GetVersaoPAF()), std::string::npos);
}

TEST_F(ModeloConfiguraImpressoraTeste, DarumaRecordDefaultsToDEFAULTAndRoundTrips) {
    const REG_VBDRIVER_CONFIG_IMPRESSORA r = M::MontaRegistro("", 1);
    const char* b = reinterpret_cast<const char*>(&r);
    // The explicit length of 10 brings the zero bytes into the comparison: "DEFAULT" has seven
    // characters, so three zero bytes follow.
    EXPECT_EQ(std::string(b, 10), std::string("DEFAULT\0\0\0", 10));
    EXPECT_EQ(b[10], '1');
    EXPECT_EQ(b[11], '\0');
    // Eleven characters are cut to ten. The field then has no terminator, which is why it is read
    // with a given length.
    EXPECT_EQ(std::string(M::MontaRegistro("ttyUSB10xyz", 0).Porta, 10), "ttyUSB10xy");

    M m(Seams());
    M::Dados d;
    d.fabricante = 2;
    d.gaveta = 1;
    ASSERT_TRUE(m.Grava(d, nullptr));
    // A second model starts with empty fields, so what it shows must have come back through the
    // driver.
    M reaberto(Seams());
    reaberto.CarregarDados(2);
    EXPECT_EQ(reaberto.GetDados().porta, "");  // "DEFAULT" shows as no port
    EXPECT_EQ(reaberto.GetDados().gaveta, 1);
}

TEST_F(ModeloConfiguraImpressoraTeste, LowerCaseUsbReopensWithUsbCheckedAndNoPort) {
    // Written by hand because Grava stores the text in upper case. The temporary stream closes at
    // the end of the statement, so the file is complete before CarregarDados reads it.
    std::ofstream(pasta.Arquivo("inst/BemaFI32.ini")) << "[Sistema]\r\nPorta=usb\r\n";
    M m(Seams());
    m.CarregarDados(1);
    EXPECT_TRUE(m.GetDados().usb);
    EXPECT_EQ(m.GetDados().porta, "");
    const M::Controles c = m.MudaFabricante(1);
    EXPECT_TRUE(c.usbMarcado);
    EXPECT_FALSE(c.portaHabilitada);
    EXPECT_TRUE(c.limpaPorta);
}

TEST_F(ModeloConfiguraImpressoraTeste, ControlsPerMaker) {
    M m(Seams());
    // Nothing was loaded, so m_dados has its initial values and the differences between these
    // results come from the maker alone.
    const M::Controles nenhum = m.MudaFabricante(M::kNenhum);
    EXPECT_FALSE(nenhum.usbHabilitado || nenhum.portaHabilitada || nenhum.gavetaHabilitada ||
                 nenhum.logHabilitado || nenhum.logDiarioHabilitado || nenhum.mfbHabilitado);
    EXPECT_EQ(m.MudaFabricante(4).portaHabilitada, false);
    const M::Controles daruma = m.MudaFabricante(2);
    EXPECT_TRUE(daruma.gavetaHabilitada && daruma.logHabilitado);
    EXPECT_FALSE(daruma.logDiarioHabilitado || daruma.mfbHabilitado);
    // -1 clears the daily log list, which Daruma does not use.
    EXPECT_EQ(daruma.logDiario, -1);
    const M::Controles sweda = m.MudaFabricante(5);
    EXPECT_FALSE(sweda.usbHabilitado || sweda.portaHabilitada);
    EXPECT_TRUE(sweda.logDiarioHabilitado);
    EXPECT_TRUE(m.MudaFabricante(1).mfbHabilitado);
}

TEST_F(ModeloConfiguraImpressoraTeste, NoMakerShows150) {
    M m(Seams());
    // The default fields carry kNenhum, which fails the range check before the driver is asked for
    // anything.
    EXPECT_FALSE(m.Grava(M::Dados{}, nullptr));
    EXPECT_EQ(Mensagens(), (std::vector<int32_t>{150}));
}

TEST_F(ModeloConfiguraImpressoraTeste, PrinterRefusalsKeepTheDialogOpenAndWhatWasStored) {
    struct Caso {
        const char* operacao;
        int32_t mensagem;
    };
    const Caso casos[] = {
        {"InstanciarImpressora", 21},
        {"VerificaEstadoImpressora", 22},
        {"NumeroSerie", 23},
    };
    for (const Caso& c : casos) {
        apresentador.caixas.clear();
        // Puts the stored maker back to 6, so that finding 1 at the end proves that this round
        // wrote it.
        ASSERT_TRUE(ConfiguracaoDriver::GravaFabricante(6));
        ASSERT_TRUE(controle->FalhaNaChamada(c.operacao, 1, 9050));
        M m(Seams());
        M::Dados d;
        // Bematech suits these cases because its settings go to a file without opening the
        // printer. With Daruma, a refused InstanciarImpressora would already fail in GravarDaruma
        // and show 20.
        d.fabricante = 1;
        d.porta = "ttyS1";
        EXPECT_FALSE(m.Grava(d, nullptr)) << c.operacao;
        EXPECT_EQ(Mensagens(), (std::vector<int32_t>{c.mensagem})) << c.operacao;
        // No rollback: the maker and the file written before stay.
        EXPECT_EQ(ConfiguracaoDriver::Fabricante(), 1) << c.operacao;
        EXPECT_NE(Le("BemaFI32.ini").find("Porta=ttyS1"), std::string::npos);
        // The simulator is shared by the rounds, so a fault left in place could spoil the next
        // case.
        ASSERT_TRUE(controle->LimpaFalhas());
    }
}

TEST_F(ModeloConfiguraImpressoraTeste, RefusedSettingsFileShows18Then20) {
    // A folder with the name of the settings file keeps that file from being written.
    ASSERT_EQ(mkdir(pasta.Arquivo("inst/BemaFI32.ini").c_str(), 0700), 0);
    M m(Seams());
    M::Dados d;
    d.fabricante = 1;
    EXPECT_FALSE(m.Grava(d, nullptr));
    // The settings class shows 18 for the first refused key, where GravaChaves stops, and
    // ValidarConfiguracao adds 20. Trying the remaining keys could show 18 again.
    EXPECT_EQ(Mensagens(), (std::vector<int32_t>{18, 20}));
    EXPECT_EQ(ConfiguracaoDriver::Fabricante(), 1);
}

// The settings store refuses every rewrite, as a full disk would.
bool RecusaMaquina(pontosfalha::Ponto ponto, const char* nome) {
    // Building a std::string from a null pointer is undefined, so a missing name becomes an empty
    // one.
    const std::string n(nome ? nome : "");
    // Returning false refuses the write. "maquina.ini" has 11 characters; the size check comes
    // first because for a shorter name size() - 11 would wrap round and compare would throw.
    return !(ponto == pontosfalha::Ponto::GravaArquivo && n.size() >= 11 &&
             n.compare(n.size() - 11, 11, "maquina.ini") == 0);
}

TEST_F(ModeloConfiguraImpressoraTeste, RefusedMakerShows19) {
    M m(Seams());
    M::Dados d;
    d.fabricante = 1;
    // Installed after SetUp and the model, because SetUp has to write to the same settings store.
    pontosfalha::DefineObservador(RecusaMaquina);
    const bool gravou = m.Grava(d, nullptr);
    pontosfalha::DefineObservador(nullptr);
    EXPECT_FALSE(gravou);
    EXPECT_EQ(Mensagens(), (std::vector<int32_t>{19}));
}

// The settings store takes the maker and the agreement flag, then refuses
// the serial number.
int gravacoesMaquina = 0;
// Other files pass through RecusaMaquina without being counted, because || stops there. For the
// settings store the count goes to 1 for the maker, 2 for the agreement flag and 3 for the serial
// number, which is refused.
bool RecusaTerceiraGravacao(pontosfalha::Ponto ponto, const char* nome) {
    return RecusaMaquina(ponto, nome) || ++gravacoesMaquina <= 2;
}

TEST_F(ModeloConfiguraImpressoraTeste, RefusedSerialShows164AndKeepsTheMaker) {
    M m(Seams());
    M::Dados d;
    d.fabricante = 1;
    // The count is global and has to start at 0 for the third write to be the serial number.
    gravacoesMaquina = 0;
    pontosfalha::DefineObservador(RecusaTerceiraGravacao);
    const bool gravou = m.Grava(d, nullptr);
    pontosfalha::DefineObservador(nullptr);
    EXPECT_FALSE(gravou);
    EXPECT_EQ(Mensagens(), (std::vector<int32_t>{164}));
    EXPECT_EQ(ConfiguracaoDriver::Fabricante(), 1);
    // The clipboard is filled after the serial number is stored, so a refusal must leave it empty.
    EXPECT_TRUE(clipboard.empty());
}

TEST_F(ModeloConfiguraImpressoraTeste, LimparKeepsMaker6AndLeavesTheFiles) {
    M m(Seams());
    M::Dados d;
    d.fabricante = 1;
    d.porta = "ttyS0";
    ASSERT_TRUE(m.Grava(d, nullptr));
    const std::string antes = Le("BemaFI32.ini");
    m.Limpar();
    EXPECT_EQ(ConfiguracaoDriver::Fabricante(), 6);
    EXPECT_EQ(m.GetDados().fabricante, M::kNenhum);
    EXPECT_EQ(Le("BemaFI32.ini"), antes);
    // A new model asks the driver again, which shows that the cleared maker was stored and not
    // just dropped from the fields.
    EXPECT_EQ(M(Seams()).FabricanteSelecionavel(), M::kNenhum);
}

}  // namespace
