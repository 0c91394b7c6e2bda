// The live ERP queries against the ERP stand-in (libvbintegra.so over SQLite).

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "plataforma/Registro.h"
#include "simuladores/erp/BaseVelmo.h"
#include "test/support/AcessoTeste.h"
#include "test/support/PastaTemporaria.h"
#include "vbnucleo/base/FuncoesData.h"
#include "vbnucleo/integracao/QHAtualizaDadosVelmo.h"
#include "vbnucleo/registros/QHDadosCliente.h"
#include "vbnucleo/registros/QHDadosCondicaoPagto.h"

namespace {

using velmo_erp::kChaveVelmo;

// Runs the queries of CQHAtualizaDadosVelmo from end to end against a small SQLite database that
// is built anew for each test. SetUp points the registry at a temporary folder, writes the paths
// the connection needs, creates the database and initializes consulta_ for company LOJA. The tests
// then call one query each and compare the answer with the rows inserted by CriaBase, so a changed
// row there can break several tests. Many output records are first filled with 0xEE, which makes a
// field the query failed to write visible.
class ConsultasVelmo : public ::testing::Test {
protected:
    // The order matters: VB_REGISTRY has to be set before Grava writes, or the values would go to
    // another registry. The paths and the database are in place before any query opens a session.
    void SetUp() override {
        setenv("VB_REGISTRY", pasta_.Arquivo("registro").c_str(), 1);
        Grava("Path", std::string(VB_VBINTEGRA_DIR) + "/");
        Grava("BaseDados", pasta_.Arquivo("velmo.db"));
        Grava("PastaArquivos", pasta_.Arquivo("arquivos"));
        ASSERT_TRUE(Registro::GravaNumero(Colmeia::Maquina, kChaveVelmo, "TempoEsperaBase", 0));
        CriaBase();
        ASSERT_EQ(consulta_.Inicializa("LOJA", 0, 1), 0);
    }
    // The variable belongs to the whole process, so it is removed to keep later tests away from
    // this test's temporary folder.
    void TearDown() override { unsetenv("VB_REGISTRY"); }

    // A failed ASSERT leaves only this helper, so SetUp goes on to its next line, but GoogleTest
    // then skips the test body because of the fatal failure.
    static void Grava(const char* nome, const std::string& valor) {
        ASSERT_TRUE(Registro::GravaTexto(Colmeia::Maquina, kChaveVelmo, nome, valor));
    }

    // Company LOJA with two branches (one with a logo), a user whose password
    // is 17 characters long, a deleted user, balances of two branches.
    void CriaBase() {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(pasta_.Arquivo("velmo.db").c_str(), &db), SQLITE_OK);
        // Schema and rows go into one transaction, which spares SQLite a commit for each
        // statement.
        Executa(db, "BEGIN");
        ASSERT_TRUE(velmo_erp::CriaEsquema(db));
        // The expected values of the tests come from here: user 1 for the logins, customer 5 for
        // the supplier, four logo bytes for branch 1 and none for branch 2, and balances of 10000
        // and 30000.
        Executa(db,
                "INSERT INTO empresas VALUES (1, 'LOJA', 'Loja de Teste Ltda');"
                "INSERT INTO empresas VALUES (2, 'OUTRA', 'Outra Ltda');"
                "INSERT INTO filiais (id, empresa_id, codigo, razao_social, cnpj, logo) "
                "VALUES (1, 1, '001', 'Matriz', '11222333000181', x'89504E47');"
                "INSERT INTO filiais (id, empresa_id, codigo, razao_social, cnpj) "
                "VALUES (2, 1, '002', 'Filial', '11222333000262');"
                "INSERT INTO usuarios (id, empresa_id, apelido, nome, senha, supervisor) "
                "VALUES (1, 1, 'ANA', 'Ana', 'abcdefghijklmnopq', 1);"
                "INSERT INTO usuarios (id, empresa_id, apelido, nome, senha, excluido) "
                "VALUES (2, 1, 'BETO', 'Beto', 'outra', 1);"
                "INSERT INTO usuario_filiais VALUES (1, 1);"
                "INSERT INTO clientes (id, codigo, nome, cnpj_cpf, tipo_pessoa) "
                "VALUES (5, 'F5', 'Fornecedor Ltda', '11444777000161', 2);"
                "INSERT INTO produtos (id, tipo, codigo, nome, valor_unitario) "
                "VALUES (1, 'P', 'P1', 'Arroz', 50000);"
                "INSERT INTO saldos_estoque (filial_id, produto_id, data, quantidade) VALUES "
                "(1, 1, '2024-01-10', 10000), (2, 1, '2024-01-05', 30000);");
        Executa(db, "COMMIT");
        sqlite3_close(db);
    }
    // Takes several statements in one text; sqlite3_exec stops at the first that fails, and its
    // message is added to the test failure.
    static void Executa(sqlite3* db, const char* sql) {
        char* erro = nullptr;
        ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &erro), SQLITE_OK) << (erro ? erro : "");
    }

    // Declared before consulta_ and therefore destroyed after it, so the folder outlives the
    // object that uses its files.
    PastaTemporaria pasta_;
    CQHAtualizaDadosVelmo consulta_;
};

