/*
 * Builds demo bases in temporary folders and checks them at three levels: the tables by SQL, the
 * command-line tool, and the integration library, called both by its C entry points and through
 * CConexaoVelmo. The library tests write the base's path to a registry of their own, so
 * VB_REGISTRY has to be set before the first registry write. Lists from the C entry points come in
 * blocks that the caller releases with VQQH_Libera, the nested ones separately from the array.
 */
#include "simuladores/erp/DemoVelmo.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "plataforma/BibliotecaDinamica.h"
#include "plataforma/Registro.h"
#include "plataforma/SistemaArquivos.h"
#include "simuladores/erp/BaseVelmo.h"
#include "test/support/PastaTemporaria.h"
#include "vbnucleo/integracao/ConexaoVelmo.h"

namespace {

using velmo_erp::ResultadoDemo;

const velmo_erp::SenhasDemo kSenhas{"sup123", "cx456", "vd789"};

// Recomputes the two check digits from the first nine and compares the whole number, so a wrong
// length or a wrong digit both fail.
bool CpfValido(const std::string& n) {
    return n.size() == 11 && velmo_erp::CompletaCPF(n.substr(0, 9)) == n;
}
bool CnpjValido(const std::string& n) {
    return n.size() == 14 && velmo_erp::CompletaCNPJ(n.substr(0, 12)) == n;
}

// Gives -1 when there is no row, which no COUNT can return, so a broken query does not pass for an
// empty table.
int64_t Conta(sqlite3* db, const char* sql) {
    velmo_erp::Comando c(db, sql);
    return c.Passo() == SQLITE_ROW ? c.Inteiro(0) : -1;
}

TEST(DemoVelmo, CheckDigitsOfKnownNumbers) {
    // Worked by the usual modulo 11 rule: weights 10 down to 2 over 529982247 sum to 295,
    // remainder 9, so the first digit is 11 - 9 = 2. With it, weights 11 down to 2 sum to 347,
    // remainder 6, so the second is 5.
    EXPECT_EQ(velmo_erp::CompletaCPF("529982247"), "52998224725");
    EXPECT_EQ(velmo_erp::CompletaCNPJ("112223330001"), "11222333000181");
    // Weights 1 and 3 in turn sum to 73, and 7 more reach the next multiple of ten.
    EXPECT_EQ(velmo_erp::CompletaEAN13("789100031550"), "7891000315507");
}

TEST(DemoVelmo, BuildsTheShopWithValidDocumentsAndCodes) {
    PastaTemporaria pasta;
    const std::string base = pasta.Arquivo("erp/velmo.db");
    ASSERT_EQ(velmo_erp::CriaBaseDemo(base, kSenhas, false), ResultadoDemo::Criada);
    struct stat info {};
    ASSERT_EQ(stat(base.c_str(), &info), 0);
    // The base holds the users' passwords, so only its owner may read or write it.
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(base.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(Conta(db, "SELECT COUNT(*) FROM produtos WHERE tipo = 'P'"), 200);
    EXPECT_GE(Conta(db, "SELECT COUNT(*) FROM produtos WHERE tipo = 'S'"), 3);
    EXPECT_EQ(Conta(db, "SELECT COUNT(*) FROM clientes"), 10);
    EXPECT_EQ(Conta(db, "SELECT COUNT(*) FROM vendedores"), 2);
    EXPECT_EQ(Conta(db, "SELECT COUNT(*) FROM usuarios"), 3);
    EXPECT_EQ(Conta(db, "SELECT COUNT(DISTINCT situacao) FROM produto_icms"), 4);
    // The printer's three ICMS rates are all in use.
    EXPECT_EQ(Conta(db, "SELECT COUNT(DISTINCT aliquota) FROM produto_icms WHERE situacao = 'T'"),
              3);
    EXPECT_EQ(Conta(db, "SELECT COUNT(*) FROM produtos WHERE eh_kit = 1"), 1);
    // The combinations of the one product with grades.
    EXPECT_EQ(Conta(db, "SELECT COUNT(*) FROM produto_grades"), 6);
    // The two card forms; cash and cheque leave this column empty.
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
        // The branch joins the clients with a literal 'J', so its number is checked as a CNPJ in
        // the same loop. The block also ends both statements' scope before sqlite3_close, which
        // refuses a connection that still has open statements.
        velmo_erp::Comando c(db,
                             "SELECT cnpj_cpf, tipo_pessoa FROM clientes UNION ALL "
                             "SELECT cnpj, 'J' FROM filiais");
        while (c.Passo() == SQLITE_ROW) {
            const std::string numero = c.Texto(0);
            EXPECT_TRUE(c.Texto(1) == "F" ? CpfValido(numero) : CnpjValido(numero)) << numero;
        }
        // Goods and grade combinations have bar codes of their own; the first twelve digits of
        // each must lead back to its thirteenth.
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
    // Whole files are compared, not their rows, so a difference in page layout or insertion order
    // would show as well.
    std::string bytesA, bytesB;
    ASSERT_TRUE(sistemaarquivos::LeArquivoInteiro(a, &bytesA));
    ASSERT_TRUE(sistemaarquivos::LeArquivoInteiro(b, &bytesB));
    EXPECT_TRUE(bytesA == bytesB);

    // Other passwords are given on purpose: had the base been rebuilt, its bytes would differ from
    // those read before.
    EXPECT_EQ(velmo_erp::CriaBaseDemo(a, {"x", "y", "z"}, false), ResultadoDemo::JaExiste);
    std::string depois;
    ASSERT_TRUE(sistemaarquivos::LeArquivoInteiro(a, &depois));
    EXPECT_TRUE(depois == bytesA);
    EXPECT_EQ(velmo_erp::CriaBaseDemo(a, {"x", "y", "z"}, true), ResultadoDemo::Criada);
    // Bad passwords are refused even when overwriting is allowed. The empty one and the one of 18
    // characters lie just outside the limit of 1 to 17.
    EXPECT_EQ(velmo_erp::CriaBaseDemo(a, {"", "y", "z"}, true), ResultadoDemo::SenhaInvalida);
    EXPECT_EQ(velmo_erp::CriaBaseDemo(a, {std::string(18, 'a'), "y", "z"}, true),
              ResultadoDemo::SenhaInvalida);
}

TEST(DemoVelmo, ToolTakesPasswordsFromStandardInputAndTheLibraryLogsIn) {
    PastaTemporaria pasta;
    // The tool started below inherits this variable and so sees the same registry as the test.
    setenv("VB_REGISTRY", pasta.Arquivo("registro").c_str(), 1);
    const std::string base = pasta.Arquivo("erp/velmo.db");
    ASSERT_TRUE(Registro::GravaTexto(Colmeia::Maquina, velmo_erp::kChaveVelmo, "BaseDados", base));
    // The command names the library's folder but no base; the path is in the BaseDados value
    // written above. The doubled backslashes leave \n for the shell's printf, which sends one
    // password per line. The second is the cashier's, as the login below shows.
    const std::string comando = "printf 'um1\\ndois2\\ntres3\\n' | '" + std::string(VB_VBERP_DEMO) +
                                "' --senhas-entrada --biblioteca '" + VB_VBINTEGRA_DIR + "' > '" +
                                pasta.Arquivo("saida") + "'";
    ASSERT_EQ(std::system(comando.c_str()), 0);
    std::string saida;
    ASSERT_TRUE(sistemaarquivos::LeArquivoInteiro(pasta.Arquivo("saida"), &saida));
    EXPECT_EQ(saida.find("um1"), std::string::npos) << "given passwords are not printed";
    // A second run keeps the base and says so.
    const int segunda = std::system(comando.c_str());
    // The shell reports the status of the last command in the pipe, which is the tool. WIFEXITED
    // comes first because the exit code means nothing if the shell was ended by a signal.
    EXPECT_TRUE(WIFEXITED(segunda) && WEXITSTATUS(segunda) == 2);

    CConexaoVelmo conexao;
    CQHDadosErro erro;
    CQHDadosInicializa ini;
    ini.SetEmpresa("DEMO");
    ASSERT_TRUE(conexao.Inicializa(&erro, ini));
    CQHVQDadosUsuario usuario;
    usuario.SetApelido("CAIXA");
    // Stored in upper case, as the system's logins send it.
    usuario.SetSenha("DOIS2");
    EXPECT_TRUE(conexao.FazLogin(&erro, &usuario)) << erro.GetMensagemErro();
    T_Lista<CQHVQDadosEmissorECF> emissores;
    ASSERT_TRUE(conexao.GetListaEmissorECF(&erro, &emissores));
    ASSERT_EQ(emissores.GetQuantidade(), 1);
    EXPECT_EQ(emissores.GetRef(0).GetQuantidadeAliquota(), 4);
    // Its till takes cards through the card manager.
    EXPECT_EQ(emissores.GetRef(0).GetDados().FlagsTEF, 1);
    conexao.Finaliza(&erro);
    unsetenv("VB_REGISTRY");
}

// The master-data entry points that later programs read, called as the
// library's users call them, over the demo company.
class DemoVelmoLista : public ::testing::Test {
protected:
    // The order matters: the registry location first, then the base and the two values that lead
    // to it and to the library's folder, and only then the library, whose Inicializa opens the
    // session for company DEMO. An entry point returns 1 on success.
    void SetUp() override {
        setenv("VB_REGISTRY", pasta_.Arquivo("registro").c_str(), 1);
        const std::string base = pasta_.Arquivo("velmo.db");
        ASSERT_TRUE(
            Registro::GravaTexto(Colmeia::Maquina, velmo_erp::kChaveVelmo, "BaseDados", base));
        ASSERT_EQ(velmo_erp::CriaBaseDemo(base, kSenhas, false), ResultadoDemo::Criada);
        ASSERT_TRUE(Registro::GravaTexto(Colmeia::Maquina, velmo_erp::kChaveVelmo, "Path",
                                         std::string(VB_VBINTEGRA_DIR) + "/"));
        ASSERT_TRUE(lib_.Abre(std::string(VB_VBINTEGRA_DIR) + "/libvbintegra.so"));
        auto inicializa = Fn<VQQH_FnInicializa>("VQQH_INTEGRACAO_Inicializa");
        ASSERT_EQ(inicializa(sessao_, "DEMO", 0, 0, 1), 1);
    }
    // The session ends while VB_REGISTRY still names the test's registry.
    void TearDown() override {
        Fn<VQQH_FnFinaliza>("VQQH_INTEGRACAO_Finaliza")(sessao_);
        unsetenv("VB_REGISTRY");
    }
    // The cast is unchecked: F must be the entry point's real signature, or the call is undefined.
    template <class F>
    F Fn(const char* nome) {
        return reinterpret_cast<F>(lib_.Simbolo(nome));
    }
    // A list entry point without arguments; its array and elements are the test's.
    template <class R>
    std::vector<R> Lista(const char* nome) {
        // The entry point fills par with an array and its count. The elements are copied out and
        // the array released, but the copy is shallow: pointers inside the elements stay valid and
        // are the caller's to release. R must be the record type that this entry point returns,
        // since the cast cannot tell.
        REG_VQQH_PAR_LISTA par{};
        REG_VQQH_ERRO erro{};
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
        // function that returns one.
        EXPECT_EQ(Fn<VQQH_FnLista>(nome)(sessao_, &par, &erro), 1) << nome;
        std::vector<R> itens(static_cast<const R*>(par.Lista),
                             static_cast<const R*>(par.Lista) + par.Quantidade);
        VQQH_Libera(par.Lista);
        return itens;
    }

    // Declared first and so destroyed last, after the library object.
    PastaTemporaria pasta_;
    BibliotecaDinamica lib_;
    // Handed to Inicializa and then to each call of the session, up to Finaliza.
    uint32_t sessao_[2] = {};
};

// Reads goods and services through the same record type. The two lists differ in their tax: goods
// carry one ICMS entry, services one ISS entry.
TEST_F(DemoVelmoLista, ProductsCarryTheirTaxKitAndGradeLists) {
    auto produtos = Lista<REG_VQQH_PRODUTO_SERVICO_V05>("VQQH_INTEGRACAO_GetListaProduto_V05");
    ASSERT_EQ(produtos.size(), 200u);
    int kits = 0, comGrade = 0;
    for (auto& p : produtos) {
        EXPECT_EQ(p.TipoProdutoServico, 'P');
        EXPECT_EQ(p.QuantidadeICMS, 1u) << p.CodigoProdutoServico;
        ASSERT_TRUE(p.NomeProdutoServico != nullptr);
        // The size given with the name counts its terminator.
        EXPECT_EQ(std::strlen(p.NomeProdutoServico) + 1, p.TamanhoNomeProdutoServico);
        if (p.EhKitProduto) {
            ++kits;
            // The kit is made of three components.
            EXPECT_EQ(p.QuantidadeComposicao, 3u);
        }
        if (p.QuantidadeGrade > 0) {
            ++comGrade;
            // Both grades are in use on this product, the first and the second, and the six
            // entries are their combinations.
            EXPECT_EQ(p.QuantidadeGrade, 6u);
            EXPECT_EQ(p.PonteiroGrade1, 1);
            EXPECT_EQ(p.PonteiroGrade2, 2);
        }
        // Lista released only the array, so the blocks each record points to are released here,
        // after the last check that reads them.
        for (void* bloco :
             {static_cast<void*>(p.NomeProdutoServico), static_cast<void*>(p.ListaGrade),
              static_cast<void*>(p.ListaICMS), static_cast<void*>(p.ListaISS),
              static_cast<void*>(p.ListaIPI), static_cast<void*>(p.ListaPIS),
              static_cast<void*>(p.ListaCOFINS), static_cast<void*>(p.ListaComposicao),
              static_cast<void*>(p.ListaInfoFiscal), static_cast<void*>(p.ListaInfoExtra)}) {
            VQQH_Libera(bloco);
        }
    }
    EXPECT_EQ(kits, 1);
    EXPECT_EQ(comGrade, 1);

    auto servicos = Lista<REG_VQQH_PRODUTO_SERVICO_V05>("VQQH_INTEGRACAO_GetListaServico_V05");
    ASSERT_GE(servicos.size(), 3u);
    for (auto& s : servicos) {
        ASSERT_EQ(s.QuantidadeISS, 1u);
        // Rates are in ten-thousandths of a percent: 50000 is 5%.
        EXPECT_EQ(s.ListaISS[0].AliquotaISS, 50000);
        for (void* bloco :
             {static_cast<void*>(s.NomeProdutoServico), static_cast<void*>(s.ListaISS),
              static_cast<void*>(s.ListaInfoFiscal), static_cast<void*>(s.ListaInfoExtra)}) {
            VQQH_Libera(bloco);
        }
    }
}

TEST_F(DemoVelmoLista, ClientsSellersPaymentsUnitsAndGrades) {
    // The suffix of an entry point is not that of its record: the V03 call for clients returns V01
    // records. Both have to be matched by hand here.
    EXPECT_EQ(Lista<REG_VQQH_CLIENTE_V01>("VQQH_INTEGRACAO_GetListaClientes_V03").size(), 10u);
    EXPECT_EQ(Lista<REG_VQQH_VENDEDOR_V01>("VQQH_INTEGRACAO_GetListaVendedores_V03").size(), 2u);
    EXPECT_EQ(
        Lista<REG_VQQH_UNIDADE_MEDIDA_V01>("VQQH_INTEGRACAO_GetListaUnidadeMedida_V03").size(), 5u);
    auto formas = Lista<REG_VQQH_FORMA_PAGAMENTO_V03>("VQQH_INTEGRACAO_GetListaFormasPagto_V03");
    // The checks below go by position, so they also fix the order in which the forms are returned:
    // cash, cheque, then the two card forms.
    ASSERT_EQ(formas.size(), 4u);
    EXPECT_STREQ(formas[0].Descricao, "Dinheiro");
    // A card form names the printer's payment form that its vouchers go to.
    EXPECT_STREQ(formas[2].TotalizadorTEF, "Cartao Credito");
    // The kinds the till pays by: 1 cash, 2 cheque, 4 card through TEF.
    EXPECT_EQ(formas[0].TipoPagamento, 1);
    EXPECT_EQ(formas[1].TipoPagamento, 2);
    EXPECT_EQ(formas[2].TipoPagamento, 4);
    EXPECT_EQ(formas[3].TipoPagamento, 4);
    auto condicoes =
        Lista<REG_VQQH_CONDICAO_PAGTO_V01>("VQQH_INTEGRACAO_GetListaCondicaoPagto_V03");
    ASSERT_EQ(condicoes.size(), 3u);
    // Two instalments, the second due 60 days after the sale.
    ASSERT_EQ(condicoes[1].QuantidadeParcela, 2u);
    EXPECT_EQ(condicoes[1].ListaParcela[1].QuantDias, 60u);
    // Cash pays only a down payment: the sale-day instalment of "A Vista" is one.
    EXPECT_EQ(condicoes[0].PossuiEntrada, 1);
    EXPECT_EQ(condicoes[1].PossuiEntrada, 0);
    // Only "003" carries a surcharge: 2% of the whole amount.
    EXPECT_EQ(condicoes[0].TipoDescAcresc, 0);
    EXPECT_STREQ(condicoes[2].Codigo, "003");
    EXPECT_EQ(condicoes[2].TipoDescAcresc, 2);
    EXPECT_EQ(condicoes[2].TipoAcrescimo, 1);
    // In ten-thousandths of a percent, so 20000 / 10000 = 2%.
    EXPECT_EQ(condicoes[2].PercentualDescAcresc, 20000);
    EXPECT_EQ(condicoes[2].AbaterEntrada, 0);
    for (auto& c : condicoes) VQQH_Libera(c.ListaParcela);
    auto grades = Lista<REG_VQQH_PRODUTO_GRADE_V01>("VQQH_INTEGRACAO_GetListaGradeProduto_V03");
    ASSERT_EQ(grades.size(), 2u);
    EXPECT_EQ(grades[0].QuantidadeItem, 3);
    for (auto& g : grades) VQQH_Libera(g.ListaItem);

    auto cliente = Fn<VQQH_FnGetCliente>("VQQH_INTEGRACAO_GetCliente_V03");
    // The request is passed as 36 raw bytes with the client's number in the first: 7 finds a
    // client, and 99, set further down, finds none among the ten.
    uint8_t pedido[36] = {7};
    pedido[25] = 1;
    REG_VQQH_CLIENTE_V01 r{};
    REG_VQQH_ERRO erro{};
    ASSERT_EQ(cliente(sessao_, pedido, &r, &erro), 1);
    // Fourteen digits are a CNPJ, so this client is a company.
    EXPECT_EQ(std::strlen(r.CnpjCpf), 14u);
    pedido[0] = 99;
    EXPECT_EQ(cliente(sessao_, pedido, &r, &erro), 0);
    // An unknown client is an error with its own code, not an empty record. The error's text is a
    // block too, released once the checks are done.
    EXPECT_EQ(erro.Codigo, 91004u);
    VQQH_Libera(erro.Texto);
}

TEST_F(DemoVelmoLista, PriceTablesByKindWithItems) {
    auto tabela = Fn<VQQH_FnGetListaTabelaPreco>("VQQH_INTEGRACAO_GetListaTabelaPreco_V03");
    REG_VQQH_FILTRO_TABELA_PRECO_V03 filtro{};
    // The filter picks the tables by kind, 'P' for goods, and asks for the items to be read along
    // with them.
    filtro.TipoProdutoServico = 'P';
    filtro.LerItensTabelaPreco = 1;
    REG_VQQH_PAR_LISTA par{};
    REG_VQQH_ERRO erro{};
    ASSERT_EQ(tabela(sessao_, &filtro, &par, &erro), 1);
    ASSERT_EQ(par.Quantidade, 1u);
    auto* t = static_cast<REG_VQQH_TABELA_PRECO_V03*>(par.Lista);
    EXPECT_STREQ(t->CodigoTabelaPreco, "TP01");
    // The product with grades has one price for each combination and none of its own: 200 products
    // - 1 + 6 = 205.
    EXPECT_EQ(t->QuantidadeItens, 205u) << "198 goods, the kit and six T-shirt combinations";
    // The items go first, because the pointer to them lies inside the array released next.
    VQQH_Libera(t->ListaItemTabelaPreco);
    VQQH_Libera(par.Lista);

    // A code that no table has must give an error instead of an empty list.
    std::strcpy(filtro.CodigoTabelaPreco, "NADA");
    // The old pointer was released above, so par is cleared before it is used again.
    par = {};
    EXPECT_EQ(tabela(sessao_, &filtro, &par, &erro), 0);
    EXPECT_EQ(erro.Codigo, 91006u);
    VQQH_Libera(erro.Texto);
}

TEST_F(DemoVelmoLista, MasterDataAndReportGeneratorThroughTheBinding) {
    // A second session in the same process, beside the one the fixture opened, on the same base
    // through the same registry.
    CConexaoVelmo conexao;
    CQHDadosErro erro;
    CQHDadosInicializa ini;
    ini.SetEmpresa("DEMO");
    ini.SetUsuario(2);
    ASSERT_TRUE(conexao.Inicializa(&erro, ini));

    T_Lista<CQHVQDadosProdutoServico> produtos;
    ASSERT_TRUE(conexao.GetListaProduto(&erro, &produtos)) << erro.GetMensagemErro();
    ASSERT_EQ(produtos.GetQuantidade(), 200);
    // Fixes the first product of the list, and that its name arrives whole through the binding.
    EXPECT_EQ(produtos.GetRef(0).GetNomeProdutoServico(), "Arroz Tipo 1 200g");
    EXPECT_EQ(produtos.GetRef(0).GetQuantidadeICMS(), 1);

    CQHVQDadosFiltroTabelaPreco filtro;
    filtro.SetTipoProdutoServico('S');
    filtro.SetLerItensTabelaPreco(1);
    T_Lista<CQHVQDadosTabelaPreco> tabelas;
    ASSERT_TRUE(conexao.GetListaTabelaPreco(&erro, filtro, &tabelas)) << erro.GetMensagemErro();
    ASSERT_EQ(tabelas.GetQuantidade(), 1);
    // The kind 'S' leads to the services' table, a different one from the goods' TP01.
    EXPECT_EQ(tabelas.GetRef(0).GetCodigoTabelaPreco(), "TS01");

    CQHVQDadosCliente cliente;
    // Client 8 exists and 80 does not; the binding passes on the same code that the C entry point
    // gives.
    ASSERT_TRUE(conexao.GetCliente(&erro, 8, &cliente));
    EXPECT_EQ(cliente.GetNome(), "Oficina Rapida ME");
    EXPECT_FALSE(conexao.GetCliente(&erro, 80, &cliente));
    EXPECT_EQ(erro.GetCodigoErro(), 91004u);

    CQHVQDadosRelatorioInicializao relatorio;
    relatorio.SetTitulo("Vendas");
    ASSERT_TRUE(conexao.InicializaRelatorio(&erro, &relatorio));
    EXPECT_EQ(relatorio.GetRetorno(), 1);
    // Every data report of the system is defined, with all its fields.
    for (auto [codigo, campos] :
         {std::pair{"CFE", 64}, std::pair{"COO", 17}, std::pair{"MAP", 33}, std::pair{"TOT", 10},
          std::pair{"TAQ", 10}, std::pair{"TVE", 22}, std::pair{"PGT", 64}, std::pair{"TEF", 35},
          std::pair{"TRO", 19}}) {
        // The expected counts are the expanded ranges of PreencheRelatorios: COO has 5 + 2 + 10 =
        // 17 fields and TEF 15 + 3 + 17 = 35. A field added there has to be counted here too. The
        // trace names the report when a check in this round fails.
        SCOPED_TRACE(codigo);
        CQHVQDadosInicializaGerador inicializa;
        inicializa.SetComponente(codigo);
        inicializa.SetNomeArquivo("/tmp/nao-escrito.txt");
        ASSERT_TRUE(conexao.InicializaGerador(&erro, inicializa)) << erro.GetCodigoErro();
        CQHVQDadosConfiguracaoGerador configuracao;
        ASSERT_TRUE(conexao.ConfigGerador(&erro, &configuracao));
        EXPECT_EQ(configuracao.GetQuantCampos(), campos);
        // Ends the round for this report, before the next one initializes the generator again on
        // the same connection.
        ASSERT_TRUE(conexao.ExecutaComandoGerador(&erro, 6));
    }
}

}  // namespace
