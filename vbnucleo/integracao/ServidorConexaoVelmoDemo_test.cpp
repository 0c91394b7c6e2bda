// End to end: the ERP stand-in's demo company, the update run, then the sale's
// look-ups through the master-data server object.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "plataforma/Registro.h"
#include "simuladores/erp/BaseVelmo.h"
#include "simuladores/erp/DemoVelmo.h"
#include "test/support/AcessoTeste.h"
#include "test/support/EmpresaDemoTeste.h"
#include "test/support/PastaTemporaria.h"
#include "test/support/RelogioFalso.h"
#include "vbnucleo/arquivos/QHSenhaUsuario.h"
#include "vbnucleo/arquivos/RegVersao.h"
#include "vbnucleo/integracao/ServidorConexaoVelmo.h"
#include "vbnucleo/registros/QHDadosMestre.h"

namespace {

namespace fs = std::filesystem;

class ServidorVelmoDemo : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("VB_REGISTRY", pasta_.Arquivo("registro").c_str(), 1);
        Relogio::Define(&relogio_);
        dados_ = pasta_.Arquivo("dados");
        ASSERT_TRUE(empresa_demo_teste::Prepara(pasta_));
        CQHDadosMestre mestre;
        const uint32_t codigoCliente = 1;
        std::memcpy(mestre.GetDados().Reservado0, &codigoCliente, sizeof codigoCliente);
        mestre.SetValorPesquisaProdutoCodigo(2);
        mestre.SetValorPesquisaProdutoReferencia(3);
        mestre.SetValorPesquisaProdutoCodigoBarras(1);
        mestre.SetValorPesquisaProdutoCodigoGTIN(4);
        acesso_.Dados().DefineRegistro(0, mestre);
        REG_QH_VERSAO v{};
        v.DataCriacao = 20120101;
        v.VersaoECF = kVersaoBaseDados;
        std::memcpy(&v.VersaoMestre, kVersoesGrupo, sizeof kVersoesGrupo);
        std::ofstream(dados_ + "/QHVERSAO.DAT", std::ios::binary)
            .write(reinterpret_cast<const char*>(&v), sizeof v);
    }
    void TearDown() override {
        Relogio::Define(nullptr);
        unsetenv("VB_REGISTRY");
    }

    PastaTemporaria pasta_;
    RelogioFalso relogio_;
    CInstalaAcessoTeste acesso_;
    std::string dados_;
};

TEST_F(ServidorVelmoDemo, ImportacaoDepoisCodigoDeBarrasEPreco) {
    {
        CQHAtualizaDadosVelmo atualizacao;
        ASSERT_EQ(atualizacao.Inicializa("DEMO", 1, 1), 0);
        ASSERT_EQ(atualizacao.AtualizaDados(0x7FFF), 0);
    }
    CServidorConexaoVelmo servidor;
    CQHDadosInicializa ini;
    ini.SetEmpresa("DEMO");
    ini.SetUsuario(1);
    ini.SetNumeroSessao(1);
    ASSERT_EQ(servidor.Inicializa(ini.GetDados()), 0);

    // Product 1 of the demo: "Arroz Tipo 1 200g", 3.65 in table TP01.
    const std::string barras = velmo_erp::CompletaEAN13("789123400001");
    _REG_QH_PRODUTO_SERVICOPS produto{};
    ASSERT_EQ(servidor.ExisteProdutoServico('P', barras, &produto, 0x03FE), 0);
    ASSERT_NE(produto.PonteiroProdutoServicoChave, 0u);
    EXPECT_STREQ(produto.NomeProdutoServico, "Arroz Tipo 1 200g");
    EXPECT_EQ(std::string(produto.CodigoProdutoServico), barras);
    EXPECT_EQ(produto.QuantidadeICMS, 1u);

    _REG_QH_TABELA_PRECOPS tabela{};
    ASSERT_EQ(servidor.ExisteTabelaPreco('P', std::string("TP01"), &tabela, 0), 0);
    ASSERT_NE(tabela.PonteiroTabelaPreco, 0u);
    _REG_QH_FILIALPS filial{};
    ASSERT_EQ(servidor.ExisteFilial(std::string("1"), &filial), 0);
    _REG_QH_TABELA_PRECO_VALORPS valor{};
    ASSERT_EQ(servidor.GetPrecoUnitarioVenda(filial.PonteiroFilial, produto.PonteiroProdutoServicoChave,
                                             tabela.PonteiroTabelaPreco, &valor),
              0);
    EXPECT_EQ(valor.VlrUnitarioAplicado.int64, 36500);
    LiberaProdutoServico(&produto, false);

    // The supervisor's password checks against the hash store; no answer
    // carries it.
    _REG_QH_FILTRO_USUARIOPS filtro{};
    std::strcpy(filtro.Apelido, "supervisor");
    std::strcpy(filtro.Senha, "SUP123");
    filtro.VerificaSenha = 1;
    _REG_QH_LISTA_USUARIOPS usuarios{};
    ASSERT_EQ(servidor.BuscaUsuario(filtro, &usuarios), 0);
    ASSERT_EQ(usuarios.Quantidade, 1u);
    EXPECT_EQ(std::string(usuarios.Lista[0].Senha, 18), std::string(18, '\0'));
    LiberaListaUsuario(&usuarios);
    std::strcpy(filtro.Senha, "sup124");
    ASSERT_EQ(servidor.BuscaUsuario(filtro, &usuarios), 0);
    EXPECT_EQ(usuarios.Quantidade, 0u);

    // The import asked by the supervisor runs.
    _REG_QH_RETORNO_ERROPS erro{};
    EXPECT_EQ(servidor.AtualizaDados(&erro, 0x0001), 0);
}

}  // namespace
