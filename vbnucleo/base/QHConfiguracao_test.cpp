/*
 * Checks the settings table and its INI file against a temporary installation folder that a
 * private settings store points to. The tests cover the mapping of kinds to names, the exact bytes
 * written, reading with defaults and limits, and the refusal of line breaks. The last one has
 * Python's configparser read the result, as an outside judge of the format.
 */
#include "vbnucleo/base/QHConfiguracao.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "plataforma/Registro.h"
#include "test/support/PastaTemporaria.h"

namespace {

// Gives each test a fresh installation folder, which the code under test finds through the
// registry value "Path".
class QHConfiguracao : public ::testing::Test {
protected:
    void SetUp() override {
        // Must precede the registry write below, so that the write lands in the temporary store.
        setenv("VB_REGISTRY", pasta_.Arquivo("registro").c_str(), 1);
        instalacao_ = pasta_.Arquivo("inst");
        std::filesystem::create_directory(instalacao_);
        Registro::GravaTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo\\RE RUR", "Path",
                             instalacao_);
    }
    // The environment belongs to the whole process and would outlive this fixture's folder.
    void TearDown() override { unsetenv("VB_REGISTRY"); }

    PastaTemporaria pasta_;
    std::string instalacao_;
};

}  // namespace

TEST_F(QHConfiguracao, EveryKindHasItsSectionAndKey) {
    // Written out by hand and not taken from the code's own table, so that a row moved there is
    // noticed. The row index is the kind.
    const char* tabela[][2] = {
        {"PAF", "IdentificacaoPAF"},
        {"PAF", "NumeroSerie"},
        {"PAF", "GT"},
        {"TEF", "DiretorioTEFPayGoRequisicao"},
        {"TEF", "DiretorioTEFPayGoResposta"},
        {"TEF", "DiretorioTEFTecbanRequisicao"},
        {"TEF", "DiretorioTEFTecbanResposta"},
        {"ImpressoraFiscal", "Fabricante"},
        {"ImpressoraFiscal", "NumeroSerie"},
        {"ImpressoraFiscal", "Convenio"},
        {"Balanca", "Modelo"},
        {"Balanca", "BitsPorSegundo"},
        {"Balanca", "BitsDeDados"},
        {"Balanca", "Paridade"},
        {"Balanca", "BitsDeParada"},
        {"Balanca", "Timeout"},
        {"Balanca", "TipoComunicacao"},
        {"Balanca", "Porta"},
        {"Balanca", "IP"},
        {"ImpressoraNaoFiscal", "Utiliza"},
        {"ImpressoraNaoFiscal", "Modelo"},
        {"ImpressoraNaoFiscal", "Porta"},
        {"ImpressoraNaoFiscal", "ImprimeAoGravar"},
    };
    for (int32_t tipo = 0; tipo < 23; ++tipo) {
        EXPECT_EQ(GetSecaoConfiguracao(tipo), tabela[tipo][0]) << tipo;
        EXPECT_EQ(GetChaveConfiguracao(tipo), tabela[tipo][1]) << tipo;
        std::string valor = "valor " + std::to_string(tipo);
        ASSERT_TRUE(GravaConfiguracao(tipo, valor)) << tipo;
        EXPECT_EQ(LeConfiguracao(tipo, "padrao"), valor) << tipo;
    }
    // 23 is the first index past the table. Unknown kinds read as the default and refuse to be
    // written.
    for (int32_t tipo : {-1, 23, 1000}) {
        EXPECT_EQ(GetSecaoConfiguracao(tipo), "");
        EXPECT_EQ(GetChaveConfiguracao(tipo), "");
        EXPECT_EQ(LeConfiguracao(tipo, "padrao"), "padrao");
        EXPECT_FALSE(GravaConfiguracao(tipo, "x"));
    }
}