TEST_F(ConsultasVelmo, CompanyListWorksWithoutAnyCompanyChosen) {
    CQHAtualizaDadosVelmo semEmpresa;
    ASSERT_EQ(semEmpresa.InicializaSemEmpresa(), 0);
    // The count starts at 5, so the 2 expected below has to come from the call.
    _REG_QH_LISTA_BASE_DADOSPS lista{5, nullptr};
    ASSERT_EQ(semEmpresa.BuscaListaBaseDados(&lista), 0);
    ASSERT_EQ(lista.Quantidade, 2u);
    EXPECT_STREQ(lista.Lista[0].Empresa, "LOJA");
    EXPECT_STREQ(lista.Lista[1].Empresa, "OUTRA");
    LiberaLista(&lista);
}

TEST_F(ConsultasVelmo, LoginAnswersTheUserWithoutPassword) {
    REG_QH_USUARIO usuario;
    std::memset(&usuario, 0xEE, sizeof usuario);
    ASSERT_EQ(consulta_.FazLogin("ANA", "abcdefghijklmnopq", &usuario), 0);
    EXPECT_EQ(usuario.PonteiroVelmoUsuario, 1u);
    EXPECT_STREQ(usuario.Apelido, "ANA");
    EXPECT_STREQ(usuario.Nome, "Ana");
    EXPECT_EQ(usuario.UsuarioSupervisor, 1);
    EXPECT_EQ(usuario.Excluido, 0);
    // Checks each byte of the field, not just the first, since a text comparison would stop at the
    // first zero.
    for (char c : usuario.Senha) EXPECT_EQ(c, 0);
}

TEST_F(ConsultasVelmo, LoginAndPasswordAreCutAt17Characters) {
    REG_QH_USUARIO usuario;
    // The 18th character on is never sent, so the stored 17 still match.
    EXPECT_EQ(consulta_.FazLogin("ANA", "abcdefghijklmnopqXYZ", &usuario), 0);
    EXPECT_EQ(usuario.PonteiroVelmoUsuario, 1u);
}

TEST_F(ConsultasVelmo, RefusedLoginsFailWithTheErpError) {
    // Three different reasons for a refusal: a wrong password, the right password of a deleted
    // user, and a name that does not exist.
    struct {
        const char* login;
        const char* senha;
    } casos[] = {{"ANA", "errada"}, {"BETO", "outra"}, {"NINGUEM", "x"}};
    for (const auto& c : casos) {
        REG_QH_USUARIO usuario;
        std::memset(&usuario, 0xEE, sizeof usuario);
        EXPECT_LT(consulta_.FazLogin(c.login, c.senha, &usuario), 0) << c.login;
        EXPECT_EQ(usuario.PonteiroVelmoUsuario, 0u) << c.login;  // cleared first
    }
}

TEST_F(ConsultasVelmo, QueriesOfAnUnknownCompanyFail) {
    CQHAtualizaDadosVelmo outra;
    // Initializing with an unknown company still succeeds, because the company is not checked
    // there; the error comes with the first query.
    ASSERT_EQ(outra.Inicializa("NADA", 0, 1), 0);
    REG_QH_USUARIO usuario;
    EXPECT_LT(outra.FazLogin("ANA", "abcdefghijklmnopq", &usuario), 0);
    T_Lista<CQHVQDadosSaldoEstoque> saldos;
    // With no connection passed, the query has to open its own session for the unknown company.
    EXPECT_LT(outra.GetListaSaldoEstoque(0, 0, &saldos, nullptr), 0);
}

