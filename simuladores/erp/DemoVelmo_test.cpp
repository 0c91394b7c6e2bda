#include "simuladores/erp/DemoVelmo.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "plataforma/Registro.h"
#include "plataforma/SistemaArquivos.h"
#include "simuladores/erp/BaseVelmo.h"
#include "test/support/PastaTemporaria.h"
#include "vbnucleo/integracao/ConexaoVelmo.h"

namespace {

using velmo_erp::ResultadoDemo;

const velmo_erp::SenhasDemo kSenhas{"sup123", "cx456", "vd789"};

bool CpfValido(const std::string& n) {
    return n.size() == 11 && velmo_erp::CompletaCPF(n.substr(0, 9)) == n;
}
bool CnpjValido(const std::string& n) {
    return n.size() == 14 && velmo_erp::CompletaCNPJ(n.substr(0, 12)) == n;
}

int64_t Conta(sqlite3* db, const char* sql) {
    velmo_erp::Comando c(db, sql);
    return c.Passo() == SQLITE_ROW ? c.Inteiro(0) : -1;
}

TEST(DemoVelmo, CheckDigitsOfKnownNumbers) {
    EXPECT_EQ(velmo_erp::CompletaCPF("529982247"), "52998224725");
    EXPECT_EQ(velmo_erp::CompletaCNPJ("112223330001"), "11222333000181");
    EXPECT_EQ(velmo_erp::CompletaEAN13("789100031550"), "7891000315507");
}

TEST(DemoVelmo, BuildsTheShopWithValidDocumentsAndCodes) {
    PastaTemporaria pasta;
    const std::string base = pasta.Arquivo("erp/velmo.db");
    ASSERT_EQ(velmo_erp::CriaBaseDemo(base, kSenhas, false), ResultadoDemo::Criada);
    struct stat info {};
    ASSERT_EQ(stat(base.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(base.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(Conta(db, "SELECT COUNT(*) FROM produtos WHERE tipo = 'P'"), 200);
    EXPECT_GE(Conta(db, "SELECT COUNT(*) FROM produtos WHERE tipo = 'S'"), 3);
    EXPECT_EQ(Conta(db, "SELECT COUNT(*) FROM clientes"), 10);
    EXPECT_EQ(Conta(db, "SELECT COUNT(*) FROM vendedores"), 2);
    EXPECT_EQ(Conta(db, "SELECT COUNT(*) FROM usuarios"), 3);
    EXPECT_EQ(Conta(db, "SELECT COUNT(DISTINCT situacao) FROM produto_icms"), 4);
    EXPECT_EQ(Conta(db, "SELECT COUNT(*) FROM produtos WHERE eh_kit = 1"), 1);
    EXPECT_EQ(Conta(db, "SELECT COUNT(*) FROM produto_grades"), 6);
    EXPECT_EQ(Conta(db, "SELECT COUNT(*) FROM formas_pagamento WHERE totalizador_tef <> ''"), 2);
    EXPECT_EQ(Conta(db, "SELECT COUNT(*) FROM condicao_parcelas WHERE condicao_id = 2"), 2);
    EXPECT_EQ(Conta(db,
                    "SELECT COUNT(*) FROM emissores_ecf WHERE numero_serie = "
                    "'ZV2026ECF00000000001'"),
              1);
    EXPECT_EQ(Conta(db,
                    "SELECT COUNT(*) FROM produtos p WHERE tipo = 'P' AND NOT EXISTS "
                    "(SELECT 1 FROM saldos_estoque s WHERE s.produto_id = p.id)"),
              1)
        << "every product but the kit has stock";
    {
        velmo_erp::Comando c(db,
                             "SELECT cnpj_cpf, tipo_pessoa FROM clientes UNION ALL "
                             "SELECT cnpj, 'J' FROM filiais");
        while (c.Passo() == SQLITE_ROW) {
            const std::string numero = c.Texto(0);
            EXPECT_TRUE(c.Texto(1) == "F" ? CpfValido(numero) : CnpjValido(numero)) << numero;
        }
        velmo_erp::Comando e(db,
                             "SELECT codigo_barras FROM produtos WHERE tipo = 'P' UNION ALL "
                             "SELECT codigo_barras FROM produto_grades");
        while (e.Passo() == SQLITE_ROW) {
            const std::string ean = e.Texto(0);
            ASSERT_EQ(ean.size(), 13u);
            EXPECT_EQ(velmo_erp::CompletaEAN13(ean.substr(0, 12)), ean);
        }
    }
    sqlite3_close(db);
}

TEST(DemoVelmo, SameInputSameFileAndNoOverwriteUnlessAsked) {
    PastaTemporaria pasta;
    const std::string a = pasta.Arquivo("a.db");
    const std::string b = pasta.Arquivo("b.db");
    ASSERT_EQ(velmo_erp::CriaBaseDemo(a, kSenhas, false), ResultadoDemo::Criada);
    ASSERT_EQ(velmo_erp::CriaBaseDemo(b, kSenhas, false), ResultadoDemo::Criada);
    std::string bytesA, bytesB;
    ASSERT_TRUE(sistemaarquivos::LeArquivoInteiro(a, &bytesA));
    ASSERT_TRUE(sistemaarquivos::LeArquivoInteiro(b, &bytesB));
    EXPECT_TRUE(bytesA == bytesB);

    EXPECT_EQ(velmo_erp::CriaBaseDemo(a, {"x", "y", "z"}, false), ResultadoDemo::JaExiste);
    std::string depois;
    ASSERT_TRUE(sistemaarquivos::LeArquivoInteiro(a, &depois));
    EXPECT_TRUE(depois == bytesA);
    EXPECT_EQ(velmo_erp::CriaBaseDemo(a, {"x", "y", "z"}, true), ResultadoDemo::Criada);
    EXPECT_EQ(velmo_erp::CriaBaseDemo(a, {"", "y", "z"}, true), ResultadoDemo::SenhaInvalida);
    EXPECT_EQ(velmo_erp::CriaBaseDemo(a, {std::string(18, 'a'), "y", "z"}, true),
              ResultadoDemo::SenhaInvalida);
}

TEST(DemoVelmo, ToolTakesPasswordsFromStandardInputAndTheLibraryLogsIn) {
    PastaTemporaria pasta;
    setenv("VB_REGISTRY", pasta.Arquivo("registro").c_str(), 1);
    const std::string base = pasta.Arquivo("erp/velmo.db");
    ASSERT_TRUE(Registro::GravaTexto(Colmeia::Maquina, velmo_erp::kChaveVelmo, "BaseDados", base));
    const std::string comando = "printf 'um1\\ndois2\\ntres3\\n' | '" + std::string(VB_VBERP_DEMO) +
                                "' --senhas-entrada --biblioteca '" + VB_VBINTEGRA_DIR + "' > '" +
                                pasta.Arquivo("saida") + "'";
    ASSERT_EQ(std::system(comando.c_str()), 0);
    std::string saida;
    ASSERT_TRUE(sistemaarquivos::LeArquivoInteiro(pasta.Arquivo("saida"), &saida));
    EXPECT_EQ(saida.find("um1"), std::string::npos) << "given passwords are not printed";
    // A second run keeps the base and says so.
    const int segunda = std::system(comando.c_str());
    EXPECT_TRUE(WIFEXITED(segunda) && WEXITSTATUS(segunda) == 2);

    CConexaoVelmo conexao;
    CQHDadosErro erro;
    CQHDadosInicializa ini;
    ini.SetEmpresa("DEMO");
    ASSERT_TRUE(conexao.Inicializa(&erro, ini));
    CQHVQDadosUsuario usuario;
    usuario.SetApelido("CAIXA");
    usuario.SetSenha("dois2");
    EXPECT_TRUE(conexao.FazLogin(&erro, &usuario)) << erro.GetMensagemErro();
    T_Lista<CQHVQDadosEmissorECF> emissores;
    ASSERT_TRUE(conexao.GetListaEmissorECF(&erro, &emissores));
    ASSERT_EQ(emissores.GetQuantidade(), 1);
    EXPECT_EQ(emissores.GetRef(0).GetQuantidadeAliquota(), 4);
    conexao.Finaliza(&erro);
    unsetenv("VB_REGISTRY");
}

}  // namespace
