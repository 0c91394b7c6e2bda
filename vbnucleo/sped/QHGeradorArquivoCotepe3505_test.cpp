/*
 * Generates whole files from scripted records and compares the text of their lines with what
 * CQHGeradorArquivoCotepe3505 must write. The tests on the Cotepe3505 fixture put records in
 * dados_, run GeraLfpd, and then read the file back through Lfpd, Reg and Campo, where field 1 is
 * the register code. Reading back needs a generation that returned true, hence the ASSERT_TRUE
 * before it. The failure tests turn this round and require false with no file left behind.
 */
#include "vbnucleo/sped/QHGeradorArquivoCotepe3505.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "vbnucleo/acesso/TabelaOperacoesAcesso.h"
#include "vbnucleo/sped/Cotepe3505Teste.h"

namespace {

constexpr uint32_t kDia = 20261205;

TEST_F(Cotepe3505, EmptyPeriodHasTheFixedFrameAndTrueTotals) {
    ASSERT_TRUE(GeraLfpd()) << ErroLfpd();
    const auto l = Lfpd();
    EXPECT_EQ(std::filesystem::path(lfpd_->GetNomeArquivo()).filename(), "AtoCotepe3505.txt");
    // These 45 characters end at the first letter of the company name, which is checked in full as
    // field 10.
    EXPECT_EQ(l[0].substr(0, 45), "|0000|LFPD|002|000|00|01122026|31122026|0|0|C");
    // The CNPJ's 14 digits, the CPF field empty.
    EXPECT_EQ(Campo(l[0], 11), "11222333000181");
    EXPECT_EQ(Campo(l[0], 12), "");
    EXPECT_EQ(Campo(l[0], 10), "Comercio   Demonstracao Ltda");
    EXPECT_EQ(Reg("A001"), std::vector<std::string>{"|A001|1|3550308|"});
    EXPECT_EQ(Reg("A990"), std::vector<std::string>{"|A990|2|"});
    EXPECT_EQ(Reg("C001"), std::vector<std::string>{"|C001|1|"});
    EXPECT_EQ(Reg("B001"), std::vector<std::string>{"|B001|1|3550308|"});
    EXPECT_EQ(Reg("H020"), std::vector<std::string>{"|H020|31122026||"});
    EXPECT_TRUE(Reg("0150").empty());
    EXPECT_TRUE(Reg("0400").empty());
    // Every register present has one 9900 with its true count, 9990 included.
    std::map<std::string, int> contagem;
    for (const std::string& linha : l) ++contagem[Campo(linha, 1)];
    std::map<std::string, int> declarado;
    for (const std::string& linha : Reg("9900"))
        declarado[Campo(linha, 2)] = std::stoi(Campo(linha, 3));
    // Comparing whole maps catches both a register without its 9900 line and a 9900 line for a
    // register that is not in the file.
    EXPECT_EQ(declarado, contagem);
    EXPECT_EQ(Reg("9999"), std::vector<std::string>{"|9999|" + std::to_string(l.size()) + "|"});
    size_t bloco9 = 0;
    // Index 0 is the opening bar, so index 1 is the first character of the register code; 9990 and
    // 9999 count themselves.
    for (const std::string& linha : l) bloco9 += linha[1] == '9';
    EXPECT_EQ(Reg("9990"), std::vector<std::string>{"|9990|" + std::to_string(bloco9) + "|"});
    EXPECT_EQ(l.back().substr(0, 6), "|9999|");
}

// The period 15/03 to 10/05/2026 must be declared as 01/03 to 31/05. February must end on 29 in
// 2028 and on 28 in 2027, and a single day must still give its whole month.
TEST_F(Cotepe3505, HeaderWidensThePeriodToWholeMonths) {
    const struct {
        uint32_t de, ate;
        const char* inicio;
        const char* fim;
    } casos[] = {
        {20260315, 20260510, "01032026", "31052026"},
        {20280201, 20280215, "01022028", "29022028"},
        {20270201, 20270228, "01022027", "28022027"},
        {20261231, 20261231, "01122026", "31122026"},
    };
    for (const auto& c : casos) {
        ASSERT_TRUE(GeraLfpd(c.de, c.ate)) << ErroLfpd();
        const std::string l0000 = Reg("0000").at(0);
        EXPECT_EQ(Campo(l0000, 6), c.inicio);
        EXPECT_EQ(Campo(l0000, 7), c.fim);
        // The inventory date is the period's own last day.
        EXPECT_EQ(Campo(Reg("H020").at(0), 2).substr(0, 4),
                  std::to_string(c.ate).substr(6, 2) + std::to_string(c.ate).substr(4, 2));
    }
}

// The number of digits picks the field: 14 fill the CNPJ, 11 the CPF, and the 12 of the second
// case neither. A malformed document empties the fields but does not stop the file.
TEST_F(Cotepe3505, MalformedCnpjCpfLeavesBothFieldsEmpty) {
    const struct {
        const char* valor;
        const char* cnpj;
        const char* cpf;
    } casos[] = {
        {"11.222.333/0001-81", "11222333000181", ""},
        {"123456789012", "", ""},
        {"123.456.789-01", "", "12345678901"},
        {"", "", ""},
    };
    for (const auto& c : casos) {
        CQHDadosFilial filial = dados_->Armazem<CQHDadosFilial>().porNumero.at(1);
        filial.SetCnpjCpf(c.valor);
        dados_->DefineRegistro(1u, filial);
        ASSERT_TRUE(GeraLfpd()) << ErroLfpd();
        EXPECT_EQ(Campo(Reg("0000").at(0), 11), c.cnpj) << c.valor;
        EXPECT_EQ(Campo(Reg("0000").at(0), 12), c.cpf) << c.valor;
    }
}

TEST_F(Cotepe3505, InvoicesWithParticipantsProductsAndNaturesSortedWithoutCase) {
    CQHDadosCliente b;
    b.SetCodigo("b200");
    b.SetNome("Cliente | B");
    b.SetBrasil(1);
    b.SetCodigoMunicipioIBGE(3550308);
    // The client with the lower number has the code that sorts last, so lines written in order of
    // number or of first use would put b200 first and fail below.
    dados_->DefineRegistro(20u, b);
    CQHDadosCliente a;
    a.SetCodigo("A300");
    a.SetNome("Cliente A");
    dados_->DefineRegistro(30u, a);
    Natureza("5102");
    Nota(1, "1", 20, 7, 100000, 30000);  // 10.00 / 3
    Nota(2, "55", 30, 7, 50000, 0);      // quantity 0
    Nota(3, "2", 30, 7, 50000, 10000);   // not in block C
    Nota(4, "", 20, 8, 20000, 10000);    // service
    ASSERT_TRUE(GeraLfpd()) << ErroLfpd();
    const auto c020 = Reg("C020");
    ASSERT_EQ(c020.size(), 2u);
    EXPECT_EQ(c020[0].substr(0, 47), "|C020|1|0|b200|01|00||1|10122026|10122026|5102|");
    EXPECT_EQ(Campo(c020[1], 5), "55");
    const auto c300 = Reg("C300");
    ASSERT_EQ(c300.size(), 2u);
    EXPECT_EQ(c300[0].substr(0, 34), "|C300|1|P0007|3,333|3,000|UN|10,00");
    // Quantity 0 leaves nothing to divide by, and the unit value must then be 0,000.
    EXPECT_EQ(Campo(c300[1], 4), "0,000");
    const auto a020 = Reg("A020");
    ASSERT_EQ(a020.size(), 1u);
    EXPECT_EQ(Campo(a020[0], 11), "5933");
    EXPECT_EQ(Reg("A200").size(), 1u);
    const auto p0150 = Reg("0150");
    ASSERT_EQ(p0150.size(), 2u);
    EXPECT_EQ(Campo(p0150[0], 2), "A300");
    EXPECT_EQ(Campo(p0150[1], 2), "b200");
    // The bar separates fields, so the one inside the name becomes a space; with the spaces around
    // it that makes three.
    EXPECT_EQ(Campo(p0150[1], 3), "Cliente   B");
    EXPECT_EQ(Campo(p0150[1], 4), "01058");
    EXPECT_EQ(Reg("0175").size(), 2u);
    const auto p0200 = Reg("0200");
    ASSERT_EQ(p0200.size(), 2u);
    EXPECT_EQ(p0200[0], "|0200|P0007||00||");
    EXPECT_EQ(p0200[1], "|0200|s1001||00|1401|");
    // One line per nature however many invoices and codes lead to it; its
    // text loses the "|".
    EXPECT_EQ(Reg("0400"), std::vector<std::string>{"|0400|5102|Venda   de servico|"});
}

// The third argument is the origin. Origins 8 and 128 send services to A300 and goods to C550,
// origin 1 sends them to A350 and C600, and origin 32 is left out. A mixed coupon is split: number
// 10 shows 5,00 of services in A300 and 10,00 of goods in C550, each beside the coupon's total of
// 15,00.
TEST_F(Cotepe3505, CouponsRoutedByOrigin) {
    MapaLfpd(2, 17);
    Natureza("5102");
    CupomLfpd(1, 10, 8, 1, kDia, {ItemCupom(7, 100000), ItemCupom(8, 50000)});
    CupomLfpd(2, 11, 1, 1, kDia, {ItemCupom(7, 30000), ItemCupom(8, 20000)});
    CupomLfpd(3, 12, 32, 1, kDia, {ItemCupom(7, 40000), ItemCupom(8, 40000)});
    CupomLfpd(4, 13, 128, 1, kDia, {ItemCupom(7, 60000)}, 5);
    CupomLfpd(5, 14, 1, 2, kDia, {ItemCupom(8, 70000)});
    ASSERT_TRUE(GeraLfpd()) << ErroLfpd();
    EXPECT_EQ(Reg("A300"),
              std::vector<std::string>{
                  "|A300|12345678901||3A|00|U||10|05122026|5.933|15,00|0,00|5,00|0,00|0,00|5,00|"
                  "0,50||"});
    EXPECT_EQ(Reg("C550"),
              (std::vector<std::string>{
                  "|C550|12345678901||02|00|U||10|05122026|15,00|0,00|10,00|10,00|1,00||",
                  "|C550|12345678901||02|00|U||13|05122026|6,00|0,00|6,00|6,00|0,60||"}));
    const auto a350 = Reg("A350");
    ASSERT_EQ(a350.size(), 2u);
    EXPECT_EQ(a350[0],
              "|A350|12345678901||2D|00|3|ZV2026ECF00000000001|2|17|11|05122026|5933|5,00|0,00|"
              "0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|2,00|0,20|0,00|0,00|0,00|");
    // Cancelled coupon: its taxes and totals as cancelled, service total 0.
    EXPECT_EQ(a350[1],
              "|A350|12345678901||2D|02|3|ZV2026ECF00000000001|2|17|14|05122026|5933|7,00|0,70|"
              "0,00|7,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|");
    EXPECT_EQ(Reg("C600"),
              std::vector<std::string>{
                  "|C600|12345678901||2D|00|3|ZV2026ECF00000000001|2|17|11|05122026|5,00|0,00|"
                  "0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,20|3,00|0,30|0,00|0,00|0,00|"});
    // Number 12 is the coupon of origin 32, and the search covers the whole file because it must
    // appear in no register.
    for (const std::string& l : Lfpd()) EXPECT_EQ(l.find("|12|"), std::string::npos) << l;
    // Two coupons of one printer and day: one summary search.
    EXPECT_EQ(dados_->Chamadas("BuscaMapaResumo"), 1);
    EXPECT_EQ(Reg("C001"), std::vector<std::string>{"|C001|0|"});
}

// Each item is worth 50 ten-thousandths, or 0,0050. Summed whole, three make 0,0150 and show as
// 0,01, which A300 must give. Cut to two decimals after each addition, the sum never leaves 0,00,
// which A350 must give.
TEST_F(Cotepe3505, RunningTruncationOnlyWhereTheLayoutSumsByTwoDecimals) {
    CupomLfpd(1, 10, 8, 1, kDia, {ItemCupom(8, 50), ItemCupom(8, 50), ItemCupom(8, 50)});
    CupomLfpd(2, 11, 1, 1, kDia, {ItemCupom(8, 50), ItemCupom(8, 50), ItemCupom(8, 50)});
    ASSERT_TRUE(GeraLfpd()) << ErroLfpd();
    EXPECT_EQ(Campo(Reg("A300").at(0), 13), "0,01");
    EXPECT_EQ(Campo(Reg("A350").at(0), 23), "0,00");
}

// The invoices and coupons are there so that the run reaches every read in the list. A run without
// failures first proves the records good, and its file is removed so that Gerados shows only what
// a failing run left.
TEST_F(Cotepe3505, FailedReadAtEachStepGivesFalseAndNoFile) {
    Natureza("5102");
    Nota(1, "1", 5, 7, 100000, 10000);
    Nota(4, "", 5, 8, 20000, 10000);
    MapaLfpd(2, 17);
    CupomLfpd(1, 10, 8, 1, kDia, {ItemCupom(7, 100000), ItemCupom(8, 50000)});
    CupomLfpd(2, 11, 1, 1, kDia, {ItemCupom(7, 30000), ItemCupom(8, 20000)});
    ASSERT_TRUE(GeraLfpd()) << ErroLfpd();
    std::filesystem::remove(lfpd_->GetNomeArquivo());
    for (const char* operacao :
         {"LeFilial", "GetDadosAtoCotepe", "BuscaPonteirosCupomFiscal", "LePonteirosCupomFiscal",
          "BuscaListaNotaFiscal", "LeCliente", "LeProdutoServico", "LeUnidadeMedida",
          "LeEmissorECF", "BuscaMapaResumo", "LeNaturezaOperacao"}) {
        SCOPED_TRACE(operacao);
        dados_->LimpaRoteiro();
        dados_->DefineFalha(operacao, E_FAIL);
        EXPECT_FALSE(GeraLfpd());
        EXPECT_TRUE(Gerados().empty());
    }
    // A coupon position that reads no coupon.
    dados_->LimpaRoteiro();
    // No coupon was stored under 99, and the generator must take this as a failed read, not as a
    // coupon to skip.
    _REG_QH_POSICAO_CUPOMPS vazio{};
    vazio.Posicao = 99;
    dados_->posicoesCupom.push_back(vazio);
    EXPECT_FALSE(GeraLfpd());
    EXPECT_TRUE(Gerados().empty());
}

// The result here is the operation's own avisoLocal, not E_FAIL. Taken as an empty answer it would
// give a file without those records, so false and error 880 are required.
TEST_F(Cotepe3505, NotOfferedWarningFailsTheGeneration) {
    for (auto op : {OperacaoAcesso_BuscaListaNotaFiscal, OperacaoAcesso_GetDadosAtoCotepe,
                    OperacaoAcesso_LeNaturezaOperacao}) {
        SCOPED_TRACE(kOperacoesAcesso[op].nome);
        Natureza("5102");
        Nota(1, "1", 5, 7, 100000, 10000);
        dados_->LimpaRoteiro();
        dados_->DefineAviso(kOperacoesAcesso[op].nome, kOperacoesAcesso[op].avisoLocal);
        EXPECT_FALSE(GeraLfpd());
        EXPECT_EQ(ErroLfpd(), 880u);
        EXPECT_TRUE(Gerados().empty());
    }
}

TEST_F(Cotepe3505, UnwritableFileGivesFalseAndKeepsNoHalfFile) {
    ASSERT_TRUE(GeraLfpd()) << ErroLfpd();
    const std::string nome = lfpd_->GetNomeArquivo();
    std::filesystem::remove(nome);
    // A directory under the file's name makes the writing fail. The first file has to go before it
    // can be made, and it is removed again before Gerados looks for leftovers.
    std::filesystem::create_directory(nome);
    EXPECT_FALSE(GeraLfpd());
    std::filesystem::remove(nome);
    EXPECT_TRUE(Gerados().empty());
}

TEST(Cotepe3505Tipos, RegisterCodesOfTheKinds) {
    using L = CQHGeradorArquivoCotepe3505;
    EXPECT_EQ(L::GetNomeTipoRegistro(L::R0000), "0000");
    EXPECT_EQ(L::GetNomeTipoRegistro(L::RA350), "A350");
    EXPECT_EQ(L::GetNomeTipoRegistro(L::R9999), "9999");
    // Numbers that stand for no kind, above or below the range, give an empty text.
    EXPECT_EQ(L::GetNomeTipoRegistro(38), "");
    EXPECT_EQ(L::GetNomeTipoRegistro(-1), "");
}

}  // namespace
