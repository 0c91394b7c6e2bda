/*
 * Tests a financial position with two bills: flattening and rebuilding, inputs whose count and
 * array disagree, and clearing. The two helpers build the same sample each time, so a rebuilt or
 * cleared record can be compared with a known one.
 */
#include "vbnucleo/registros/QHDadosPosicaoFinanceira.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "vbnucleo/registros/Leiaute.h"

namespace {

CQHDadosTituloPosicaoFinanceira Titulo(int64_t valor, uint32_t vencimento,
                                       const std::string& numero) {
    CQHDadosTituloPosicaoFinanceira titulo;
    CY cy{};
    // CY counts ten-thousandths, so 1500000 stands for 150.00 and the credit limit of 50000000
    // below for 5000.00.
    cy.int64 = valor;
    titulo.SetVlrTitulo(cy);
    titulo.SetDataEmissao(20240105);
    titulo.SetDataVencimento(vencimento);
    titulo.SetNumeroDocumento(numero);
    return titulo;
}

CQHDadosPosicaoFinanceira Posicao() {
    CQHDadosPosicaoFinanceira posicao;
    CY limite{};
    limite.int64 = 50000000;
    posicao.SetVlrLimiteCredito(limite);
    posicao.SetDataValidadeLimiteCredito(20251231);
    posicao.AdicionaTitulo(Titulo(1500000, 20240205, "NF-100/1"));
    posicao.AdicionaTitulo(Titulo(2500000, 20240305, "NF-100/2"));
    return posicao;
}

TEST(CQHDadosPosicaoFinanceira, FlattenAndRebuildKeepsTheBills) {
    const CQHDadosPosicaoFinanceira posicao = Posicao();
    _REG_QH_POSICAO_FINANCEIRAPS copia{};
    posicao.CopiarPara(&copia);
    EXPECT_EQ(copia.QuantidadeTitulo, 2u);
    // The array pointer sits at 48, after 24 bytes of values and 24 reserved.
    auto* titulos = leiaute::Le<_REG_QH_TITULO_POSICAO_FINANCEIRAPS*>(copia, 48);
    ASSERT_NE(titulos, nullptr);
    EXPECT_EQ(titulos[1].VlrTitulo.int64, 2500000);
    EXPECT_EQ(leiaute::LeTexto(titulos[1].NumeroDocumento), "NF-100/2");
    // Flattening fills the count in the copy only; the source record's own field stays 0.
    EXPECT_EQ(posicao.GetDados().QuantidadeTitulo, 0u);

    CQHDadosPosicaoFinanceira reconstruida;
    reconstruida.CopiarDe(&copia);
    EXPECT_TRUE(reconstruida == posicao);
    EXPECT_EQ(reconstruida.GetDados().QuantidadeTitulo, 0u);
    EXPECT_EQ(leiaute::Le<void*>(reconstruida.GetDados(), 48), nullptr);
    CQHDadosPosicaoFinanceira::LiberaCopia(copia);
    EXPECT_EQ(leiaute::Le<void*>(copia, 48), nullptr);
}

TEST(CQHDadosPosicaoFinanceira, CountWithoutArrayOrArrayWithoutCountYieldsNoBills) {
    _REG_QH_TITULO_POSICAO_FINANCEIRAPS um{};
    _REG_QH_POSICAO_FINANCEIRAPS entrada{};
    entrada.QuantidadeTitulo = 4;  // and a null array
    // Starting with two bills shows that CopiarDe drops the old list even when the input brings
    // none.
    CQHDadosPosicaoFinanceira posicao = Posicao();
    posicao.CopiarDe(&entrada);
    EXPECT_EQ(posicao.GetQuantidadeTitulo(), 0);

    entrada.QuantidadeTitulo = 0;
    // The pointer is valid here but the count is 0; the record must neither read the entry nor
    // keep the address of this local variable.
    entrada.ListaTitulo = &um;
    posicao.CopiarDe(&entrada);
    EXPECT_EQ(posicao.GetQuantidadeTitulo(), 0);
    EXPECT_EQ(posicao.GetDados().ListaTitulo, nullptr);
}

TEST(CQHDadosPosicaoFinanceira, ClearingEmptiesTheBills) {
    CQHDadosPosicaoFinanceira posicao = Posicao();
    posicao.Limpar();
    EXPECT_EQ(posicao.GetQuantidadeTitulo(), 0);
    // Equality with a new record shows that the limit and its date are cleared too, not only the
    // bills.
    EXPECT_TRUE(posicao == CQHDadosPosicaoFinanceira());
}

}  // namespace