TEST_F(QHConfiguracao, FileIsInTheInstallationFolder) {
    EXPECT_EQ(GetArquivoIniPAF(), instalacao_ + "/VbPivo.ini");
    ASSERT_TRUE(GravaConfiguracaoNumero(-1234, cfgGTPAF));
    // Binary mode keeps the carriage returns, so the comparison proves the CR LF line ends.
    std::ifstream f(instalacao_ + "/VbPivo.ini", std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    EXPECT_EQ(s.str(), "[PAF]\r\nGT=-1234\r\n");
}

TEST_F(QHConfiguracao, ReadsWithDefaultsAndCaseInsensitiveNames) {
    // Hand-made input with bare LF ends and lower-case names; the value of 300 characters must
    // come back cut to 259.
    std::ofstream(instalacao_ + "/VbPivo.ini") << "[paf]\nnumeroserie=BE0101\n[TEF]\n"
                                                  "DiretorioTEFPayGoResposta=" +
                                                      std::string(300, 'r') + "\n";
    EXPECT_EQ(LeConfiguracao(cfgNumeroSeriePAF), "BE0101");
    EXPECT_EQ(LeConfiguracao(cfgTEFPayGoResposta).size(), 259u);
    EXPECT_EQ(LeConfiguracao(cfgIdentificacaoPAF, GetPadraoConfiguracao(cfgIdentificacaoPAF)),
              std::string(32, '?'));
    EXPECT_EQ(LeConfiguracao(cfgModeloBalanca), "");
}

TEST_F(QHConfiguracao, ReaderDefaults) {
    struct Caso {
        int32_t tipo;
        const char* padrao;
    } casos[] = {
        {cfgIdentificacaoPAF, "????????????????????????????????"},
        {cfgTEFPayGoRequisicao, "/PAYGO/Req"},
        {cfgTEFPayGoResposta, "/PAYGO/Resp"},
        {cfgTEFTecbanRequisicao, "/tef_disc/Req"},
        {cfgTEFTecbanResposta, "/tef_disc/Resp"},
        {cfgGTPAF, ""},
    };
    for (const auto& c : casos) EXPECT_EQ(GetPadraoConfiguracao(c.tipo), c.padrao) << c.tipo;
}

TEST_F(QHConfiguracao, LineBreaksCannotAddSettings) {
    ASSERT_TRUE(GravaConfiguracao(cfgGTPAF, "100"));
    // Written as it stands, this text would add a second line to [PAF] and so set another key. The
    // write must be refused whole, and the read below shows that the key was not created.
    EXPECT_FALSE(GravaConfiguracao(cfgNumeroSeriePAF, "X\r\nIdentificacaoPAF=forjada"));
    EXPECT_EQ(LeConfiguracao(cfgIdentificacaoPAF, "nenhuma"), "nenhuma");
}

TEST_F(QHConfiguracao, WrittenFileIsReadByConfigParser) {
    // A machine without python3 fails the test instead of skipping it.
    if (std::system("python3 -c 'import configparser' >/dev/null 2>&1") != 0)
        GTEST_FAIL() << "python3 is missing (scripts/instalar.sh installs it)";
    ASSERT_TRUE(GravaConfiguracao(cfgIdentificacaoPAF, "ABCDEF0123456789"));
    ASSERT_TRUE(GravaConfiguracao(cfgModeloBalanca, "Toledo"));
    ASSERT_TRUE(GravaConfiguracaoNumero(9600, cfgBitsPorSegundoBalanca));
    // Written after the [Balanca] entries, yet expected under [PAF]: a new key must join its
    // existing section, not open a second one.
    ASSERT_TRUE(GravaConfiguracao(cfgGTPAF, "1.234,56"));
    std::string script = pasta_.Arquivo("le.py");
    // strict=True makes a repeated section or key an error, and interpolation=None keeps a "%"
    // literal. The output goes to a file with newline='' so that line ends are not translated.
    std::ofstream(script) << "import configparser, sys\n"
                             "c = configparser.ConfigParser(interpolation=None, strict=True)\n"
                             "c.read(sys.argv[1], encoding='cp1252')\n"
                             "out = open(sys.argv[2], 'w', newline='')\n"
                             "for s in c.sections():\n"
                             "    for k, v in c.items(s):\n"
                             "        out.write(s + '|' + k + '|' + v + '\\n')\n";
    std::string saida = pasta_.Arquivo("saida.txt");
    std::string comando = "python3 '" + script + "' '" + GetArquivoIniPAF() + "' '" + saida + "'";
    ASSERT_EQ(std::system(comando.c_str()), 0);
    std::ifstream f(saida);
    std::stringstream s;
    s << f.rdbuf();
    // configparser lower-cases key names but keeps section names, hence the mixed case here.
    EXPECT_EQ(s.str(),
              "PAF|identificacaopaf|ABCDEF0123456789\n"
              "PAF|gt|1.234,56\n"
              "Balanca|modelo|Toledo\n"
              "Balanca|bitsporsegundo|9600\n");
}
