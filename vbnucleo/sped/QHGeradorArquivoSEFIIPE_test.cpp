/*
 * Runs the SEF II generator over records kept by the test fixture and compares the text lines it
 * writes. A test first stores its coupons, then calls GeraSef, which builds a new generator and
 * runs it for December 2026, and only then reads the file back through LinhasSef or RegistroSef.
 * Coupons refer to the printer, buyer, product and service by fixed positions, so those numbers
 * must agree between SetUp, Item and Cupom. Failure tests make one named operation fail and check
 * that the run answers false and leaves no file. The last test goes through GeraSefII and checks
 * its message numbers.
 */
#include "vbnucleo/sped/QHGeradorArquivoSEFIIPE.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vbnucleo/acesso/TabelaOperacoesAcesso.h"
#include "vbnucleo/registros/QHDadosCliente.h"
#include "vbnucleo/registros/QHDadosCupom.h"
#include "vbnucleo/registros/QHDadosEmissorECF.h"
#include "vbnucleo/registros/QHDadosMapaResumo.h"
#include "vbnucleo/sped/ConfereLeituraSped.h"
#include "vbnucleo/sped/Cotepe0908Teste.h"
#include "vbnucleo/sped/GeraSefII.h"

namespace {

using S = CQHGeradorArquivoSEFIIPE;

// The EFD fixture's branch, product and unit, with a printer, a buyer, a
// service and coupons stored by their position.
class SefII : public Cotepe0908 {
protected:
    // The base class must be set up first, since dados_ is used right after it. The positions
    // defined here, printer 1, buyer 5 and service 8, are the ones Cupom and Item point to.
    void SetUp() override {
        Cotepe0908::SetUp();
        CQHDadosEmissorECF ecf;
        ecf.SetCodigo("001");
        ecf.SetNumeroSerial("BE0123456789");
        dados_->DefineRegistro(1u, ecf);
        CQHDadosCliente cliente;
        cliente.SetCnpjCpf("123.456.789-09");
        dados_->DefineRegistro(5u, cliente);
        CQHDadosProdutoServico servico;
        servico.SetCodigoProdutoServicoVelmo("S1001");
        servico.SetPonteiroUnidadeMedida(1);
        servico.SetTipoProdutoServico('S');
        dados_->DefineRegistro(8u, servico);
        // This connection serves the test of GeraSefII; the other tests use the generator's own,
        // reached through sef_.
        ASSERT_GE(conexao_.Inicializa(DadosInicializaTeste(), false), 0);
        // These two numbers come back as |2|41| in the expected C600 lines.
        CQHDadosMapaResumo mapa;
        mapa.SetCRO(2);
        mapa.SetCRZ(41);
        dados_->DefineRegistro(1u, mapa);
    }

    // Product 7 (or the service 8), value in ten-thousandths, tax kind and rate.
    static CQHDadosCupomItem Item(uint32_t numero, int64_t valor, char st, int64_t aliquota,
                                  char tipo = 'P', const char* cst = "000") {
        // The quantity is 1, written as 10000 ten-thousandths, so the unit value equals the final
        // value. A value of 100000 is 10.00 and a rate of 180000 is 18.00. No discount or
        // surcharge is set, which is why those fields read 0,00.
        CQHDadosCupomItem i;
        i.SetNumeroItem(numero);
        i.SetPonteiroProdutoServicoChave(tipo == 'P' ? 7 : 8);
        i.SetTipoProdutoServico(static_cast<uint8_t>(tipo));
        i.SetQuantidade(V(10000));
        i.SetVlrUnitario(V(valor));
        i.SetVlrFinalItem(V(valor));
        i.SetSituacaoTributaria(static_cast<uint8_t>(st));
        i.SetAliquota(V(aliquota));
        i.SetCodigoSituacaoTributaria(cst);
        i.SetCodigoCFOP("5.102");
        return i;
    }
    // A coupon stored at position numero and listed by the coupon search.
    CQHDadosCupom& Cupom(uint32_t numero, uint8_t origem, uint8_t situacao,
                         std::vector<CQHDadosCupomItem> itens, uint32_t data = 20261203) {
        // The number is at once the COO and the storage position, so two coupons of one test need
        // different numbers.
        CQHDadosCupom c;
        c.SetNumeroCOO(numero);
        c.SetTipoOrigem(origem);
        c.SetSituacao(situacao);
        c.SetPonteiroEmissorECF(1);
        c.SetPonteiroCliente(5);
        c.SetDataEmissao(data);
        c.SetDataMovimentacao(data);
        // Adds up every item, cancelled ones included; a test that needs the reduced total sets it
        // afterwards.
        CURRENCY total{};
        for (const auto& i : itens) {
            c.AdicionaItem(i);
            total.int64 += i.GetVlrFinalItem().int64;
        }
        c.SetVlrTotalAPagar(total);
        dados_->DefineRegistro(numero, c);
        // Without this entry the coupon would be stored but not found by the search that feeds the
        // generator.
        _REG_QH_POSICAO_CUPOMPS p{};
        p.Posicao = numero;
        dados_->posicoesCupom.push_back(p);
        // Hands back the stored coupon and not the local one, so a change made by the caller is
        // seen by the generator.
        return dados_->Armazem<CQHDadosCupom>().porNumero[numero];
    }

