/*
 * Checks how CQHAcessoECF turns a coupon into driver fields, footer text and printed tape. The
 * first tests fill a REG_VBDRIVER_CUPOM_FISCAL without opening a coupon, the footer tests call
 * static functions that need no fixture, and the rest run coupons through the fixture's acesso
 * object. Records go into dados first and the coupon refers to them by number. A sale then follows
 * PreparaVenda, AbrirCupomFiscal, VenderItem, AdicionaItem, Paga and FinalizaVenda. Results are
 * read back from the tape, the operations logged and the last notice.
 */
#include "vbnucleo/registros/QHDadosCliente.h"
#include "vbnucleo/registros/QHDadosVendedor.h"
#include "vbtelas/impressora/AcessoECFTeste.h"

namespace {

using CQHAcessoECFCupomTest = AcessoECFTeste;

// The driver's text fields have a fixed width, and a full one may have no terminator: strnlen
// stops at largura, so the read stays inside the field. Pass the field's real size, since a larger
// one would read into its neighbour.
std::string Campo(const char* campo, size_t largura) {
    return std::string(campo, strnlen(campo, largura));
}

// The same coupon and the same r serve all four calls, so each call must also overwrite what the
// one before it left in the fields.
TEST_F(CQHAcessoECFCupomTest, ClienteCadastradoDaALinhaDeEndereco) {
    ASSERT_TRUE(acesso->InicializaAcesso(false, false));
    CQHDadosCupom cupom;
    cupom.SetTipoOrigem(4);
    REG_VBDRIVER_CUPOM_FISCAL r;
    ASSERT_TRUE(acesso->SetDadosToRegCupomFiscal(&cupom, r));
    // With neither a customer record nor typed customer data the call still succeeds and leaves
    // the customer's fields empty.
    EXPECT_EQ(Campo(r.Nome, 31), "");
    EXPECT_EQ(Campo(r.Endereco, 80), "");
    EXPECT_EQ(r.TipoOrigem, 4);

    CQHDadosCliente cliente;
    cliente.SetCodigo("C0001");
    cliente.SetNome("MARIA DA SILVA");
    cliente.SetCnpjCpf("123.456.789-09");
    cliente.SetEndereco("RUA DAS FLORES");
    cliente.SetNumero(10);
    cliente.SetNomeCidade("CAMPINAS");
    cliente.SetSiglaEstado("SP");
    dados.DefineRegistro(9u, cliente);
    cupom.SetPonteiroCliente(9);
    ASSERT_TRUE(acesso->SetDadosToRegCupomFiscal(&cupom, r));
    // The line is street, comma and number, then city and state, each after " - ".
    EXPECT_EQ(Campo(r.Endereco, 80), "RUA DAS FLORES, 10 - CAMPINAS - SP");
    EXPECT_EQ(Campo(r.Codigo, 12), "C0001");
    EXPECT_EQ(Campo(r.CpfCnpj, 31), "123.456.789-09");

    // Number, city and state stay filled in here. Without a street the whole line is empty, not "
    // 10 - CAMPINAS - SP", and the address of customer 9 does not linger in r.
    cliente.SetEndereco("");
    dados.DefineRegistro(10u, cliente);
    cupom.SetPonteiroCliente(10);
    ASSERT_TRUE(acesso->SetDadosToRegCupomFiscal(&cupom, r));
    EXPECT_EQ(Campo(r.Endereco, 80), "");

    // No customer is stored under 11: a pointer that leads nowhere makes the call fail with notice
    // 206, unlike a coupon with no customer at all.
    cupom.SetPonteiroCliente(11);
    EXPECT_FALSE(acesso->SetDadosToRegCupomFiscal(&cupom, r));
    EXPECT_EQ(Aviso(), 206u);
}

TEST_F(CQHAcessoECFCupomTest, ClienteDigitadoSemCodigoEDAVComEquipamento) {
    ASSERT_TRUE(acesso->InicializaAcesso(false, false));
    CQHDadosCupom cupom;
    // Typed customer data travels inside the coupon and needs no record in dados, which is why the
    // customer code comes out empty below.
    CQHDadosCupomDadosCliente digitado;
    digitado.SetCpfCnpj("12345678909");
    digitado.SetNomeCliente("JOSE");
    digitado.SetEnderecoCliente("AV. BRASIL");
    digitado.SetComplementoCliente("AP 3");
    digitado.SetMunicipioCliente("SANTOS");
    cupom.AdicionaCliente(digitado);
    cupom.SetChaveCompostaPVDAV(77);
    cupom.SetNumeroSequencialPVDAV(1234);
    cupom.SetInfoEquipamento("FURADEIRA X");
    cupom.SetTipoOrigem(16);
    REG_VBDRIVER_CUPOM_FISCAL r;
    ASSERT_TRUE(acesso->SetDadosToRegCupomFiscal(&cupom, r));
    // No number was typed, so the complement follows the street after a blank, and with no state
    // the line ends at the city.
    EXPECT_EQ(Campo(r.Endereco, 80), "AV. BRASIL AP 3 - SANTOS");
    EXPECT_EQ(Campo(r.Codigo, 12), "");
    // Of the two values set for the PV/DAV, the field takes the sequential number 1234 and not the
    // composite key 77.
    EXPECT_EQ(r.NumeroPVDAV, 1234);
    EXPECT_EQ(Campo(r.InfoEquipamento, 69), "FURADEIRA X");
}

// A typed client's name with a line break, a tab, UTF-8 and a C1 byte
// reaches the printer's fields as printable Windows-1252 (escapes: the
// sources compile to Windows-1252).
TEST_F(CQHAcessoECFCupomTest, ClientTextWithControlBytesReachesThePrinterAsFiscalText) {
    ASSERT_TRUE(acesso->InicializaAcesso(false, false));
    CQHDadosCupom cupom;
    CQHDadosCupomDadosCliente digitado;
    // CR, LF and tab become one blank each. The three bytes E2 82 AC are the euro sign in UTF-8
    // and shrink to the single byte 80 of Windows-1252. The byte 81 has no character there and
    // turns into the last blank. The bars are printable and stay.
    digitado.SetNomeCliente("ANA\r\n|R04|X\t\xE2\x82\xAC\x81");
    digitado.SetEnderecoCliente("RUA\nA");
    cupom.AdicionaCliente(digitado);
    REG_VBDRIVER_CUPOM_FISCAL r;
    ASSERT_TRUE(acesso->SetDadosToRegCupomFiscal(&cupom, r));
    EXPECT_EQ(Campo(r.Nome, 31), "ANA  |R04|X \x80 ");
    // Only the first five characters are compared: the lone LF gives one blank, and what follows
    // the street is left unchecked.
    EXPECT_EQ(Campo(r.Endereco, 80).substr(0, 5), "RUA A");
}

TEST(CQHAcessoECFRodape, ControlBytesOfAFooterLineBecomeBlanks) {
    const std::string texto = CQHAcessoECF::JuntaLinhasRodape({"A\r\nB\tC\x90"});
    // The seven bytes of the line give seven characters, so 41 blanks fill it up to the 48 columns
    // before CR LF.
    EXPECT_EQ(texto, "A  B C " + std::string(41, ' ') + "\r\n");
}

TEST(CQHAcessoECFRodape, LinhasCortadasEm48ComCRLF) {
    std::string linha(100, 'x');
    std::string texto = CQHAcessoECF::JuntaLinhasRodape({linha, "", "fim"});
    // Each row takes 48 columns plus CR LF, 50 bytes. The 100 characters split into 48, 48 and 4,
    // the empty line gives no row, and "fim" takes the fourth: 200 bytes, with the third row at
    // offset 100 and the last at 150.
    ASSERT_EQ(texto.size(), 4u * 50u);
    EXPECT_EQ(texto.substr(0, 50), std::string(48, 'x') + "\r\n");
    EXPECT_EQ(texto.substr(100, 50), "xxxx" + std::string(44, ' ') + "\r\n");
    EXPECT_EQ(texto.substr(150, 5), "fim  ");
}

// The approximate-taxes line, against sums worked out by hand in decimal
// arithmetic: each item's tax is added and brought to cents (halves up), the
// percentage is tax x 100 / net total, to cents, halves up.
struct ItemImposto {
    bool cancelado;
    // A non-zero aproximado stands for the item's whole tax. When it is zero, the other four are
    // added up in its place.
    int64_t aproximado, icms, cofins, ipi, pis;  // ten-thousandths
};
struct CasoImposto {
    const char* nome;
    std::vector<ItemImposto> itens;
    // This is the divisor of the percentage. Zero is a valid value and must give 0,00% instead of
    // a division by zero.
    int64_t liquido;  // ten-thousandths
    // An empty source leaves the " Fonte: " ending off the line.
    const char* fonte;
    const char* esperado;
};

// The percentage cannot go through a plain double: the one nearest to 1.005 lies just below it and
// would round to 1.00, where the "halves go up" case expects 1,01.
TEST(CQHAcessoECFRodape, ImpostosAproximadosSoDosItensVivosSobreOTotalLiquido) {
    const CasoImposto casos[] = {
        // 1.2345 -> 1.23; + 0.8250 = 2.0550 -> 2.06 (the cancelled 6567.6455
        // left out); 2.06 x 100 / 7.85 = 26.2420... -> 26.24.
        {"cancelled item left out",
         {{false, 12345, 0, 0, 0, 0}, {false, 8250, 0, 0, 0, 0}, {true, 65676455, 0, 0, 0, 0}},
         78500, "", "Vlr Aprox Tributos R$ 2,06 (26,24%)"},
        // No approximate amount: 0.54 + 0.3040 + 0 + 0.0660 = 0.91; + 0.44 =
        // 1.35 (the cancelled item's 3.00 of ICMS left out); the coupon's
        // discount brings the net total to 9.05: 1.35 x 100 / 9.05 =
        // 14.9171... -> 14.92.
        {"item taxes when no approximate amount, coupon discount",
         {{false, 0, 5400, 3040, 0, 660}, {true, 0, 30000, 0, 0, 0}, {false, 4400, 0, 0, 0, 0}},
         90500, "IBPT", "Vlr Aprox Tributos R$ 1,35 (14,92%) Fonte: IBPT"},
        // 1.80 + 1.20 = 3.00; a 2% surcharge makes the net total 10.20:
        // 3.00 x 100 / 10.20 = 29.4117... -> 29.41.
        {"surcharge", {{false, 18000, 0, 0, 0, 0}, {false, 12000, 0, 0, 0, 0}}, 102000, "",
         "Vlr Aprox Tributos R$ 3,00 (29,41%)"},
        // 0.0050 -> 0.01 on its own; + 2.0000 = 2.01; 2.01 x 100 / 200.00 =
        // 1.005 exactly -> 1.01.
        {"halves go up", {{false, 50, 0, 0, 0, 0}, {false, 20000, 0, 0, 0, 0}}, 2000000, "",
         "Vlr Aprox Tributos R$ 2,01 (1,01%)"},
        // Every item cancelled: nothing to pay, no percentage.
        {"every item cancelled", {{true, 10000, 0, 0, 0, 0}}, 0, "",
         "Vlr Aprox Tributos R$ 0,00 (0,00%)"},
    };
    for (const CasoImposto& caso : casos) {
        CQHDadosCupom cupom;
        for (const ItemImposto& i : caso.itens) {
            CQHDadosCupomItem item;
            // A cancelled item stays in the coupon and is marked only by its situation, so
            // LinhaImpostos has to skip it by that mark.
            item.SetSituacaoItem(i.cancelado ? CQHDadosCupomItem::kSituacaoItemCancelado
                                             : CQHDadosCupomItem::kSituacaoItemVendido);
            item.SetVlrTotalAproxTributos(CyDe(i.aproximado));
            item.SetVlrAliquota(CyDe(i.icms));
            item.SetVlrCofins(CyDe(i.cofins));
            item.SetVlrIPI(CyDe(i.ipi));
            item.SetVlrPis(CyDe(i.pis));
            cupom.AdicionaItem(item);
        }
        cupom.SetVlrTotalAPagar(CyDe(caso.liquido));
        EXPECT_EQ(CQHAcessoECF::LinhaImpostos(cupom, caso.fonte), caso.esperado) << caso.nome;
    }
}

TEST_F(CQHAcessoECFCupomTest, VendaCompletaRegistraPassosNoControle) {
    PreparaVenda();
    CQHDadosVendedor vendedor;
    vendedor.SetNome("JOAO");
    dados.DefineRegistro(5u, vendedor);
    CQHDadosCupom cupom;
    cupom.SetPonteiroVendedor(5);
    cupom.SetTipoOrigem(4);
    cupom.SetChaveCompostaPVDAV(1);
    cupom.SetNumeroSequencialPVDAV(1234);
    cupom.SetVlrTotalAPagar(CyDe(180000));
    bool aberto = false;
    ASSERT_TRUE(acesso->AbrirCupomFiscal(&cupom, aberto)) << Aviso();
    EXPECT_TRUE(aberto);
    // Quantity is in thousandths, price and discount in cents: 2.000 x 10.00 less 2.00. CY amounts
    // count ten-thousandths, so the 18.00 due is 180000.
    CQHDadosCupomItem item = Item(1, 2000, 1000, 200);
    ASSERT_TRUE(acesso->VenderItem(&item)) << Aviso();
    EXPECT_TRUE(acesso->GetStatusVendaUltimoItem());
    EXPECT_EQ(item.GetVlrTotalItem().int64, 200000);  // gross: 2 x 10.00
    // The discount is a separate command after the sale. The item's total stays at the gross
    // 20.00, while the printer's subtotal falls to 18.00.
    ASSERT_TRUE(acesso->EfetuaAcrescimoDescontoItem(&item)) << Aviso();
    CY subtotal{};
    ASSERT_TRUE(acesso->GetSubTotal(subtotal));
    EXPECT_EQ(subtotal.int64, 180000);
    cupom.AdicionaItem(item);
    // The card form is given first; the printer gets the cash first.
    Paga(cupom, {{2, 1000, true}, {1, 800, false}});
    // Card 10.00 and cash 8.00 make up exactly the 18.00 due.
    ASSERT_TRUE(acesso->FinalizaVenda(&cupom)) << Aviso();
    // Only the opening (5) and the closing (11) of the coupon are logged; selling and discounting
    // the item add no record.
    EXPECT_EQ(OperacoesGravadas(), (std::vector<uint16_t>{5, 11}));
    EXPECT_FALSE(acesso->ExisteCupomFiscalAberto());

    std::string bobina = Bobina();
    EXPECT_NE(bobina.find("DAV0000000001234"), std::string::npos);
    EXPECT_NE(bobina.find("Vendedor: JOAO"), std::string::npos);
    EXPECT_NE(bobina.find("Vlr Aprox Tributos R$ 0,00 (0,00%)"), std::string::npos);
    EXPECT_NE(bobina.find("MD-5:"), std::string::npos);
    EXPECT_LT(bobina.find("Dinheiro"), bobina.find("Cartao"));
    // The log's GT is the printer's.
    CY gt{};
    ASSERT_TRUE(Driver().GrandeTotal(gt));
    EXPECT_EQ(dados.Gravados<CQHDadosControleEmissorECF>().back().GetGrandeTotal().int64, gt.int64);
    EXPECT_EQ(acesso->ValidaTotalizadorGeralPAF(), 1);
}

TEST_F(CQHAcessoECFCupomTest, FechamentoRepetidoNaoReenviaOQueAImpressoraJaTem) {
    PreparaVenda();
    CQHDadosCupom cupom;
    bool aberto = false;
    ASSERT_TRUE(acesso->AbrirCupomFiscal(&cupom, aberto));
    CQHDadosCupomItem item = Item(1, 1000, 4000);
    ASSERT_TRUE(acesso->VenderItem(&item));
    cupom.AdicionaItem(item);
    // Only 30.00 reach the printer the first time: short of 40.00.
    CQHDadosCupom curto = cupom;
    // The payment goes into the copy, so cupom still has none when the second attempt fills it in.
    Paga(curto, {{1, 3000, false}});
    EXPECT_FALSE(acesso->FinalizaVenda(&curto));
    EXPECT_EQ(Aviso(), 9009u);
    CY pago{};
    // The refused closing leaves the coupon open with the 30.00 already registered on the printer,
    // and the second attempt has to count on that amount.
    ASSERT_TRUE(Driver().GetValorPagoCupomAberto(pago));
    ASSERT_EQ(pago.int64, 300000);
    // 20.00 + 20.00: the first is covered by what was paid, the second is
    // sent whole.
    Paga(cupom, {{1, 2000, false}, {1, 2000, false}});
    ASSERT_TRUE(acesso->FinalizaVenda(&cupom)) << Aviso();
    CY troco{};
    EXPECT_FALSE(Driver().ExisteCupomFiscalAberto());
    // Despite its name, troco receives the gross sales here: 40.00, although 30.00 + 20.00 = 50.00
    // reached the printer. The 10.00 above the total is not counted as a sale.
    ASSERT_TRUE(Driver().VendaBruta(troco));
    EXPECT_EQ(troco.int64, 400000);
    // The refused attempt leaves no record of its own.
    EXPECT_EQ(OperacoesGravadas(), (std::vector<uint16_t>{5, 11}));
}

TEST_F(CQHAcessoECFCupomTest, AberturaRecusadaComCupomAbertoContaComoAberta) {
    PreparaVenda();
    // The coupon is opened straight on the driver, behind the access object's back, so the printer
    // has it open while the log knows nothing of it. AbrirCupomFiscal must then accept it and
    // write the missing 5.
    ASSERT_TRUE(Driver().AbrirCupom(REG_VBDRIVER_CUPOM_FISCAL{}));
    CQHDadosCupom cupom;
    bool aberto = false;
    EXPECT_TRUE(acesso->AbrirCupomFiscal(&cupom, aberto)) << Aviso();
    EXPECT_TRUE(aberto);
    EXPECT_EQ(OperacoesGravadas(), (std::vector<uint16_t>{5}));
}

TEST_F(CQHAcessoECFCupomTest, DiaNaoAbertoRecusaCupom) {
    PreparaVenda();
    dados.RemoveRegistros<CQHDadosControleEmissorECF>();
    DefineControle(0, 20261213);
    CQHDadosCupom cupom;
    // Starts as true so that the check below shows the refusal itself writing false.
    bool aberto = true;
    EXPECT_FALSE(acesso->AbrirCupomFiscal(&cupom, aberto));
    EXPECT_FALSE(aberto);
    // The same notice that EfetuaMovimentoCaixa gives when the day still has to be opened.
    EXPECT_EQ(Aviso(), 46u);
}

TEST_F(CQHAcessoECFCupomTest, CancelamentosDeItemEDeCupom) {
    PreparaVenda();
    CQHDadosCupom cupom;
    bool aberto = false;
    ASSERT_TRUE(acesso->AbrirCupomFiscal(&cupom, aberto));
    CQHDadosCupomItem item = Item(1, 1000, 500);
    ASSERT_TRUE(acesso->VenderItem(&item));
    ASSERT_TRUE(acesso->CancelarItemCupomFiscal(1));
    EXPECT_FALSE(acesso->CancelarItemCupomFiscal(1));
    EXPECT_EQ(Aviso(), 9008u);
    ASSERT_TRUE(acesso->CancelarCupomFiscal(&cupom)) << Aviso();
    // Neither the item's cancellation nor the refused second one is logged; 7 is the cancellation
    // of the coupon, which is accepted even with its only item already cancelled.
    EXPECT_EQ(OperacoesGravadas(), (std::vector<uint16_t>{5, 7}));
    EXPECT_FALSE(acesso->ExisteCupomFiscalAberto());
}

TEST_F(CQHAcessoECFCupomTest, ProdutoOuUnidadeIlegiveis) {
    PreparaVenda();
    CQHDadosCupom cupom;
    bool aberto = false;
    ASSERT_TRUE(acesso->AbrirCupomFiscal(&cupom, aberto));
    CQHDadosCupomItem item = Item(1, 1000, 500);
    item.SetPonteiroProdutoServicoChave(99);
    EXPECT_FALSE(acesso->VenderItem(&item));
    EXPECT_EQ(Aviso(), 206u);
    EXPECT_FALSE(acesso->GetStatusVendaUltimoItem());
    // The product is readable again, but the unit it points to is gone, which has its own notice,
    // 220 instead of 206.
    dados.RemoveRegistros<CQHDadosUnidadeMedida>();
    item.SetPonteiroProdutoServicoChave(1);
    EXPECT_FALSE(acesso->VenderItem(&item));
    EXPECT_EQ(Aviso(), 220u);
}

TEST_F(CQHAcessoECFCupomTest, RodapeComProgramasEstaduaisEImpostosAproximados) {
    CQHDadosMestreFilial mestreFilial;
    mestreFilial.SetConfiguracaoPAF_MinasLegal(1);
    mestreFilial.SetConfiguracaoPAF_CupomMania(1);
    mestreFilial.SetConfiguracaoPAF_NotaLegal(1);
    mestreFilial.SetConfiguracaoPAF_ParaibaLegal(1);
    dados.DefineRegistro(kFilial, mestreFilial);
    CQHDadosFilial filial;
    filial.SetCnpjCpf("12.345.678/0001-95");
    filial.SetInscricaoEstadual("123.456.789.110");
    filial.SetIncProgConcessaoCreditosLei415908(1);
    dados.DefineRegistro(kFilial, filial);
    CQHDadosConfiguracoes configuracoes;
    configuracoes.SetFonteVlrAproxTributos("IBPT");
    PreparaVenda();
    // Must come after PreparaVenda, which stores a default configuration under the same number 0
    // and would wipe out the source set above.
    dados.DefineRegistro(0u, configuracoes);

    CQHDadosCupom cupom;
    cupom.SetDataEmissao(20261214);
    cupom.SetNumeroCOO(42);
    cupom.SetVlrTotalAPagar(CyDe(1505000));  // 150.50
    CQHDadosCupomDadosCliente digitado;
    digitado.SetCpfCnpj("12345678909");
    cupom.AdicionaCliente(digitado);
    bool aberto = false;
    ASSERT_TRUE(acesso->AbrirCupomFiscal(&cupom, aberto)) << Aviso();
    CQHDadosCupomItem produto = Item(1, 1000, 10050);
    produto.SetVlrAliquota(CyDe(180900));  // ICMS 18.09
    // The approximate amount replaces the ICMS in the taxes line only; the NOTA LEGAL line still
    // prints 18,09.
    produto.SetVlrTotalAproxTributos(CyDe(250000));
    CQHDadosCupomItem servico = Item(2, 1000, 5000);
    // The type 'S' makes the same VlrAliquota field count as ISS, printed as 2,50 beside the ICMS
    // of the product.
    servico.SetTipoProdutoServico('S');
    servico.SetVlrAliquota(CyDe(25000));  // ISS 2.50
    servico.SetVlrPis(CyDe(3300));
    servico.SetVlrCofins(CyDe(15200));
    ASSERT_TRUE(acesso->VenderItem(&produto)) << Aviso();
    ASSERT_TRUE(acesso->VenderItem(&servico)) << Aviso();
    cupom.AdicionaItem(produto);
    cupom.AdicionaItem(servico);
    // 100.50 + 50.00 = 150.50, the total that the state programmes' lines print in cents as 15050.
    Paga(cupom, {{1, 15050, false}});
    ASSERT_TRUE(acesso->FinalizaVenda(&cupom)) << Aviso();

    std::string bobina = Bobina();
    for (const char* linha :
         {"MINAS LEGAL: 12345678000195 14122026 15050", "CUPOM MANIA, CONCORRA A PRÊMIOS",
          "ENVIE SMS P/ 6789: 12345678141226000042012", "ESTABELECIMENTO INCLUÍDO NO PROGRAMA DE",
          "CONCESSÃO DE CRÉDITOS - LEI nº 4.159/08", "<b>NOTA LEGAL</b>: ICMS = 18,09 ISS = 2,50",
          "PARAÍBA LEGAL - RECEITA CIDADÃ",
          // 49 characters: the 48th column ends the first piece.
          "TORPEDO PREMIADO: 123456789 14122026 000042 1505\r\n0",
          // 25.00 + 2.50 + 0.33 + 1.52 = 29.35, 19.50% of 150.50
          "Vlr Aprox Tributos R$ 29,35 (19,50%) Fonte: IBPT"}) {
        EXPECT_NE(bobina.find(linha), std::string::npos) << linha;
    }
    EXPECT_NE(bobina.find("\"NL\""), std::string::npos);
}

}  // namespace
