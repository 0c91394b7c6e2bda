/*
 * Follows the check rule from filter to report file with a fake back end, a fake clock and a
 * temporary folder. SetUp points the registry at a file in that folder and stores the installation
 * path there, so the reports land below its "Sistema" folder. Message lines start as records of
 * the fake, ExecutaCheck brings them into regra, and the file Gravar writes is read back and
 * compared byte for byte.
 */
#include "vbnucleo/regras/QHTrataDadosCheck.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>

#include "plataforma/GravacaoAtomica.h"
#include "plataforma/Registro.h"
#include "plataforma/SistemaArquivos.h"
#include "vbnucleo/registros/QHFiltrosMestre.h"
#include "test/support/AcessoTeste.h"
#include "test/support/PastaTemporaria.h"
#include "test/support/RelogioFalso.h"

namespace {

// Seven characters and the closing zero make exactly char[8], so a literal with another number of
// groups does not compile. Only the seven are copied.
_REG_QH_FILTRO_CHECKPS Filtro(const char (&grupos)[8]) {
    _REG_QH_FILTRO_CHECKPS filtro{};
    std::memcpy(&filtro, grupos, 7);
    return filtro;
}

CQHDadosTipoMensagem Mensagem(uint8_t tipo, const std::string& texto) {
    CQHDadosTipoMensagem m;
    m.SetTipoMensagem(tipo);
    m.SetMensagem(texto);
    return m;
}

class CQHTrataDadosCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("VB_REGISTRY", pasta.Arquivo("registro").c_str(), 1);
        Registro::GravaTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo\\RE RUR", "Path",
                             pasta.Arquivo("Sistema"));
        Relogio::Define(&relogio);
        // The company code "01" is also the name of the folder in which the tests expect the
        // reports.
        ASSERT_EQ(regra.Inicializa("01", 3, 1), 0);
    }
    // The variable belongs to the whole process; it is removed while the temporary folder it
    // points into still exists.
    void TearDown() override { unsetenv("VB_REGISTRY"); }
    CQHDadosErro* Erro() { return regra.GetConexoes()->GetUltimoErro(); }

    PastaTemporaria pasta;
    RelogioFalso relogio{{2015, 3, 5, 8, 7, 9}};
    // Declared before regra, so that the fake is in place when the rule is built and is still
    // there when the rule is destroyed.
    CInstalaAcessoTeste instala;
    CDadosAcessoTeste& dados = instala.Dados();
    CQHTrataDadosCheck regra;
};

TEST_F(CQHTrataDadosCheckTest, EmptyChoiceAddsWarning728ToTheErrorAsItStands) {
    // Leaves an older error on the record: the warning must set code, field and kind but keep this
    // result and server code.
    Erro()->SetHr(-5);
    Erro()->SetCodigoServidor(1151);
    EXPECT_FALSE(regra.ValidaFitro(Filtro("\0\0\0\0\0\0\0")));
    EXPECT_EQ(Erro()->GetCodigoErro(), 728u);
    EXPECT_EQ(Erro()->GetCampoErro(), 1);
    EXPECT_EQ(Erro()->GetTipoErro(), CQHDadosErro::kAviso);
    EXPECT_EQ(Erro()->GetHr(), -5);
    EXPECT_EQ(Erro()->GetCodigoServidor(), 1151u);

    Erro()->Limpar();
    // The last group alone, then the first alone, so both ends of the seven bytes are covered.
    EXPECT_TRUE(regra.ValidaFitro(Filtro("\0\0\0\0\0\0\1")));
    EXPECT_TRUE(regra.ValidaFitro(Filtro("\1\0\0\0\0\0\0")));
    EXPECT_EQ(Erro()->GetCodigoErro(), 0u);
}

TEST_F(CQHTrataDadosCheckTest, ReportBytesAndName) {
    dados.DefineRegistro(1u, Mensagem(3, "Arquivo QHCLIENT.DAT"));
    dados.DefineRegistro(2u, Mensagem(0, "Registro 5 inv\xE1lido"));
    dados.DefineRegistro(3u, Mensagem(1, "Aviso"));
    dados.DefineRegistro(4u, Mensagem(2, "Fim"));
    dados.DefineRegistro(5u, Mensagem(9, "Outro"));
    EXPECT_EQ(regra.ExecutaCheck(Filtro("\1\1\1\1\1\1\1")), 0);
    EXPECT_EQ(regra.GetMensagens().GetQuantidade(), 5);
    // Starts with text, to show that Gravar replaces the path and does not append to it.
    std::string caminho = "antes";
    ASSERT_TRUE(regra.Gravar(&caminho));
    EXPECT_EQ(caminho,
              pasta.Arquivo("Sistema") + "/Arquivos-Eletronicos/01/VbPivo_CHECK_05032015080709.txt");
    std::string texto;
    ASSERT_TRUE(sistemaarquivos::LeArquivoInteiro(caminho, &texto));
    // The kinds 3, 0, 1 and 2 get the prefixes C, E, A and I, each with its own tabs, while 9 has
    // none and its line stands bare. The byte \xE1 has to arrive unchanged, so the text is not
    // converted to another encoding.
    EXPECT_EQ(texto,
              "C \t\t\tArquivo QHCLIENT.DAT\r\n"
              "E \t\tRegistro 5 inv\xE1lido\r\n"
              "A \tAviso\r\n"
              "I Fim\r\n"
              "Outro\r\n");

    // Same second: the same name, rewritten whole.
    dados.RemoveRegistros<CQHDadosTipoMensagem>();
    // With no records left the list must come back empty; if a check added to the old lines, the
    // second report would repeat the first five.
    EXPECT_EQ(regra.ExecutaCheck(Filtro("\1\1\1\1\1\1\1")), 0);
    std::string segundo;
    ASSERT_TRUE(regra.Gravar(&segundo));
    EXPECT_EQ(segundo, caminho);
    ASSERT_TRUE(sistemaarquivos::LeArquivoInteiro(caminho, &texto));
    EXPECT_EQ(texto, "");
    std::vector<std::string> nomes;
    sistemaarquivos::ListaPasta(pasta.Arquivo("Sistema") + "/Arquivos-Eletronicos/01", &nomes);
    // One name in the folder: the rewrite left no second report and no temporary behind.
    EXPECT_EQ(nomes.size(), 1u);
}