    // A new generator for each run starts without the summaries an earlier run had found.
    // Inicializa is checked with EXPECT because ASSERT needs a function that returns void.
    bool GeraSef() {
        sef_ = std::make_unique<S>();
        EXPECT_EQ(sef_->Inicializa("DEMO", 1, 1), 0);
        return sef_->GerarArquivo(REG_QH_FILTRO_SEF{1, 20261201, 20261231});
    }
    std::vector<std::string> LinhasSef() { return Linhas(LeTudo(sef_->GetNomeArquivo())); }
    // The code is matched at the start of the line with a bar on both sides, so it is compared
    // with the whole first field. The result is empty when no such line exists, so a test that
    // takes element 0 relies on the line being there.
    std::vector<std::string> RegistroSef(const std::string& codigo) {
        std::vector<std::string> r;
        for (const std::string& l : LinhasSef())
            if (l.rfind("|" + codigo + "|", 0) == 0) r.push_back(l);
        return r;
    }
    // Reads the error of the generator's connection; conexao_ has its own.
    uint32_t ErroSef() { return sef_->GetConexoes()->GetUltimoErro()->GetCodigoErro(); }

    static CQHDadosInicializa DadosInicializaTeste() {
        CQHDadosInicializa d;
        d.SetEmpresa("DEMO");
        d.SetUsuario(1);
        d.SetNumeroSessao(1);
        return d;
    }

