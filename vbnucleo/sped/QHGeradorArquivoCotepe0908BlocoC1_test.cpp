// The invoices of block C (C100, C170, C190, C195) and what they register
// for block 0 and add to block E.
#include <gtest/gtest.h>

#include "vbnucleo/registros/QHDadosNotaFiscalItem.h"
#include "vbnucleo/sped/Cotepe0908Teste.h"

namespace {

// Each test stores invoices with Nota, runs the generator with Gera and compares the lines that
// Registro returns for a register. Client 7, the nature and service 8 are set here for all tests;
// product 7 and unit 1 come from the base fixture.
class Cotepe0908Notas : public Cotepe0908 {
protected:
    void SetUp() override {
        Cotepe0908::SetUp();
        CQHDadosCliente cliente;
        cliente.SetCodigo("C1007");
        cliente.SetNome("Padaria");
        cliente.SetBrasil(1);
        cliente.SetTipoPessoa('J');
        cliente.SetCnpjCpf("22.333.444/0001-10");
        dados_->DefineRegistro(7u, cliente);
        CQHDadosNaturezaOperacao natureza;
        // Written with its dot, while the items carry "5102", so the expected lines also prove
        // that the CFOP is cleaned.
        natureza.SetCFOP("5.102");
        natureza.SetDescricaoLegal("Venda de mercadoria");
        dados_->DefineRegistro(0u, natureza);
        CQHDadosProdutoServico servico;
        servico.SetPonteiroProdutoServico(8);
        servico.SetCodigoProdutoServicoVelmo("S1001");
        servico.SetPonteiroUnidadeMedida(1);
        servico.SetTipoProdutoServico('S');
        dados_->DefineRegistro(8u, servico);
    }