// A check killed while writing its report left the report's temporary file
// beside the reports for good.
TEST_F(CQHTrataDadosCheckTest, ReportRemovesTemporariesOfChecksKilledBeforeIt) {
    const std::string pastaRelatorios = pasta.Arquivo("Sistema") + "/Arquivos-Eletronicos/01";
    ASSERT_TRUE(sistemaarquivos::CriaPastas(pastaRelatorios, 0755));
    const std::string abandonado = pastaRelatorios + "/VbPivo_CHECK_04032015080709.txt.Xy12Zw";
    const std::string outroRelatorio = pastaRelatorios + "/VbPivo_CHECK_04032015080709.txt";
    const std::string alheio = pastaRelatorios + "/Outro_04032015080709.txt.Xy12Zw";
    // Five minutes back puts all three files before the check begins, so only their names can
    // spare the finished report and the one with the other prefix.
    const auto antes = std::filesystem::file_time_type::clock::now() - std::chrono::minutes(5);
    for (const std::string& f : {abandonado, outroRelatorio, alheio}) {
        ASSERT_TRUE(gravacao::Grava(f, std::string("x")));
        std::filesystem::last_write_time(f, antes);
    }
    // Sets the cutoff: the files above are dated before it and emCurso is written after it. Both
    // temporaries fit the name pattern, so time is all that separates them.
    EXPECT_EQ(regra.ExecutaCheck(Filtro("\1\1\1\1\1\1\1")), 0);
    // One begun later, still writing: its temporary is left.
    const std::string emCurso = pastaRelatorios + "/VbPivo_CHECK_05032015080800.txt.Ab34Cd";
    ASSERT_TRUE(gravacao::Grava(emCurso, std::string("x")));
    std::string caminho;
    ASSERT_TRUE(regra.Gravar(&caminho));
    EXPECT_FALSE(sistemaarquivos::ArquivoComum(abandonado));
    EXPECT_TRUE(sistemaarquivos::ArquivoComum(outroRelatorio));
    EXPECT_TRUE(sistemaarquivos::ArquivoComum(alheio));
    EXPECT_TRUE(sistemaarquivos::ArquivoComum(emCurso));
    EXPECT_TRUE(sistemaarquivos::ArquivoComum(caminho));
}

TEST_F(CQHTrataDadosCheckTest, FailuresAnswerFalseAndLeaveThePathAlone) {
    // Cast through int32_t first, so that the status stays negative where long has 64 bits.
    dados.DefineFalha("ExecutaCheck", static_cast<long>(static_cast<int32_t>(0x80040155u)), 0, 1);
    EXPECT_EQ(regra.ExecutaCheck(Filtro("\1\0\0\0\0\0\0")),
              static_cast<long>(static_cast<int32_t>(0x80040155u)));

    // A file where the company folder should be.
    ASSERT_TRUE(sistemaarquivos::CriaPastas(pasta.Arquivo("Sistema/Arquivos-Eletronicos"), 0755));
    // A plain file occupies the folder's path, so the folder cannot be created and Gravar stops
    // before it writes anything.
    ASSERT_TRUE(gravacao::Grava(pasta.Arquivo("Sistema/Arquivos-Eletronicos/01"), "x"));
    std::string caminho = "antes";
    EXPECT_FALSE(regra.Gravar(&caminho));
    EXPECT_EQ(caminho, "antes");

    // A company code that is not a plain name never reaches a path.
    CQHTrataDadosCheck outra;
    outra.Inicializa("../x", 3, 1);
    EXPECT_FALSE(outra.Gravar(&caminho));
    EXPECT_EQ(caminho, "antes");
    // Joined to the reports' path, "../x" would lead out of Arquivos-Eletronicos to Sistema/x; the
    // folder must not have been created.
    EXPECT_FALSE(sistemaarquivos::PastaExiste(pasta.Arquivo("Sistema/x")));
}

}  // namespace
