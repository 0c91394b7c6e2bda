// The fiscal menu's "Vendas do Período" makes, through its dialog's logic,
// the same EFD file the command line makes for the same request, over the
// demo company on loopback.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "plataforma/Registro.h"
#include "test/support/ApresentadorFalso.h"
#include "vbarquivofiscal/logica/ArquivoFiscal.h"
#include "vbnucleo/acesso/QHBaseParaRotinas.h"
#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/base/QHGeradorMD5.h"
#include "vbservidor/logica/ServidorDemoTeste.h"
#include "vbtelas/menufiscal/LogicaVendasPeriodo.h"

namespace {

std::string LeTudo(const std::string& caminho) {
    std::ifstream f(caminho, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

class DialogoIgualComando : public ServidorDemoTeste {
protected:
    void SetUp() override {
        ServidorDemoTeste::SetUp();
        if (HasFatalFailure()) return;
        const std::string chave = pasta_.Arquivo("chave.pem");
        ASSERT_EQ(std::system(("openssl genrsa -out '" + chave + "' 1024 2>/dev/null").c_str()), 0);
        ::chmod(chave.c_str(), 0600);
        ASSERT_TRUE(Registro::GravaTexto(Colmeia::Maquina, kChaveRegistroAssinatura,
                                         kValorArquivoChaveEAD, chave));
    }
};

TEST_F(DialogoIgualComando, SalesOfPeriodFileEqualsTheCommandLinesFile) {
    CArquivoFiscal::Pedido p;
    std::string erro;
    ASSERT_TRUE(CArquivoFiscal::LeArgumentos(
        {"efd", "--empresa", "DEMO", "--usuario", "SUPERVISOR", "--filial", "1", "--de",
         "05/01/2026", "--ate", "05/01/2026", "--perfil", "A", "--finalidade", "0"},
        &p, &erro))
        << erro;
    std::FILE* saida = std::tmpfile();
    std::FILE* erros = std::tmpfile();
    CQHBufferDados conexao;
    ASSERT_EQ(CArquivoFiscal::Executa(p, "SUP123", &conexao, saida, erros),
              CArquivoFiscal::kGerado);
    std::rewind(saida);
    char linha[1024] = {};
    ASSERT_NE(std::fgets(linha, sizeof linha, saida), nullptr);
    std::fclose(saida);
    std::fclose(erros);
    std::string doComando = linha;
    doComando.pop_back();
    const std::string esperado = LeTudo(doComando);
    ASSERT_FALSE(esperado.empty());
    std::filesystem::remove(doComando);

    // The dialog's logic on the same logged-in connection, as the menu's own.
    ApresentadorFalso apresentador;
    CQHBaseParaRotinas dono;
    dono.SetConexoes(&conexao);
    ASSERT_GE(dono.Inicializa("DEMO", 1, 0), 0);
    LogicaVendasPeriodo::Escolha e;
    e.filial = 1;
    e.dataInicial = e.dataFinal = 20260105;
    e.perfil = 0;
    e.finalidade = 0;
    ASSERT_TRUE(LogicaVendasPeriodo::ValidaDados(e).Aceito());
    std::string nome;
    ASSERT_TRUE(LogicaVendasPeriodo::Gera(dono, e, nome));
    EXPECT_EQ(LeTudo(nome), esperado);
    EXPECT_TRUE(apresentador.caixas.empty());
}

}  // namespace