TEST_F(ConsultasVelmo, CompanyNameAndSessionData) {
    _REG_QH_INICIALIZACAO_INPS entrada{};
    std::strcpy(entrada.Empresa, "LOJA");
    std::strcpy(entrada.CodigoModulo, "CX");
    entrada.PonteiroUsuario = 1;
    entrada.NumeroSessao = 1;
    _REG_QH_INICIALIZACAO_OUTPS saida;
    std::memset(&saida, 0xEE, sizeof saida);
    ASSERT_EQ(consulta_.RazaoSocial(entrada, &saida), 0);
    EXPECT_STREQ(saida.RazaoSocial, "Loja de Teste Ltda");
    EXPECT_STREQ(saida.NomeUsuario, "ANA");
    EXPECT_EQ(saida.Supervisor, 1);
    // Bytes from 232 on hold nothing the query fills, so they must be 0 from the initial clearing
    // and not the 0xEE set above.
    for (std::size_t i = 232; i < sizeof saida; ++i)
        EXPECT_EQ(reinterpret_cast<const uint8_t*>(&saida)[i], 0) << i;
}

TEST_F(ConsultasVelmo, StockBalancesWithOwnOrCallersSession) {
    T_Lista<CQHVQDadosSaldoEstoque> saldos;
    ASSERT_EQ(consulta_.GetListaSaldoEstoque(0, 0, &saldos, nullptr), 0);
    EXPECT_EQ(saldos.GetQuantidade(), 2);  // every balance of every branch
    CConexaoVelmo conexao;
    CQHDadosErro erro;
    ASSERT_TRUE(conexao.Inicializa(&erro, consulta_.GetDadosInicializa()));
    // The session number is noted before the queries, so that a query that closed or replaced the
    // caller's session would be noticed.
    const uint32_t sessao = conexao.GetSessao(0);
    // The list still holds two balances from the first call; a count of 1 shows that the query
    // empties it before filling it.
    ASSERT_EQ(consulta_.GetListaSaldoEstoque(2, 0, &saldos, &conexao), 0);
    ASSERT_EQ(saldos.GetQuantidade(), 1);
    EXPECT_EQ(saldos.GetRef(0).GetDados().Quantidade, 30000);
    // The caller's session is still open and the same.
    EXPECT_EQ(conexao.GetSessao(0), sessao);
    // A second query over the same connection shows that it is still usable, not merely that its
    // number is unchanged.
    ASSERT_EQ(consulta_.GetListaSaldoEstoque(1, 0, &saldos, &conexao), 0);
    EXPECT_EQ(saldos.GetQuantidade(), 1);
}

TEST_F(ConsultasVelmo, BranchLogoAsBytesOrEmpty) {
    _REG_QH_LISTA_BYTESPS bytes;
    ASSERT_EQ(consulta_.GetLogoFilial(1, &bytes), 0);
    ASSERT_EQ(bytes.Quantidade, 4u);
    // These are the four bytes inserted for branch 1, compared by length because a logo is binary
    // data and not a text.
    EXPECT_EQ(std::memcmp(bytes.Lista, "\x89PNG", 4), 0);
    LiberaLista(&bytes);
    // The record can be reused because its array was released just before; the query clears it
    // without freeing anything.
    ASSERT_EQ(consulta_.GetLogoFilial(2, &bytes), 0);
    EXPECT_EQ(bytes.Quantidade, 0u);
    EXPECT_EQ(bytes.Lista, nullptr);
    // An unknown branch is an error, whereas a known branch without a logo is an empty success.
    EXPECT_LT(consulta_.GetLogoFilial(99, &bytes), 0);
}

TEST_F(ConsultasVelmo, NoInvoicesForTheFilter) {
    uint8_t filtro[64] = {};
    filtro[kOffsetParcialFiltroNotaFiscal] = 1;
    // Starts with a count of 3, so the 0 expected below proves that the list was reset.
    _REG_QH_LISTA_NOTA_FISCALPS lista{3, nullptr};
    EXPECT_EQ(consulta_.BuscaListaNotaFiscal(filtro, &lista), 0);
    EXPECT_EQ(lista.Quantidade, 0u);
    EXPECT_TRUE(lista.Lista == nullptr);
}