    // Amounts are in ten-thousandths: 100000 is 10,00, the quantity 25000 is 2,5 and the rate
    // 180000 is 18%. The ICMS is given by the caller and not worked out from the rate, so a test
    // can have an item at 18% with none.
    static CQHDadosNotaFiscalItem Item(uint32_t produto, int64_t valor, int64_t icms,
                                       const char* cst = "000") {
        CQHDadosNotaFiscalItem i;
        i.SetPonteiroProdutoServico(produto);
        // Keeps the item's own type in step with the product's record, where 8 is the service.
        i.SetTipoProdutoServico(produto == 8 ? 'S' : 'P');
        i.SetSituacaoTributaria(cst);
        i.SetClassificacaoCFOP("5102");
        i.SetQuantidade(V(25000));
        i.SetValorTotalBruto(V(valor));
        i.SetValorTotalLiquido(V(valor));
        i.SetValorBaseCalculoICMS(V(valor));
        i.SetAliquotaICMS(V(180000));
        i.SetValorICMS(V(icms));
        // PIS with CST 1 and COFINS with CST 3 let a single item cover both the percentage and the
        // quantity form of C170.
        i.SetCSTPIS(1);
        i.SetAliquotaPIS(V(16500));
        i.SetCSTCOFINS(3);
        i.SetAliquotaCOFINS(V(12345));
        return i;
    }
    // The invoice's totals are summed from its items, services included, so a test states its
    // amounts once. In situacao, 'N' comes out as 00 in C100 and 'S' as 02.
    void Nota(uint32_t numero, const char* modelo, uint8_t situacao, bool nfe,
              std::initializer_list<CQHDadosNotaFiscalItem> itens, const char* mensagem = "",
              const char* chave = "") {
        CQHDadosNotaFiscal n;
        n.SetNumeroNotaFiscal(numero);
        n.SetCodigoModelo(modelo);
        n.SetSituacao(situacao);
        n.SetEhNFe(nfe);
        n.SetPonteiroCliente(7);
        n.SetSerieNotaFiscal("1");
        n.SetChaveNfe(chave);
        n.SetDataEmissao(20261205);
        n.SetMensagensInformadas(mensagem);
        int64_t total = 0, icms = 0;
        for (const auto& i : itens) {
            n.AdicionaItem(i);
            total += i.GetValorTotalLiquido().int64;
            icms += i.GetValorICMS().int64;
        }
        n.SetValorTotalLiquido(V(total));
        n.SetValorTotalBruto(V(total));
        n.SetValorBaseCalculoICMS(V(total));
        n.SetValorICMS(V(icms));
        dados_->DefineRegistro(numero, n);
    }
};

// "2D" must vanish, "1" must become "01" and "1b" must pass with its case kept. The 24 characters
// compared end just after the series.
TEST_F(Cotepe0908Notas, ModelsOfTheFileOnlyOneCharacterModelGetsItsZero) {
    Nota(1, "1", 'N', false, {Item(7, 100000, 18000)});
    Nota(2, "2D", 'N', false, {Item(7, 100000, 18000)});
    Nota(3, "1b", 'N', false, {Item(7, 100000, 18000)});
    ASSERT_TRUE(Gera()) << Erro();
    const auto c100 = Registro("C100");
    ASSERT_EQ(c100.size(), 2u);
    EXPECT_EQ(c100[0].substr(0, 24), "|C100|1|0|C1007|01|00|1|");
    EXPECT_EQ(c100[1].substr(0, 24), "|C100|1|0|C1007|1b|00|1|");
}

// The four items make 10,00 + 4,00 + 5,00 + 3,00 = 22,00 in C100. The service's 5,00 is in no
// C190: CST 000 has 14,00 and CST 060 has 3,00.
TEST_F(Cotepe0908Notas, InvoiceItemsAnalyticTotalsAndTheSettlement) {
    Nota(1, "01", 'N', false,
         {Item(7, 100000, 18000), Item(7, 40000, 7200), Item(8, 50000, 0),
          Item(7, 30000, 0, "060")});
    ASSERT_TRUE(Gera()) << Erro();
    const auto c100 = Registro("C100");
    ASSERT_EQ(c100.size(), 1u);
    // No key: CHV_NFE stays empty, not 44 blanks.
    EXPECT_EQ(c100[0],
              "|C100|1|0|C1007|01|00|1|1||05122026||22,00|0|0,00|0,00|22,00|0|0,00|0,00|0,00|"
              "22,00|2,52|0,00|0,00|0,00|0,00|0,00|0,00|0,00|");
    const auto c170 = Registro("C170");
    ASSERT_EQ(c170.size(), 3u);  // the service item has no C170
    EXPECT_EQ(c170[0],
              "|C170|1|P0007||2,50000|UN|10,00|0,00|0|000|5102|5102|10,00|18,00|1,80|0,00|0,00|"
              "0,00|0|||0,00|0,00|0,00|01|0,00|1,6500|||0,00|03|0,00||2,500|1,2345|0,00||");
    // The service in third place leaves its number unused, so the third line is item 4.
    EXPECT_EQ(c170[2].substr(0, 8), "|C170|4|");
    const auto c190 = Registro("C190");
    ASSERT_EQ(c190.size(), 2u);
    // Joined before searching because the order of the two C190 lines depends on the map and is
    // not promised.
    std::string todos = c190[0] + c190[1];
    EXPECT_NE(todos.find("|C190|000|5102|18,00|14,00|14,00|2,52|0,00|0,00|0,00|0,00||"),
              std::string::npos);
    EXPECT_NE(todos.find("|C190|060|5102|18,00|3,00|3,00|0,00|"), std::string::npos);
    // The settlement's 2,52 is the ICMS of the two C190 lines, 2,52 + 0,00.
    EXPECT_EQ(Registro("E110")[0].substr(0, 16), "|E110|2,52|0,00|");
    EXPECT_EQ(Registro("E116")[0].substr(0, 20), "|E116|000|2,52|10012");
    // The client, the nature, both products and their unit reach block 0.
    EXPECT_EQ(Registro("0150").size(), 1u);
    EXPECT_EQ(Registro("0400"), std::vector<std::string>{"|0400|5102|Venda de mercadoria|"});
    EXPECT_EQ(Registro("0200").size(), 2u);
    EXPECT_EQ(Registro("0190").size(), 1u);
    EXPECT_EQ(Registro("C001")[0], "|C001|0|");
}

// A cancelled invoice names only its document: no values, no items, no
// analytic totals, and its ICMS stays out of the settlement.
TEST_F(Cotepe0908Notas, CancelledInvoiceHasItsDocumentFieldsAloneAndNoIcms) {
    const std::string chave(44, '3');
    // An item, its ICMS and a message are given so that the test shows them being left out, not
    // merely absent.
    Nota(1, "55", 'S', true, {Item(7, 100000, 18000)}, "cancelada", chave.c_str());
    ASSERT_TRUE(Gera()) << Erro();
    // The line is compared whole, so even a 0,00 in one of the value fields would fail.
    EXPECT_EQ(Registro("C100"),
              std::vector<std::string>{"|C100|1|0||55|02|1|1|" + chave + "|||||||||||||||||||||"});
    EXPECT_TRUE(Registro("C170").empty());
    EXPECT_TRUE(Registro("C190").empty());
    EXPECT_TRUE(Registro("C195").empty());
    EXPECT_EQ(Registro("E110")[0].substr(0, 16), "|E110|0,00|0,00|");
}

// Two invoices alike but for the model: the NF-e gives C190 and C195 but no C170.
TEST_F(Cotepe0908Notas, NfeHasNoItemLinesItsNaturesNo0400AndMessagesAreNumbered) {
    Nota(1, "55", 'N', true, {Item(7, 100000, 18000)}, "entrega\r\nno balcao",
         "35260111222333000181550010000010011000010017");
    Nota(2, "01", 'N', false, {Item(7, 100000, 18000)}, "entrega\r\nno balcao");
    ASSERT_TRUE(Gera()) << Erro();
    const auto c100 = Registro("C100");
    ASSERT_EQ(c100.size(), 2u);
    EXPECT_NE(c100[0].find("|35260111222333000181550010000010011000010017|"), std::string::npos);
    EXPECT_EQ(Registro("C170").size(), 1u);  // the model 01 only
    EXPECT_EQ(Registro("C190").size(), 2u);
    // Equal texts are not merged; each invoice has its own number, and 0460 repeats the text under
    // both. The line break inside it turns into two blanks.
    EXPECT_EQ(Registro("C195"), (std::vector<std::string>{"|C195|1||", "|C195|2||"}));
    EXPECT_EQ(Registro("0460"), (std::vector<std::string>{"|0460|1|entrega  no balcao|",
                                                          "|0460|2|entrega  no balcao|"}));
    EXPECT_EQ(Registro("0400").size(), 1u);  // from the model 01's item
}

// The nature is read when the C100 is already in place, so this also checks that a failure halfway
// leaves no generated file.
TEST_F(Cotepe0908Notas, NatureThatCannotBeReadStopsTheFile) {
    Nota(1, "01", 'N', false, {Item(7, 100000, 18000)});
    dados_->DefineFalha("LeNaturezaOperacao", E_FAIL);
    EXPECT_FALSE(Gera());
    EXPECT_TRUE(Gerados().empty());
}

}  // namespace