    // Empty until GeraSef has run, so the helpers that read the file or the error must come after
    // it.
    std::unique_ptr<S> sef_;
    CQHBufferDados conexao_;
};

// Pins the sizes of two plain records: a field added to either, or different padding, shows up
// here. The second holds sixteen values of eight bytes.
TEST(CQHGeradorArquivoSEFIIPE, FilterRecordIsTwelveBytes) {
    EXPECT_EQ(sizeof(REG_QH_FILTRO_SEF), 12u);
    EXPECT_EQ(sizeof(REG_QH_SEF_VALORES_CFC600), 16u * 8);
}

// With no coupon stored the run still succeeds and writes its first line. The dates change from
// 20261201 to 01122026 on the way.
TEST_F(SefII, EmptyPeriodHoldsOnlyTheOpeningLine) {
    ASSERT_TRUE(GeraSef()) << ErroSef();
    const std::string arquivo = LeTudo(sef_->GetNomeArquivo());
    EXPECT_EQ(arquivo,
              "|0000|LFPD|01122026|31122026|Comercio   Demonstracao Ltda|11222333000181|SP|"
              "110042490114|3550308||||2000|0|91|Brasil|Mercado Demo||0||\r\n");
    EXPECT_EQ(std::filesystem::path(sef_->GetNomeArquivo()).filename(), "SEFIIPE.txt");
    // Every coupon of the branch and period: no situation or origin mask.
    ASSERT_FALSE(dados_->filtrosCupom.empty());
    EXPECT_EQ(dados_->filtrosCupom.back().Situacao, 0);
    EXPECT_EQ(dados_->filtrosCupom.back().TipoOrigem, 0);
}

// Manual-sale and coupon-screen coupons go to C550 with a C560 per item;
// the printer's coupons to C600 with C610 per item; the stand-alone invoice
// and a cancelled coupon without items nowhere.
TEST_F(SefII, CouponsAreRoutedByOrigin) {
    // Total 15.00, but only the first item is taxed: base 10.00 and, at 18.00, ICMS 1.80. The
    // exempt 5.00 counts in the total alone.
    Cupom(501, CQHDadosCupom::kOrigemTelaRVM, 1,
          {Item(1, 100000, 'T', 180000), Item(2, 50000, 'I', 0, 'P', "040")});
    Cupom(502, CQHDadosCupom::kOrigemTelaCupom, 2, {});
    // Kind 'F' puts the 2.00 in the ninth value of C600, the last field of the line.
    Cupom(10, CQHDadosCupom::kOrigemCaixa, 1, {Item(1, 20000, 'F', 0, 'P', "060")});
    Cupom(11, CQHDadosCupom::kOrigemNFAvulsa, 1, {Item(1, 30000, 'N', 0, 'P', "041")});
    Cupom(12, CQHDadosCupom::kOrigemCaixa, 2, {});
    ASSERT_TRUE(GeraSef()) << ErroSef();
    std::vector<std::string> codigos;
    // Skips the leading bar and keeps the four characters of the code. The full sequence is
    // compared, so a missing, extra or misplaced line fails the test.
    for (const auto& l : LinhasSef()) codigos.push_back(l.substr(1, 4));
    // The stand-alone invoice (COO 11) was never printed: no printer coupon.
    EXPECT_EQ(codigos, (std::vector<std::string>{"0000", "C550", "C560", "C560", "C600", "C610"}));
    EXPECT_EQ(RegistroSef("C550")[0],
              "|C550|12345678909|0|02|00|U||501|03122026|SP10|15,00|0,00|0,00|15,00|10,00|1,80||");
    EXPECT_EQ(RegistroSef("C560")[0],
              "|C560|1|P0007|UN|10,000000|1,000000|0,00|0,00|10,00|000|5102|10,00|18,00|1,80|");
    EXPECT_EQ(RegistroSef("C600")[0],
              "|C600|12345678909|0|02|00|001|BE0123456789|2|41|10|03122026|SP10|2,00|0,00|0,00|"
              "0,00|0,00|0,00|0,00|0,00|0,00|2,00|");
    for (const auto& l : RegistroSef("C600")) EXPECT_EQ(l.find("|11|"), std::string::npos) << l;
}

// A cancelled coupon's ICMS was summed while its base was 0.
TEST_F(SefII, CancelledCouponHasNoIcms) {
    // Situation 2 is the cancelled one and gives code 90. The same item goes in one coupon of each
    // route, so both C550 and C600 are covered.
    Cupom(501, CQHDadosCupom::kOrigemTelaRVM, 2, {Item(1, 100000, 'T', 180000)});
    Cupom(10, CQHDadosCupom::kOrigemCaixa, 2, {Item(1, 100000, 'T', 180000)});
    ASSERT_TRUE(GeraSef()) << ErroSef();
    EXPECT_EQ(RegistroSef("C550")[0],
              "|C550|12345678909|0|02|90|U||501|03122026|SP10|10,00|0,00|0,00|10,00|0,00|0,00||");
    EXPECT_EQ(RegistroSef("C560")[0],
              "|C560|1|P0007|UN|10,000000|1,000000|0,00|0,00|10,00|000|5102|0,00|0,00|0,00|");
    // The 10,00 stands twice, first as the amount to pay and then as cancelled products, while
    // base and ICMS are 0,00.
    EXPECT_EQ(RegistroSef("C600")[0],
              "|C600|12345678909|0|02|90|001|BE0123456789|2|41|10|03122026|SP10|10,00|10,00|0,00|"
              "0,00|0,00|0,00|0,00|0,00|0,00|0,00|");
    // The item keeps its own value of 10,00 before the CST; the six amounts after the CFOP are all
    // zero.
    EXPECT_EQ(RegistroSef("C610")[0],
              "|C610|1|P0007|UN|10,000000|1,000000|0,00|0,00|10,00|000|5102|0,00|0,00|0,00|0,00|"
              "0,00|0,00|");
}

// An item cancelled on its own kept its value in the exempt and taxed
// totals of its coupon: it is only in the cancelled total.
TEST_F(SefII, CancelledItemIsOnlyInTheCancelledTotal) {
    // The two cancelled items are worth 4.85 and 3.00, and their sum is the 7,85 expected in C600.
    // One is exempt and one taxed, so both branches are covered.
    CQHDadosCupomItem cancelado = Item(2, 48500, 'I', 0, 'P', "040");
    cancelado.SetSituacaoItem(CQHDadosCupomItem::kSituacaoItemCancelado);
    CQHDadosCupomItem tributado = Item(3, 30000, 'T', 180000);
    tributado.SetSituacaoItem(CQHDadosCupomItem::kSituacaoItemCancelado);
    // Cupom would have stored 17.85, the sum of all three items, so the total is set to the 10.00
    // of the valid one.
    Cupom(10, CQHDadosCupom::kOrigemCaixa, 1, {Item(1, 100000, 'T', 180000), cancelado, tributado})
        .SetVlrTotalAPagar(V(100000));
    Cupom(501, CQHDadosCupom::kOrigemTelaRVM, 1, {Item(1, 100000, 'T', 180000), tributado})
        .SetVlrTotalAPagar(V(100000));
    ASSERT_TRUE(GeraSef()) << ErroSef();
    EXPECT_EQ(RegistroSef("C550")[0],
              "|C550|12345678909|0|02|00|U||501|03122026|SP10|10,00|0,00|0,00|10,00|10,00|1,80||");
    // Item 3 is the second item of coupon 501, hence index 1: its value of 3,00 stays on the line
    // with base, rate and tax at zero.
    EXPECT_EQ(RegistroSef("C560")[1],
              "|C560|3|P0007|UN|3,000000|1,000000|0,00|0,00|3,00|000|5102|0,00|0,00|0,00|");
    EXPECT_EQ(RegistroSef("C600")[0],
              "|C600|12345678909|0|02|00|001|BE0123456789|2|41|10|03122026|SP10|10,00|7,85|0,00|"
              "0,00|0,00|10,00|1,80|0,00|0,00|0,00|");
    EXPECT_EQ(RegistroSef("C610")[1],
              "|C610|2|P0007|UN|4,850000|1,000000|0,00|0,00|4,85|040|5102|0,00|0,00|0,00|0,00|"
              "0,00|0,00|");
}

// A service taxed above 0 gives C605 and a C615 after each C610; its ISS
// base and ISS are counted once, from the rate, not also from the stored
// tax value.
TEST_F(SefII, ServiceIssIsCountedOnce) {
    // A service of 100.00 at 5.00 gives an ISS of 5.00. The stored tax value is also 5.00, so
    // counting both would show as 10,00 in C605.
    CQHDadosCupomItem servico = Item(2, 1000000, 'S', 50000, 'S', "000");
    servico.SetVlrAliquota(V(50000));
    Cupom(10, CQHDadosCupom::kOrigemCaixa, 1, {Item(1, 100000, 'T', 180000), servico});
    ASSERT_TRUE(GeraSef()) << ErroSef();
    EXPECT_EQ(RegistroSef("C605"),
              std::vector<std::string>{"|C605|0,00|0,00|0,00|100,00|5,00|0,00|0,00|"});
    const auto c615 = RegistroSef("C615");
    ASSERT_EQ(c615.size(), 2u);
    // The product comes first in the coupon, and its C615 holds only zeros.
    EXPECT_EQ(c615[0], "|C615|0,00|0,00|0,00|0,00|0|");
    EXPECT_EQ(c615[1], "|C615|100,00|5,00|5,00|0,00|0|");
    // Value 4 of C600 is the taxed services.
    EXPECT_EQ(RegistroSef("C600")[0].substr(0, 5), "|C600");
    const auto valores = RegistroSef("C600")[0];
    // The amount to pay is 110.00, product and service together, but the ICMS base is the
    // product's 10.00.
    EXPECT_NE(valores.find("|110,00|0,00|0,00|0,00|100,00|10,00|1,80|"), std::string::npos)
        << valores;
}

// The first of three digits is kept and the last two are mapped: 10 to 00, 30 to 40, 70 to 20, so
// "110" becomes "100". A code of two digits gets a leading 0, "40" giving "040", and an empty one
// stays empty. AdicionaCST appends the closing bar itself.
TEST_F(SefII, TaxSituationCodes) {
    const struct {
        const char* entrada;
        const char* saida;
    } casos[] = {{"010", "000"}, {"030", "040"}, {"070", "020"}, {"110", "100"}, {"060", "060"},
                 {"000", "000"}, {"", ""},       {"40", "040"},  {"10", "000"},  {"70", "020"}};
    for (const auto& c : casos) {
        std::string linha = "|";
        S::AdicionaCST(linha, c.entrada);
        EXPECT_EQ(linha, "|" + std::string(c.saida) + "|") << c.entrada;
    }
}

// Field 10 of C610 is never empty: a service stands under the EFD's 090, an
// item stored without a CST takes the code of its tax situation.
TEST_F(SefII, ItemWithoutCstGetsTheCodeOfItsKind) {
    // The second case shows that a service takes 090 even when a code is stored, the last that a
    // product's stored code wins over its tax kind.
    const struct {
        char tipo, situacao;
        const char* cst;
        const char* esperado;
    } casos[] = {{'S', 'S', "", "090"}, {'S', 'S', "000", "090"}, {'P', 'T', "", "000"},
                 {'P', 'F', "", "060"}, {'P', 'I', "", "040"},   {'P', 'N', "", "041"},
                 {'P', 'T', "020", "020"}};
    std::vector<CQHDadosCupomItem> itens;
    uint32_t numero = 1;
    // All cases go into one coupon in table order, so the C610 at index i belongs to case i; the
    // size check before the loop guards that pairing.
    for (const auto& c : casos) itens.push_back(Item(numero++, 10000, c.situacao, 0, c.tipo, c.cst));
    Cupom(10, CQHDadosCupom::kOrigemCaixa, 1, itens);
    ASSERT_TRUE(GeraSef()) << ErroSef();
    const auto c610 = RegistroSef("C610");
    ASSERT_EQ(c610.size(), std::size(casos));
    for (size_t i = 0; i < c610.size(); ++i) {
        // The tenth field, after the register's name and nine others.
        size_t p = 0;
        // Starts at the bar before the code and moves on nine bars, ending at the one that opens
        // the tenth field.
        for (int campo = 0; campo < 9; ++campo) p = c610[i].find('|', p + 1);
        EXPECT_EQ(c610[i].substr(p + 1, c610[i].find('|', p + 1) - p - 1), casos[i].esperado)
            << c610[i];
    }
}

// The buyer's document: a CPF in field 2, a CNPJ in field 3, "0" for the
// other and for anything malformed.
TEST_F(SefII, BuyerDocumentOrZero) {
    // Punctuation and outer spaces do not count, only the number of digits: 11 or 14 are accepted,
    // while the ten digits of the third and fifth cases give "0" in both fields.
    const struct {
        const char* documento;
        const char* campos;
    } casos[] = {{"123.456.789-09", "|12345678909|0|"},
                 {" 11.222.333/0001-81 ", "|0|11222333000181|"},
                 {"1234567890", "|0|0|"},
                 {"", "|0|0|"},
                 {"123.456.789-0", "|0|0|"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.documento);
        CQHDadosCliente cliente;
        cliente.SetCnpjCpf(c.documento);
        dados_->DefineRegistro(5u, cliente);
        // Position 501 is stored again in each round; without this it would be listed once more
        // every time.
        dados_->posicoesCupom.clear();
        Cupom(501, CQHDadosCupom::kOrigemTelaRVM, 1, {Item(1, 10000, 'T', 180000)});
        ASSERT_TRUE(GeraSef()) << ErroSef();
        // The five characters of |C550 are skipped, so the comparison begins at the bar before the
        // first document field.
        EXPECT_EQ(RegistroSef("C550")[0].substr(5, std::string(c.campos).size()), c.campos);
    }
}

// The call count runs on across both runs. The first run searches once for its single day; the
// second has a new generator and two days, so it adds two and the count reaches 3.
TEST_F(SefII, TwoCouponsOfOnePrinterAndDayReadTheSummaryOnce) {
    Cupom(10, CQHDadosCupom::kOrigemCaixa, 1, {Item(1, 10000, 'T', 180000)});
    Cupom(11, CQHDadosCupom::kOrigemCaixa, 1, {Item(1, 10000, 'T', 180000)});
    ASSERT_TRUE(GeraSef()) << ErroSef();
    EXPECT_EQ(dados_->Chamadas("BuscaMapaResumo"), 1);
    Cupom(12, CQHDadosCupom::kOrigemCaixa, 1, {Item(1, 10000, 'T', 180000)}, 20261204);
    ASSERT_TRUE(GeraSef()) << ErroSef();
    EXPECT_EQ(dados_->Chamadas("BuscaMapaResumo"), 3);
}

// A day without a Z keeps CRO and CRZ 0.
TEST_F(SefII, DayWithoutSummaryHasZeroCroAndCrz) {
    // The search still succeeds here but finds nothing, unlike the failed search of the next test.
    dados_->RemoveRegistros<CQHDadosMapaResumo>();
    Cupom(10, CQHDadosCupom::kOrigemCaixa, 1, {Item(1, 10000, 'T', 180000)});
    ASSERT_TRUE(GeraSef()) << ErroSef();
    const std::string inicio = "|C600|12345678909|0|02|00|001|BE0123456789|0|0|";
    EXPECT_EQ(RegistroSef("C600")[0].substr(0, inicio.size()), inicio);
}

// A failed summary search gave CRO and CRZ 0 silently.
TEST_F(SefII, FailedSummarySearchFailsTheFile) {
    // No file may remain: zeros from a failed search would look the same as those of a day without
    // a summary.
    Cupom(10, CQHDadosCupom::kOrigemCaixa, 1, {Item(1, 10000, 'T', 180000)});
    dados_->DefineFalha("BuscaMapaResumo", E_FAIL);
    EXPECT_FALSE(GeraSef());
    EXPECT_TRUE(Gerados().empty());
}

// One coupon of each route is needed, because the printer and the summary are read only for C600.
// The script is cleared in each round, so a single operation fails at a time.
TEST_F(SefII, FailedReadAtEachStepGivesFalseAndNoFile) {
    Cupom(501, CQHDadosCupom::kOrigemTelaRVM, 1, {Item(1, 10000, 'T', 180000)});
    Cupom(10, CQHDadosCupom::kOrigemCaixa, 1, {Item(1, 10000, 'T', 180000)});
    for (const char* operacao :
         {"LeFilial", "GetDadosAtoCotepe", "BuscaPonteirosCupomFiscal", "LePonteirosCupomFiscal",
          "LeCliente", "LeEmissorECF", "LeProdutoServico", "LeUnidadeMedida", "BuscaMapaResumo"}) {
        SCOPED_TRACE(operacao);
        dados_->LimpaRoteiro();
        dados_->DefineFalha(operacao, E_FAIL);
        EXPECT_FALSE(GeraSef());
        EXPECT_TRUE(Gerados().empty());
    }
}

// On a local base the Ato COTEPE read answers a warning, success and no data.
TEST_F(SefII, NotOfferedWarningFailsTheFile) {
    // Name and warning come from the operations table itself, so the test follows the table if
    // either changes.
    const auto& op = kOperacoesAcesso[OperacaoAcesso_GetDadosAtoCotepe];
    dados_->DefineAviso(op.nome, op.avisoLocal);
    EXPECT_FALSE(GeraSef());
    EXPECT_EQ(ErroSef(), kMensagemLeituraNaoOferecida);
    EXPECT_TRUE(Gerados().empty());
}

// A product text with "|", CR or LF cannot break the line.
TEST_F(SefII, TextKeepsNoFraming) {
    // Replaces product 7 of the fixture. Each of the three framing characters turns into a space,
    // so "P|0\r\n7" becomes "P 0  7", with two spaces for CR and LF.
    CQHDadosProdutoServico produto;
    produto.SetCodigoProdutoServicoVelmo("P|0\r\n7");
    produto.SetPonteiroUnidadeMedida(1);
    produto.SetTipoProdutoServico('P');
    dados_->DefineRegistro(7u, produto);
    Cupom(501, CQHDadosCupom::kOrigemTelaRVM, 1, {Item(1, 10000, 'T', 180000)});
    ASSERT_TRUE(GeraSef()) << ErroSef();
    const auto linhas = LinhasSef();
    // The opening line, one C550 and one C560: a line break let through would have given more.
    ASSERT_EQ(linhas.size(), 3u);
    EXPECT_EQ(linhas[2].substr(0, 18), "|C560|1|P 0  7|UN|");
}

// The file is written whole or not at all: a write that fails answers false
// and leaves no temporary file beside it.
TEST_F(SefII, WriteFailureGivesFalseAndNoHalfFile) {
    // The first run only serves to learn the file's name. A directory is then put under that name,
    // which the second run cannot replace with a file.
    Cupom(10, CQHDadosCupom::kOrigemCaixa, 1, {Item(1, 10000, 'T', 180000)});
    ASSERT_TRUE(GeraSef()) << ErroSef();
    const std::string nome = sef_->GetNomeArquivo();
    std::filesystem::remove(nome);
    std::filesystem::create_directory(nome);
    EXPECT_FALSE(GeraSef());
    // The one entry left is the directory made above, so nothing of the second attempt remains.
    EXPECT_EQ(Gerados(), std::vector<std::string>{"SEFIIPE.txt"});
    EXPECT_TRUE(std::filesystem::is_directory(nome));
}

TEST_F(SefII, EntryFunctionChecksTheRequest) {
    CQHBufferDados& conexao = conexao_;
    // Each case spoils one thing: no branch, no first day, no last day, and a first day after the
    // last. Each has its own message number.
    const struct {
        REG_QH_FILTRO_SEF filtro;
        uint32_t mensagem;
    } casos[] = {{{0, 20261201, 20261231}, 129},
                 {{1, 0, 20261231}, 353},
                 {{1, 20261201, 0}, 354},
                 {{1, 20261231, 20261201}, 148}};
    for (const auto& c : casos) {
        const ResultadoArquivoFiscal r = GeraSefII(&conexao, "DEMO", 1, 1, c.filtro);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.mensagem, c.mensagem);
    }
    // A refused request must end before any file is made.
    EXPECT_TRUE(Gerados().empty());
    ResultadoArquivoFiscal r = GeraSefII(&conexao, "DEMO", 1, 1, {1, 20261201, 20261231});
    ASSERT_TRUE(r.ok) << r.causa;
    EXPECT_EQ(r.mensagem, 191u);
    EXPECT_EQ(std::filesystem::path(r.nome).filename(), "SEFIIPE.txt");
    // The request is valid this time, so message 384 stands for a run that failed, not for a bad
    // filter.
    dados_->DefineFalha("BuscaPonteirosCupomFiscal", E_FAIL);
    r = GeraSefII(&conexao, "DEMO", 1, 1, {1, 20261201, 20261231});
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.mensagem, 384u);
}

}  // namespace
