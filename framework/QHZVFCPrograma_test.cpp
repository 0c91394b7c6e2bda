#include "framework/QHZVFCPrograma.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "framework/QHZVFCParametros.h"
#include "plataforma/Registro.h"
#include "plataforma/SistemaArquivos.h"
#include "test/support/ApresentadorFalso.h"
#include "test/support/PastaTemporaria.h"
#include "vbnucleo/canal/CanalCliente.h"

namespace {

CQHZVFCParametros Le(std::vector<std::string> argumentos) {
    argumentos.insert(argumentos.begin(), "programa");
    std::vector<const char*> argv;
    for (const std::string& a : argumentos) argv.push_back(a.c_str());
    CQHZVFCParametros parametros;
    parametros.ParseCommandLine(static_cast<int>(argv.size()), argv.data());
    return parametros;
}

class LinhaComando : public ::testing::Test {
protected:
    void SetUp() override { CSessaoCanal::Limpa(); }
    void TearDown() override {
        unsetenv(kVariavelTokenLancador);
        CSessaoCanal::Limpa();
    }
    std::string Token(const std::string& texto, mode_t modo = 0600) {
        const std::string arquivo = pasta.Arquivo("sessao");
        std::ofstream(arquivo) << texto << "\n";
        chmod(arquivo.c_str(), modo);
        setenv(kVariavelTokenLancador, arquivo.c_str(), 1);
        return arquivo;
    }
    PastaTemporaria pasta;
    CQHZVVelmoAppInfo info;
};

TEST_F(LinhaComando, IdentityWithLauncherTokenSkipsTheDialog) {
    const std::string arquivo = Token("abc123");
    LeParametrosLinhaComando(Le({"-EEMPRESA1", "-U5", "-L42"}), info);
    EXPECT_TRUE(info.m_linhaComando);
    EXPECT_EQ(info.m_empresa, "EMPRESA1");
    EXPECT_EQ(info.m_usuario, 5u);
    EXPECT_EQ(info.m_sessao, 42);
    EXPECT_EQ(CSessaoCanal::Token(), "abc123");
    // One use only.
    EXPECT_FALSE(sistemaarquivos::ArquivoComum(arquivo));
    EXPECT_EQ(std::getenv(kVariavelTokenLancador), nullptr);
}

TEST_F(LinhaComando, IdentityWithoutTokenLogsNobodyIn) {
    LeParametrosLinhaComando(Le({"-EEMPRESA1", "-U1", "-L42"}), info);
    EXPECT_FALSE(info.m_linhaComando);
    EXPECT_FALSE(info.EmpresaAberta());
    EXPECT_EQ(CSessaoCanal::Token(), "");
}

TEST_F(LinhaComando, TokenReadableByOthersIsRefusedAndRemoved) {
    const std::string arquivo = Token("abc123", 0644);
    LeParametrosLinhaComando(Le({"-EEMPRESA1", "-U5"}), info);
    EXPECT_FALSE(info.m_linhaComando);
    EXPECT_EQ(CSessaoCanal::Token(), "");
    EXPECT_FALSE(sistemaarquivos::ArquivoComum(arquivo));
}

TEST_F(LinhaComando, IncompleteOrBadIdentityStoresNothing) {
    const std::vector<std::vector<std::string>> casos = {
        {"-EEMPRESA1", "-U0", "-L42"},  // user 0
        {"-U5"},                        // no company
        {"-EEMPRESA1"},                 // no user
        {"-EEMPRESA1", "-Uabc"},        // letters read as 0
        {"-eEMPRESA1", "-U5"},          // lower-case e is another key
        {"-E../outra", "-U5"},          // not a company code
    };
    for (const auto& caso : casos) {
        Token("abc123");
        CQHZVVelmoAppInfo vazio;
        LeParametrosLinhaComando(Le(caso), vazio);
        EXPECT_FALSE(vazio.m_linhaComando) << caso.front();
        EXPECT_FALSE(vazio.EmpresaAberta()) << caso.front();
        unsetenv(kVariavelTokenLancador);
    }
}

TEST(CQHZVVelmoPrograma, TrataErroShowsTheFatalReportAndExits3) {
    ApresentadorFalso apresentador;
    CQHZVVelmoPrograma programa;
    CQHZVFCPrograma::Define(&programa);
    CQHZVVelmoException erro;
    erro.resultado = static_cast<int32_t>(0x80040001u);
    erro.numero = 123456;
    erro.servidor = 7;
    erro.fonte = "Fonte";
    erro.linha = 10;
    try {
        LancaErro(erro);
        FAIL() << "no exit";
    } catch (const SaidaDoProcesso& saida) {
        EXPECT_EQ(saida.codigo, 3);
    }
    ASSERT_EQ(apresentador.fatais.size(), 1u);
    EXPECT_NE(apresentador.fatais[0].texto.find("123456"), std::string::npos);
    CQHZVFCPrograma::Define(nullptr);
}

TEST(CQHZVFCPrograma, BaseTrataErroLetsTheRecordBeThrown) {
    CQHZVFCPrograma programa;
    CQHZVFCPrograma::Define(&programa);
    CQHZVFCException erro;
    erro.numero = 1;
    EXPECT_THROW(LancaErro(erro), CQHZVFCException);
    CQHZVFCPrograma::Define(nullptr);
}

class Identificacao : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("VB_REGISTRY", pasta.Arquivo("registro").c_str(), 1);
        Registro::GravaTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo", "Mensagens",
                             std::string(VB_SOURCE_DIR) + "/dados");
    }
    void TearDown() override {
        DefineGeradorIdentificacao(nullptr);
        unsetenv("VB_REGISTRY");
    }
    PastaTemporaria pasta;
    ApresentadorFalso apresentador;
};

TEST_F(Identificacao, NoGeneratorNoMessage) {
    GeraArquivoIdentificacao();
    EXPECT_TRUE(apresentador.caixas.empty());
}

TEST_F(Identificacao, GeneratedFileShows480WithItsName) {
    DefineGeradorIdentificacao([](std::string& nome) {
        nome = "/inst/RE RUR.TXT";
        return true;
    });
    GeraArquivoIdentificacao();
    ASSERT_EQ(apresentador.caixas.size(), 1u);
    EXPECT_EQ(apresentador.caixas[0].numero, 480);
    EXPECT_NE(apresentador.caixas[0].texto.find("/inst/RE RUR.TXT"), std::string::npos);
}

TEST_F(Identificacao, FailureShows469) {
    DefineGeradorIdentificacao([](std::string&) { return false; });
    GeraArquivoIdentificacao();
    ASSERT_EQ(apresentador.caixas.size(), 1u);
    EXPECT_EQ(apresentador.caixas[0].numero, 469);
}

}  // namespace
