/*
 * Checks that EstadoECF survives a trip through its text form and that damaged text is refused,
 * comparing both the reserialised text and single fields read back.
 */
#include "simuladores/ecf/EstadoECF.h"

#include <gtest/gtest.h>

TEST(EstadoECF, GuardaELeDeVoltaOCupomAberto) {
    EstadoECF e;
    e.numeroSerie = "ZV01";
    TotalizadoresECF::Padrao(e.tot);
    e.coo = 41;
    e.tot.grandeTotal = Cy(123456789);
    e.cupom.fase = 1;
    e.cupom.coo = 41;
    // The separators ';', '=' and '%' here, and the CR LF in the item's description, would split a
    // field or a line if written unescaped.
    e.cupom.nome = "JOSÉ; \"SOUZA\" = 100%";
    ItemECF i;
    i.descricao = "ÁGUA;MINERAL\r\n500ML";
    i.bruto = Cy(15000);
    i.cancelado = true;
    e.cupom.itens = {i, i};
    e.cupom.pagamentos.push_back({"Dinheiro", Cy(20000), 1, {}});
    REG_VBDRIVER_DADOS_ULTIMA_REDUCAO_Z z{};
    z.CRZ = 7;
    e.memoriaFiscal.push_back({z, 20260310, 220000, Cy(500)});
    e.falhas.push_back({"VenderItem", 2, 9050});

    EstadoECF lido;
    ASSERT_TRUE(lido.Desserializa(e.Serializa()));
    EXPECT_EQ(lido.Serializa(), e.Serializa());
    ASSERT_EQ(lido.cupom.itens.size(), 2u);
    EXPECT_EQ(lido.cupom.itens[1].descricao, i.descricao);
    EXPECT_EQ(lido.cupom.nome, e.cupom.nome);
    EXPECT_EQ(lido.memoriaFiscal.at(0).z.CRZ, 7u);
}

TEST(EstadoECF, ArquivoCortadoNaoPassaPorImpressoraNova) {
    EstadoECF e;
    e.numeroSerie = "ZV01";
    std::string texto = e.Serializa();
    EstadoECF lido;
    // Half a file must fail to load, and so must an empty one.
    EXPECT_FALSE(lido.Desserializa(texto.substr(0, texto.size() / 2)));
    EXPECT_FALSE(lido.Desserializa(""));
}