TEST_F(ConsultasVelmo, FiscalFileDataOfABranch) {
    _REG_QH_DADOS_ATO_COTEPEPS dados;
    // With 0xEE in the pointers, a list the query left alone would show up as not null.
    std::memset(&dados, 0xEE, sizeof dados);
    ASSERT_EQ(consulta_.GetDadosAtoCotepe(1, &dados), 0);
    EXPECT_EQ(dados.QuantidadeContabilista, 0);
    EXPECT_EQ(dados.ListaContabilista, nullptr);
    EXPECT_EQ(dados.ListaContribuinteSubstituto, nullptr);
    EXPECT_LT(consulta_.GetDadosAtoCotepe(99, &dados), 0);
}

TEST_F(ConsultasVelmo, SupplierAsACustomerRecord) {
    REG_QH_CLIENTE fornecedor;
    ASSERT_EQ(consulta_.GetFornecedor(5, &fornecedor), 0);
    EXPECT_EQ(fornecedor.PonteiroVelmoCliente, 5u);
    EXPECT_STREQ(fornecedor.Nome, "Fornecedor Ltda");
    EXPECT_STREQ(fornecedor.Codigo, "F5");
    // The record still holds supplier 5 from the call above, so the 0 checked next proves that a
    // failed search clears it.
    EXPECT_LT(consulta_.GetFornecedor(6, &fornecedor), 0);
    EXPECT_EQ(fornecedor.PonteiroVelmoCliente, 0u);
}

TEST_F(ConsultasVelmo, ClassificationWithSqlWordsIsAnOrdinaryQuestion) {
    _REG_QH_FILTRO_NATUREZA_OPERACAOPS filtro{};
    // The text has 25 characters, and the first 22 end just after the table name, so the SQL words
    // survive the cut and do reach the query.
    std::strcpy(filtro.CodigoCFOP, "x'; DROP TABLE filiais;--");  // cut at 22
    filtro.Data = 20270101;
    _REG_QH_NATUREZA_OPERACAOPS natureza;
    // The stand-in keeps no natures: "not found", nothing else.
    EXPECT_LT(consulta_.GetNaturezaOperacao(filtro, &natureza), 0);
    EXPECT_EQ(natureza.PonteiroVelmoNatureza, 0);
    _REG_QH_DADOS_ATO_COTEPEPS dados;
    EXPECT_EQ(consulta_.GetDadosAtoCotepe(1, &dados), 0);  // the branches are still there
}

TEST_F(ConsultasVelmo, FinancialPositionAndCreditLimitOfALocalCustomer) {
    CInstalaAcessoTeste instala;
    CQHDadosCliente cliente;
    // Local customer 2 stands for ERP customer 5. The different numbers make sure that the
    // filter's local number has to be translated before the ERP is asked.
    cliente.SetPonteiroVelmoCliente(5);
    instala.Dados().DefineRegistro(2u, cliente);
    instala.Dados().DefineRegistro(3u, CQHDadosCondicaoPagto());
    CQHAtualizaDadosVelmo objeto;
    ASSERT_EQ(objeto.Inicializa("LOJA", 0, 1), 0);

    _REG_QH_FILTRO_POSICAO_FINANCEIRAPS filtro{};
    filtro.PonteiroCliente = 2;
    _REG_QH_POSICAO_FINANCEIRAPS posicao;
    std::memset(&posicao, 0xEE, sizeof posicao);
    ASSERT_EQ(objeto.GetPosicaoFinanceira(filtro, &posicao), 0);
    EXPECT_EQ(posicao.QuantidadeTitulo, 0u);
    EXPECT_EQ(posicao.ListaTitulo, nullptr);
    filtro.PonteiroCliente = 9;  // no such local customer
    // The error of the local lookup comes back unchanged, not turned into a general failure.
    EXPECT_EQ(objeto.GetPosicaoFinanceira(filtro, &posicao), CDadosAcessoTeste::kNaoEncontrado);

    _REG_QH_FILTRO_LIMITE_CREDITOPS limiteFiltro{};
    limiteFiltro.PonteiroCliente = 2;
    limiteFiltro.PonteiroCondicaoPagto = 3;
    _REG_QH_LIMITE_CREDITOPS limite;
    std::memset(&limite, 0xEE, sizeof limite);
    ASSERT_EQ(objeto.GetLimiteCredito(limiteFiltro, &limite), 0);
    EXPECT_EQ(limite.VendaBloqueada, 0);
    EXPECT_EQ(limite.Reservado5[0], 0);
}

}  // namespace
