// The coupons of block C: printers and reductions Z by profile (C400 to
// C495) and manual sales (C300 to C390).
#include <gtest/gtest.h>

#include <algorithm>

#include "vbnucleo/registros/QHDadosEmissorECF.h"
#include "vbnucleo/sped/Cotepe0908Teste.h"

namespace {

// Dates are year, month, day in one integer; kDia + 1 is a valid next day because it stays within
// the month.
constexpr uint32_t kDia = 20261205;

// Puts a printer, a service, reductions and coupons into the simulated data, so that each test
// states just the sales it is about and compares the lines generated from them.
class Cotepe0908Cupons : public Cotepe0908 {
protected:
    // The base set-up has to come first, because the records below are added to dados_. Product 8
    // is the service that Item() recognises by its number.
    void SetUp() override {
        Cotepe0908::SetUp();
        CQHDadosEmissorECF ecf;
        ecf.SetPonteiroECF(1);
        ecf.SetModelo("ECF SIMULADO");
        ecf.SetNumeroSerial("ZV2026ECF00000000001");
        ecf.SetNroCaixa(1);
        dados_->DefineRegistro(1u, ecf);
        CQHDadosProdutoServico servico;
        servico.SetPonteiroProdutoServico(8);
        servico.SetPonteiroProdutoServicoChave(8);
        servico.SetCodigoProdutoServicoVelmo("S1001");
        servico.SetPonteiroUnidadeMedida(1);
        servico.SetTipoProdutoServico('S');
        dados_->DefineRegistro(8u, servico);
    }

