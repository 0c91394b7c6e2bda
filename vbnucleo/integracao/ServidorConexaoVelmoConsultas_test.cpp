/*
 * Checks the live queries' refusals and the translation of ERP pointers into local positions,
 * without a successful invoice query. The refusals come from a server object marked as local and
 * from a date the window cannot hold. The translations run against small data files written by the
 * test itself, so the expected positions follow from the order in which the records are written.
 */
#include <gtest/gtest.h>

#include "vbnucleo/integracao/ServidorConexaoVelmoTeste.h"

namespace {

using ServidorVelmoConsultas = ServidorConexaoVelmoTeste;

// The object is never initialized: the local-base test in these four calls comes before any file
// or ERP access, so the flag alone decides the result.
TEST_F(ServidorVelmoConsultas, NaBaseLocalSoANaturezaPergunta) {
    CServidorConexaoVelmo local;
    local.SetBaseLocal(true);
    _REG_QH_FILTRO_NOTA_FISCALPS filtro{};
    _REG_QH_LISTA_NOTA_FISCALPS notas{};
    EXPECT_EQ(local.BuscaListaNotaFiscal(filtro, &notas), QH_E_SOMENTE_SERVIDOR);
    _REG_QH_DADOS_ATO_COTEPEPS cotepe{};
    EXPECT_EQ(local.GetDadosAtoCotepe(1, &cotepe), QH_E_SOMENTE_SERVIDOR);
    _REG_QH_FILTRO_POSICAO_FINANCEIRAPS fp{};
    _REG_QH_POSICAO_FINANCEIRAPS posicao{};
    EXPECT_EQ(local.GetPosicaoFinanceira(fp, &posicao), QH_E_SOMENTE_SERVIDOR);
    _REG_QH_FILTRO_LIMITE_CREDITOPS fl{};
    _REG_QH_LIMITE_CREDITOPS limite{};
    EXPECT_EQ(local.GetLimiteCredito(fl, &limite), QH_E_SOMENTE_SERVIDOR);
}

// Branch and movement stay 0, so no record is read first and the dates alone cause the error.
TEST_F(ServidorVelmoConsultas, DataForaDaJanelaEErro) {
    _REG_QH_FILTRO_NOTA_FISCALPS filtro{};
    filtro.DataInicial = 20270105;
    filtro.DataFinal = 22000101;
    _REG_QH_LISTA_NOTA_FISCALPS notas{};
    EXPECT_EQ(S().BuscaListaNotaFiscal(filtro, &notas), E_INVALIDARG);
    EXPECT_EQ(notas.Quantidade, 0u);
}

TEST_F(ServidorVelmoConsultas, TraducoesDePonteiros) {
    ev::Cliente c;
    c.velmo = 55;
    c.nome = "X";
    // The blank client takes position 1, so ERP pointer 55 must come back as 2; a look-up that
    // just returned the first record would fail.
    ev::GravaClientes(dados_, {ev::Cliente{}, c});
    ev::GravaFormasPagto(dados_, {{9, "A", "a"}, {8, "B", "b", 1, 1}});
    ev::Produtos p;
    p.produtos.resize(2);
    p.produtos[1].grade[0] = 3;
    p.chaves = {{1, 70, {0, 0, 0}, 'P', 0}, {2, 71, {4, 0, 0}, 'P', 0}};
    p.grades = {{3, {{4, "X", "XIS"}}}};
    ev::GravaProdutos(dados_, p);
    // Starts at a value that is no expected answer, so each call has to write its output.
    uint32_t posicao = 9;
    EXPECT_TRUE(S().GetPonteiroClienteFromPonteiroVelmo(55, &posicao));
    EXPECT_EQ(posicao, 2u);
    // The variable still holds 2 from the hit above; a miss has to reset it to 0.
    EXPECT_FALSE(S().GetPonteiroClienteFromPonteiroVelmo(56, &posicao));
    EXPECT_EQ(posicao, 0u);
    EXPECT_TRUE(S().GetPonteiroFormaPagamentoFromPonteiroVelmo(9, &posicao));
    EXPECT_EQ(posicao, 1u);
    EXPECT_FALSE(S().GetPonteiroFormaPagamentoFromPonteiroVelmo(8, &posicao));  // deleted
    _REG_QH_KEY_PRODUTO_SERVICOSPS chave{71, 4, 0, 0, 'P', 0};
    EXPECT_TRUE(S().GetPonteiroProdServFromChave(chave, &posicao));
    EXPECT_EQ(posicao, 2u);  // the header position
    // Product 71 exists only with grade item 4, so asking for item 5 must miss and not fall back
    // to the product alone.
    chave.PonteiroVelmoItemGrade1 = 5;
    EXPECT_FALSE(S().GetPonteiroProdServFromChave(chave, &posicao));
}

}  // namespace
