/*
 * Checks, text for text, the request files that the generator writes for its commands. A test sets
 * the transaction number, fills a coupon and its payment or transaction record, calls one
 * MontarArquivo method and compares the whole request with the expected lines, so a missing, extra
 * or reordered line fails it. The number lives in the generator and not in the records, so it is
 * set before the file is built. The last two tests write nothing: one covers a missing cheque, the
 * other the table of field widths.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "vbnucleo/base/QHTabelasCodigo.h"
#include "vbnucleo/base/VarMoeda.h"
#include "vbnucleo/registros/InvalidArgException.h"
#include "vbnucleo/tef/GeradorTEFTeste.h"

namespace {

class CQHGeradorTEFCampos : public TrocaTEFTeste {
protected:
    // The request as the manager finds it, once complete.
    std::string Pedido() { return Le(Requisicao()); }

    static std::string Programa() { return GetNomePAF() + " v" + GetVersaoPAF(); }
    static std::string Desenvolvedor() { return GetRazaoSocialDesenvolvedor(); }

    // The document is given with its punctuation on purpose: the request must carry the digits
    // alone. An empty name is allowed and stands for a customer without a name.
    static CQHDadosCupom CupomComCliente(uint32_t coo, const std::string& nome) {
        CQHDadosCupom cupom;
        cupom.SetNumeroCOO(coo);
        CQHDadosCupomDadosCliente cliente;
        cliente.SetNomeCliente(nome);
        cliente.SetCpfCnpj("123.456.789-01");
        cliente.SetTipoPessoa('F');
        cupom.AdicionaCliente(cliente);
        return cupom;
    }

    GeradorTEFTeste tef_;
};

TEST_F(CQHGeradorTEFCampos, ManagerCheckHoldsOnlyItsThreeLines) {
    tef_.SetNumeroIdentificacao(12345678);
    ASSERT_TRUE(tef_.MontarArquivoATV());
    // Written out with its line ends instead of through Arquivo(), so this test also pins the CR
    // LF after each line, the last one included. The number 12345678 is filled with zeros to ten
    // digits.
    const std::string esperado = "000-000 = ATV\r\n001-000 = 0012345678\r\n999-999 = 0\r\n";
    EXPECT_EQ(Pedido(), esperado);
    EXPECT_EQ(Le(Requisicao("Debug.txt")), esperado);
    // The copy may be read and written by its owner alone.
    EXPECT_EQ(Modo(Requisicao("Debug.txt")), 0600u);
    // The temporary file must be gone once the request is complete, or a half-finished exchange
    // would seem to be under way.
    EXPECT_FALSE(Existe(Requisicao("intpos.tmp")));
}

TEST_F(CQHGeradorTEFCampos, AdministrativeRequest) {
    tef_.SetNumeroIdentificacao(7);
    ASSERT_TRUE(tef_.MontarArquivoADM());
    EXPECT_EQ(Pedido(), Arquivo({"000-000 = ADM", "001-000 = 0000000007", "701-000 = " + Programa(),
                                 "706-000 = 2", "716-000 = " + Desenvolvedor(), "999-999 = 0"}));
    // The debug copy belongs to the ATV check; an administrative request leaves none.
    EXPECT_FALSE(Existe(Requisicao("Debug.txt")));
}

TEST_F(CQHGeradorTEFCampos, CardPaymentWithANamedCustomer) {
    tef_.SetNumeroIdentificacao(2147418111);
    CQHDadosCupom cupom = CupomComCliente(1234567, "Fulano");
    CQHDadosCupomFormaPagamento pagamento;
    // Amounts hold four decimals and the file holds cents: 12345600 is 1234.56 and is written as
    // 123456.
    pagamento.SetVlrPago(CyDe(12345600));
    ASSERT_TRUE(tef_.MontarArquivoCRT(cupom, pagamento));
    EXPECT_EQ(Pedido(), Arquivo({"000-000 = CRT", "001-000 = 2147418111", "002-000 = 123456",
                                 "003-000 = 123456", "004-000 = 0", "006-000 = F",
                                 "007-000 = 0000012345678901", "701-000 = " + Programa(),
                                 "706-000 = 2", "716-000 = " + Desenvolvedor(), "999-999 = 0"}));
}

// Without a name both customer lines, 006 and 007, drop out, although the document and person type
// are set. The untouched payment amount is zero and is written as 000, not as a single digit.
TEST_F(CQHGeradorTEFCampos, CustomerWithoutNameAndZeroAmount) {
    tef_.SetNumeroIdentificacao(1);
    const CQHDadosCupom cupom = CupomComCliente(12, "");
    CQHDadosCupomFormaPagamento pagamento;
    ASSERT_TRUE(tef_.MontarArquivoCRT(cupom, pagamento));
    EXPECT_EQ(Pedido(), Arquivo({"000-000 = CRT", "001-000 = 0000000001", "002-000 = 000012",
                                 "003-000 = 000", "004-000 = 0", "701-000 = " + Programa(),
                                 "706-000 = 2", "716-000 = " + Desenvolvedor(), "999-999 = 0"}));
}

TEST_F(CQHGeradorTEFCampos, CancellationCarriesTheCancelledTransaction) {
    tef_.SetNumeroIdentificacao(99);
    CQHDadosCupom cupom;
    cupom.SetNumeroCOO(321);
    CQHDadosCupomTEF registro;
    registro.SetValorTotal(CyDe(100000));
    registro.SetRedeAdquirente("REDE");
    registro.SetNSU("123456");
    registro.SetCodigoAutorizacao("AB12");
    // Dates are kept as year, month, day and written as day, month, year: 20261214 becomes
    // 14122026. The time 93005 gets its leading zero back, 093005.
    registro.SetDataComprovante(20261214);
    registro.SetHoraComprovante(93005);
    ASSERT_TRUE(tef_.MontarArquivoCNC(cupom, registro));
    EXPECT_EQ(Pedido(), Arquivo({"000-000 = CNC", "001-000 = 0000000099", "002-000 = 000321",
                                 "003-000 = 1000", "004-000 = 0", "010-000 = REDE",
                                 "012-000 = 123456", "013-000 = AB12", "022-000 = 14122026",
                                 "023-000 = 093005", "701-000 = " + Programa(), "706-000 = 2",
                                 "716-000 = " + Desenvolvedor(), "999-999 = 0"}));
}

// Both commands share the short layout without amount, program or developer lines. The generator
// keeps number 5 between the two calls, so the second request carries it as well.
TEST_F(CQHGeradorTEFCampos, ConfirmationAndUndoing) {
    CQHDadosCupom cupom;
    cupom.SetNumeroCOO(55);
    CQHDadosCupomTEF registro;
    registro.SetRedeAdquirente("REDE");
    registro.SetNSU("777");
    registro.SetCodigoControle("CTRL1");
    tef_.SetNumeroIdentificacao(5);
    ASSERT_TRUE(tef_.MontarArquivoCNF(&cupom, registro));
    EXPECT_EQ(Pedido(),
              Arquivo({"000-000 = CNF", "001-000 = 0000000005", "002-000 = 000055",
                       "010-000 = REDE", "012-000 = 777", "027-000 = CTRL1", "999-999 = 0"}));
    // An administrative one has no coupon; an empty control code has no line.
    registro.SetCodigoControle("");
    ASSERT_TRUE(tef_.MontarArquivoNCN(nullptr, registro));
    EXPECT_EQ(Pedido(), Arquivo({"000-000 = NCN", "001-000 = 0000000005", "010-000 = REDE",
                                 "012-000 = 777", "999-999 = 0"}));
}

TEST_F(CQHGeradorTEFCampos, ChequeQuery) {
    tef_.SetNumeroIdentificacao(3);
    CQHDadosCupom cupom;
    cupom.SetNumeroCOO(9);
    CQHDadosCupomFormaPagamento pagamento;
    pagamento.SetVlrPago(CyDe(505000));
    CQHDadosCupomCheque cheque;
    cheque.SetDataEmissao(20261201);
    cheque.SetCodigoBanco("001");
    cheque.SetNumeroAgencia("1234");
    // The two check digits fill fields of two characters, so "5" and "X" are expected with a blank
    // behind them.
    cheque.SetDigitoAgencia("5");
    cheque.SetNumeroConta("98765");
    cheque.SetDigitoConta("X");
    cheque.SetNumeroCheque("000123");
    pagamento.AdicionaDadosCheque(cheque);
    ASSERT_TRUE(tef_.MontarArquivoCHQ(cupom, pagamento));
    EXPECT_EQ(Pedido(),
              Arquivo({"000-000 = CHQ", "001-000 = 0000000003", "002-000 = 000009",
                       "003-000 = 5050", "004-000 = 0", "008-000 = 01122026", "033-000 = 001",
                       "034-000 = 1234", "035-000 = 5 ", "036-000 = 98765", "037-000 = X ",
                       "038-000 = 000123", "701-000 = " + Programa(), "706-000 = 2",
                       "716-000 = " + Desenvolvedor(), "999-999 = 0"}));
}

// The cheque fields have no source without a cheque, so the call throws instead of reporting
// failure through its return value.
TEST_F(CQHGeradorTEFCampos, ChequeQueryWithoutChequeIsTheCallersError) {
    CQHDadosCupom cupom;
    CQHDadosCupomFormaPagamento pagamento;
    EXPECT_THROW(tef_.MontarArquivoCHQ(cupom, pagamento), CInvalidArgException);
}

// A width of 0 marks a field without an entry, as with 705 and 14 here; the other pairs take one
// sample of each width.
TEST_F(CQHGeradorTEFCampos, WidthsOfTheFields) {
    const struct {
        uint16_t campo;
        uint16_t largura;
    } casos[] = {{4, 1},    {11, 2}, {0, 3},     {33, 4},   {2, 6},   {8, 8},
                 {1, 10},   {3, 12}, {7, 16},    {32, 20},  {27, 30}, {29, 40},
                 {718, 50}, {5, 70}, {999, 128}, {717, 12}, {705, 0}, {14, 0}};
    // The field number is added to the failure text, since the loop would not show which pair
    // failed.
    for (const auto& c : casos)
        EXPECT_EQ(GeradorTEFTeste::GetTamanhoCampos(c.campo), c.largura) << c.campo;
}

}  // namespace