    // One reduction Z of printer 1, with numero as both record number and CRZ. It has two
    // totalisers above zero, cancellations of 5,00 and 18% ICMS of 10,00, hence two C420 lines.
    void Mapa(uint32_t numero, uint32_t dia) {
        CQHDadosMapaResumo m;
        m.SetPonteiroECF(1);
        m.SetDataMovimentacao(dia);
        m.SetCRO(1);
        m.SetCRZ(numero);
        m.SetCOOCupomFinal(99);
        m.SetTotalizadorGeral(V(1234500));
        m.SetVendaBruta(V(300000));
        m.SetTotalizadorCancelamentoICMS(V(50000));
        CQHDadosMapaResumoTotalizador t;
        // Type and rate must agree with what the generator works out for product 7, or profile B
        // would write no C425.
        t.SetTipo(6);
        t.SetSequencia(1);
        t.SetAliquota(V(180000));
        t.SetValor(V(100000));
        m.AdicionaTotalizadorICMS(t);
        dados_->DefineRegistro(numero, m);
    }
    // Product 8 gives a service at 5%, any other number goods at 18%. Values are in
    // ten-thousandths, so 100000 is 10,00; situacao 2 marks a cancelled item.
    static CQHDadosCupomItem Item(uint32_t produto, int64_t valor, uint8_t situacao = 1) {
        CQHDadosCupomItem i;
        i.SetNumeroItem(1);
        i.SetPonteiroProdutoServicoChave(produto);
        i.SetTipoProdutoServico(produto == 8 ? 'S' : 'P');
        i.SetSituacaoItem(situacao);
        i.SetSituacaoTributaria(produto == 8 ? 'S' : 'T');
        i.SetCodigoSituacaoTributaria("000");
        // The dot is there on purpose: the expected lines show 5102.
        i.SetCodigoCFOP("5.102");
        i.SetAliquota(V(produto == 8 ? 50000 : 180000));
        i.SetQuantidade(V(15000));
        i.SetVlrFinalItem(V(valor));
        i.SetVlrAliquota(V(valor * 18 / 100));
        i.SetVlrPis(V(150));
        i.SetVlrCofins(V(690));
        // Incidence factors of 1,65 and 7,60 lie far from the values 0,01 and 0,06, so a line that
        // took the wrong pair would fail its comparison.
        i.SetFatorIncidenciaPis(V(16500));
        i.SetFatorIncidenciaCofins(V(76000));
        return i;
    }
    // Stores the coupon and adds its position to the list the generator walks, so the order of
    // calls is the order of reading.
    void Cupom(uint32_t posicao, uint32_t coo, uint8_t origem, uint8_t situacao, uint32_t dia,
               std::initializer_list<CQHDadosCupomItem> itens) {
        CQHDadosCupom c;
        c.SetPonteiroEmissorECF(1);
        c.SetNumeroCOO(coo);
        c.SetTipoOrigem(origem);
        c.SetSituacao(situacao);
        c.SetDataMovimentacao(dia);
        c.SetDataEmissao(dia);
        c.SetVlrTotalPis(V(150));
        c.SetVlrTotalCofins(V(690));
        int64_t total = 0;
        for (const auto& i : itens) {
            c.AdicionaItem(i);
            // Cancelled items count too: the first coupon of the profile A test shows 17,00, from
            // 10,00 + 2,00 + 5,00.
            total += i.GetVlrFinalItem().int64;
        }
        c.SetVlrTotalAPagar(V(total));
        dados_->DefineRegistro(posicao, c);
        _REG_QH_POSICAO_CUPOMPS p{};
        p.Posicao = posicao;
        dados_->posicoesCupom.push_back(p);
    }
};

TEST_F(Cotepe0908Cupons, ProfileAReductionZWithCouponsAndAnalyticTotals) {
    Mapa(1, kDia);
    // In turn a good item, a cancelled one and a service; just the first and the last may reach
    // C470 and C490.
    Cupom(1, 10, 1, 1, kDia, {Item(7, 100000), Item(7, 20000, 2), Item(8, 50000)});
    Cupom(2, 11, 1, 2, kDia, {Item(7, 30000)});
    Cupom(3, 12, 8, 1, kDia, {Item(7, 40000)});     // manual sale: C350, not C460
    Cupom(4, 13, 1, 1, kDia + 1, {Item(7, 5000)});  // no reduction Z: counted nowhere
    Cupom(5, 14, 1, 1, kDia, {Item(7, 10000)});
    ASSERT_TRUE(Gera()) << Erro();
    EXPECT_EQ(Registro("C400"),
              std::vector<std::string>{"|C400|2D|ECF SIMULADO|ZV2026ECF00000000001|1|"});
    EXPECT_EQ(Registro("C405"), std::vector<std::string>{"|C405|05122026|1|1|99|123,45|30,00|"});
    // 0.015 twice, truncated after each coupon; the cancelled coupon adds nothing.
    EXPECT_EQ(Registro("C410"), std::vector<std::string>{"|C410|0,02|0,12|"});
    // Only totalisers above zero, the fixed ones with sequence 1.
    EXPECT_EQ(Registro("C420"),
              (std::vector<std::string>{"|C420|Can-T|5,00|1||", "|C420|01T1800|10,00|1||"}));
    const auto c460 = Registro("C460");
    // Coupons 10, 11 and 14: the manual sale and the one without a reduction have no C460.
    ASSERT_EQ(c460.size(), 3u);
    EXPECT_EQ(c460[0], "|C460|2D|00|10|05122026|17,00|0,01|0,06|||");
    EXPECT_EQ(c460[1], "|C460|2D|02|11|||||||");
    // The cancelled item has no C470; the service has its "S"; VL_PIS and
    // VL_COFINS are the item's values, not its incidence factors.
    const auto c470 = Registro("C470");
    // Two lines from coupon 10 and one from coupon 14.
    ASSERT_EQ(c470.size(), 3u);
    EXPECT_EQ(c470[0], "|C470|P0007|1,500||UN|10,00|000|5102|18,00|0,01|0,06|");
    EXPECT_EQ(c470[1].substr(0, 12), "|C470|SS1001");
    const auto c490 = Registro("C490");
    ASSERT_EQ(c490.size(), 2u);
    // The order of the groups depends on the map, so both lines are searched as one text.
    const std::string todos = c490[0] + c490[1];
    // ICMS computed on the final value: 11,00 x 18% = 1,98.
    EXPECT_NE(todos.find("|C490|000|5102|18,00|11,00|11,00|1,98||"), std::string::npos);
    EXPECT_NE(todos.find("|C490|090|5933|0,00|5,00|0,00|0,00||"), std::string::npos);
    // C490's 1,98 and C390's 0,72.
    EXPECT_EQ(Registro("E110")[0].substr(0, 16), "|E110|2,70|0,00|");
    // Profile A: the manual sale note and its analytic total.
    EXPECT_EQ(Registro("C350").size(), 1u);
    EXPECT_EQ(Registro("C370").size(), 1u);
    EXPECT_EQ(Registro("C390")[0], "|C390|000|5102|18,00|4,00|4,00|0,72|||");
    EXPECT_TRUE(Registro("C495").empty());
    EXPECT_TRUE(Registro("C300").empty());
}

// A service is taxed by ISS: its C470 stands under the CST, CFOP and rate of
// the C490 that groups it (090, 5933, 0), never its ISS rate as ALIQ_ICMS;
// every C470 has a C490 of its own three.
// The tax authority adds the VL_ICMS the analytic lines show: each line's
// cents are cut before the settlement adds them.
TEST_F(Cotepe0908Cupons, SettlementAddsTheAnalyticLinesAsWritten) {
    Mapa(1, kDia);
    // The uncut values show where the cents are dropped.
    Cupom(1, 10, 1, 1, kDia, {Item(7, 111100)});  // 11,11 x 18% = 1,9998
    Cupom(2, 12, 8, 1, kDia, {Item(7, 40550)});   // 4,055 x 18% = 0,7299
    ASSERT_TRUE(Gera()) << Erro();
    EXPECT_EQ(Registro("C490")[0], "|C490|000|5102|18,00|11,11|11,11|1,99||");
    EXPECT_EQ(Registro("C390")[0].substr(0, 33), "|C390|000|5102|18,00|4,05|4,05|0,");
    EXPECT_NE(Registro("C390")[0].find("|0,72|"), std::string::npos);
    // 1,99 + 0,72 = 2,71. Adding first and cutting later would give 1,9998 + 0,7299 = 2,7297,
    // written as 2,72.
    EXPECT_EQ(Registro("E110")[0].substr(0, 16), "|E110|2,71|0,00|");
    EXPECT_EQ(Registro("E116")[0].substr(0, 15), "|E116|000|2,71|");
}

TEST_F(Cotepe0908Cupons, ProfileAServiceItemHasTheCstCfopAndRateOfItsC490) {
    Mapa(1, kDia);
    Cupom(1, 10, 1, 1, kDia, {Item(7, 100000), Item(8, 50000)});
    ASSERT_TRUE(Gera()) << Erro();
    const auto c470 = Registro("C470");
    ASSERT_EQ(c470.size(), 2u);
    EXPECT_EQ(c470[1], "|C470|SS1001|1,500||UN|5,00|090|5933|0,00|0,01|0,06|");
    // Splits a line at the bars and keeps empty fields, so positions do not shift: c[0] is the
    // register code, c[1] the field after it.
    auto campos = [](const std::string& l) {
        std::vector<std::string> c;
        for (size_t p = 0, q; (q = l.find('|', p + 1)) != std::string::npos; p = q)
            c.push_back(l.substr(p + 1, q - p - 1));
        return c;
    };
    std::vector<std::vector<std::string>> grupos;
    for (const std::string& l : Registro("C490")) {
        const auto c = campos(l);
        // CST, CFOP and rate, which in C470 are fields 6 to 8 because product, quantity,
        // description, unit and value come before them.
        grupos.push_back({c[1], c[2], c[3]});
    }
    for (const std::string& l : c470) {
        const auto c = campos(l);
        const std::vector<std::string> tres = {c[6], c[7], c[8]};
        EXPECT_NE(std::find(grupos.begin(), grupos.end(), tres), grupos.end()) << l;
    }
}

// A day of manual sales gets one C300, in date order, however its notes come;
// a cancelled note is named in C310 and counts in no total.
TEST_F(Cotepe0908Cupons, ProfileBOneC300PerDayAndCancelledNotesOnlyInC310) {
    // The notes come out of order on purpose: 20, then 30 of the next day, then 21 cancelled, then
    // 19.
    Cupom(1, 20, 8, 1, kDia, {Item(7, 10000)});
    Cupom(2, 30, 128, 1, kDia + 1, {Item(7, 20000)});
    Cupom(3, 21, 8, 2, kDia, {Item(7, 99000)});
    Cupom(4, 19, 128, 1, kDia, {Item(7, 5000)});
    ASSERT_TRUE(Gera(20261201, 20261231, 'B')) << Erro();
    // The first day runs from 19 to 21, the cancelled number included, yet its 1,50 is just 1,00 +
    // 0,50. COFINS is cut after adding: 0,069 twice is 0,138, so 0,13, whereas C410 cuts after
    // each coupon and reaches 0,12.
    EXPECT_EQ(Registro("C300"),
              (std::vector<std::string>{"|C300|02|U||19|21|05122026|1,50|0,03|0,13||",
                                        "|C300|02|U||30|30|06122026|2,00|0,01|0,06||"}));
    EXPECT_EQ(Registro("C310"), std::vector<std::string>{"|C310|21|"});
    const auto c320 = Registro("C320");
    ASSERT_EQ(c320.size(), 2u);
    EXPECT_EQ(c320[0], "|C320|000|5102|18,00|1,50|1,50|0,27|0,00||");
    // Both valid notes of the day fall into one product line: quantity 1,500 twice, value 1,50.
    EXPECT_EQ(Registro("C321")[0], "|C321|P0007|3,000|UN|1,50|0,00|1,50|0,27|0,03|0,13|");
    // ICMS of the two days: 0,27 + 0,36.
    EXPECT_EQ(Registro("E110")[0].substr(0, 16), "|E110|0,63|0,00|");
    EXPECT_TRUE(Registro("C350").empty());
}

TEST_F(Cotepe0908Cupons, ProfileBItemsPerTotaliserAndNoServices) {
    Mapa(1, kDia);
    // The service must vanish under profile B: one C425 and one C490, both from product 7.
    Cupom(1, 10, 1, 1, kDia, {Item(7, 100000), Item(8, 50000)});
    ASSERT_TRUE(Gera(20261201, 20261231, 'B')) << Erro();
    EXPECT_EQ(Registro("C425"), std::vector<std::string>{"|C425|P0007|1,500|UN|10,00|0,01|0,06|"});
    EXPECT_TRUE(Registro("C460").empty());
    EXPECT_EQ(Registro("C490").size(), 1u);
}

TEST_F(Cotepe0908Cupons, BahiaGetsTheItemsOfThePeriod) {
    CQHDadosFilial filial = dados_->Armazem<CQHDadosFilial>().porNumero[1];
    // Lower case checks that the state is compared without regard to case.
    filial.SetEstado("ba");
    dados_->DefineRegistro(1u, filial);
    Mapa(1, kDia);
    Cupom(1, 10, 1, 1, kDia, {Item(7, 100000), Item(7, 20000)});
    ASSERT_TRUE(Gera()) << Erro();
    // The two sales of product 7 are joined: quantity 3,000, value 12,00 and ICMS 1,80 + 0,36 =
    // 2,16.
    EXPECT_EQ(Registro("C495"),
              std::vector<std::string>{
                  "|C495|0,00|P0007|3,000||UN|12,00|0,00|0,00|0,00|12,00|2,16|0,00|0,00|0,00|"});
}

TEST_F(Cotepe0908Cupons, PrinterThatCannotBeReadStopsTheFile) {
    Mapa(1, kDia);
    // The reduction still names printer 1, so its read fails; the run must return false and leave
    // no file behind.
    dados_->RemoveRegistros<CQHDadosEmissorECF>();
    EXPECT_FALSE(Gera());
    EXPECT_TRUE(Gerados().empty());
}

TEST_F(Cotepe0908Cupons, ReducedFileHasOpeningProductsAndPrinterRegistersOnly) {
    Mapa(1, kDia);
    Cupom(1, 10, 1, 1, kDia, {Item(7, 100000)});
    // A fresh generator with its parameters filled by hand: what is not set here stays zero, and
    // that choice yields the reduced file.
    gerador_ = std::make_unique<G>();
    ASSERT_EQ(gerador_->Inicializa("DEMO", 1, 1), 0);
    G::REG_PARAMETROS p{};
    p.PonteiroFilial = 1;
    p.DataInicial = 20261201;
    p.DataFinal = 20261231;
    p.Perfil = 'A';
    ASSERT_TRUE(gerador_->GerarArquivoSpedFiscal(p)) << Erro();
    std::vector<std::string> codigos;
    // Takes the four characters after the first bar, the register code.
    for (const auto& l : Arquivo()) codigos.push_back(l.substr(1, 4));
    // The sequence matters as well as the set: each child register must follow its parent.
    EXPECT_EQ(codigos, (std::vector<std::string>{"0000", "0190", "0200", "C400", "C405", "C410",
                                                 "C420", "C420", "C460", "C470", "C490"}));
    // The reduced file has to carry a valid signature too.
    EXPECT_TRUE(AssinaturaConfere(gerador_->GetNomeArquivo()));
}

}  // namespace
