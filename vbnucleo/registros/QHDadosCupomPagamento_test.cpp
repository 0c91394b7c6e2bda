/*
 * Exercises the payment records through nested flattening, rebuilding, comparison and limits. The
 * helpers build from the inside out: a cheque and a card transaction go into a payment method,
 * which goes into a payment with two instalments. Raw byte offsets are read beside named fields,
 * so a shifted layout shows up even when names still match. Flattened copies that hold arrays are
 * released with LiberaCopia.
 */
#include "vbnucleo/registros/QHDadosCupomPagamento.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>

#include "vbnucleo/registros/InvalidArgException.h"
#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/RegistroTeste.h"

namespace {

using registro_teste::Refeito;
using registro_teste::Valor;

using Pagamento = _REG_QH_CUPOM_PAGAMENTOPS;
using Forma = _REG_QH_CUPOM_FORMA_PAGAMENTOPS;
using Cheque = _REG_QH_CUPOM_CHEQUEPS;

// Made-up data: no real person, account or card.
CQHDadosCupomCheque ChequeComTitular() {
    CQHDadosCupomCheque cheque;
    // Raw CY units of one ten-thousandth: 50000 is 5.00.
    cheque.SetVlrRecebido(Valor(50000));
    cheque.SetCodigoBanco("001");
    cheque.SetNumeroCheque("000123");
    cheque.SetTipoPessoa('F');
    cheque.SetNomeTitular("Titular Ficticio");
    return cheque;
}

CQHDadosCupomTEF TransacaoComVias() {
    CQHDadosCupomTEF tef;
    tef.SetValorTotal(Valor(25000));
    tef.SetComando(CQHDadosCupomTEF::kComandoVenda);
    tef.SetSituacaoTEF(CQHDadosCupomTEF::kSituacaoConfirmada);
    tef.SetNSU("000000001");
    // One line in each of three receipt lists, so that losing them on the way through the struct
    // can be noticed.
    tef.AdicionaViaCliente("VIA CLIENTE");
    tef.AdicionaViaEstabelecimento("VIA LOJA");
    tef.AdicionaCupomReduzido("REDUZIDO");
    return tef;
}

// Two instalments and one method holding one cheque and one card transaction.
CQHDadosCupomPagamento PagamentoCompleto() {
    CQHDadosCupomPagamento pagamento;
    // The figures agree with each other: 75000 (7.50) is two instalments of 37500, and also the
    // cheque's 50000 plus the card's 25000.
    pagamento.SetVlrAPagar(Valor(75000));
    for (uint32_t n = 1; n <= 2; ++n) {
        CQHDadosCupomParcela parcela;
        parcela.SetNroParcela(n);
        parcela.SetVlrParcela(Valor(37500));
        parcela.SetDataVencimento(20250100 + n);
        pagamento.AdicionaParcela(parcela);
    }
    CQHDadosCupomFormaPagamento forma;
    forma.SetTipoPagamento(CQHDadosCupomFormaPagamento::kPagamentoCheque);
    forma.AdicionaDadosCheque(ChequeComTitular());
    forma.AdicionaDadosTEF(TransacaoComVias());
    pagamento.AdicionaFormaPagamento(forma);
    return pagamento;
}

TEST(CQHDadosCupomPagamento, FlattensNestedMethodsChequesAndCardTransactions) {
    const CQHDadosCupomPagamento pagamento = PagamentoCompleto();
    Pagamento saida{};
    pagamento.CopiarPara(&saida);
    // Offset 36 is QuantidadeParcela and offset 40 is QuantidadeFormaPagamento.
    EXPECT_EQ(leiaute::Le<uint32_t>(saida, 36), 2u);
    EXPECT_EQ(leiaute::Le<uint32_t>(saida, 40), 1u);

    auto* formas = leiaute::Le<Forma*>(saida, offsetof(Pagamento, ListaFormaPagamento));
    ASSERT_NE(formas, nullptr);
    // The method has no instalment links, one cheque and one card transaction. The count at 29 is
    // read as a single byte, the other two as four bytes.
    EXPECT_EQ(leiaute::Le<uint32_t>(formas[0], 20), 0u);
    EXPECT_EQ(leiaute::Le<uint32_t>(formas[0], 24), 1u);
    EXPECT_EQ(leiaute::Le<uint8_t>(formas[0], 29), 1u);
    // An empty list has to give a null pointer, not an array of length zero.
    EXPECT_EQ(leiaute::Le<void*>(formas[0], offsetof(Forma, ListaIndiceParcela)), nullptr);

    auto* cheques = leiaute::Le<Cheque*>(formas[0], offsetof(Forma, ListaDadosCheque));
    ASSERT_NE(cheques, nullptr);
    // The length includes the terminating zero: 16 characters give 17.
    EXPECT_EQ(leiaute::Le<uint32_t>(cheques[0], 24), std::string("Titular Ficticio").size() + 1);
    EXPECT_STREQ(leiaute::Le<char*>(cheques[0], offsetof(Cheque, NomeTitular)), "Titular Ficticio");

    CQHDadosCupomPagamento reconstruido;
    reconstruido.CopiarDe(&saida);
    // Freed before the comparisons on purpose: the rebuilt payment must own its data and not point
    // into these arrays.
    CQHDadosCupomPagamento::LiberaCopia(saida);
    EXPECT_EQ(saida.QuantidadeFormaPagamento, 0u);

    // Equal but for the receipt lines, which do not cross the interface.
    EXPECT_FALSE(reconstruido == pagamento);
    const CQHDadosCupomTEF& tef = reconstruido.GetRefFormaPagamento(0).GetRefDadosTEF(0);
    EXPECT_EQ(tef.GetNSU(), "000000001");
    EXPECT_EQ(tef.GetQuantidadeViaCliente(), 0);
    EXPECT_EQ(tef.GetQuantidadeCupomReduzido(), 0);
    // The expected value is the original without receipt lines: the transaction is copied out,
    // stripped and stored back in the same position.
    CQHDadosCupomPagamento semVias = pagamento;
    CQHDadosCupomTEF limpa = semVias.GetRefFormaPagamento(0).GetRefDadosTEF(0);
    limpa.RemoveTodosViaCliente();
    limpa.RemoveTodosViaEstabelecimento();
    limpa.RemoveTodosCupomReduzido();
    semVias.GetRefFormaPagamento(0).SetDadosTEF(0, limpa);
    EXPECT_TRUE(reconstruido == semVias);
    EXPECT_EQ(reconstruido.GetRefFormaPagamento(0).GetRefDadosCheque(0).GetNomeTitular(),
              "Titular Ficticio");
    // Counts inside a rebuilt record's own struct stay 0, although its list holds one cheque.
    EXPECT_EQ(reconstruido.GetRefFormaPagamento(0).GetDados().QuantidadeDadosCheque, 0u);
}

TEST(CQHDadosCupomTEF, ReceiptLinesSurviveAssignmentButNotTheInterface) {
    const CQHDadosCupomTEF tef = TransacaoComVias();
    CQHDadosCupomTEF atribuida;
    // Assignment copies the whole object, receipt lines included, while the struct used below has
    // no place for them.
    atribuida = tef;
    EXPECT_TRUE(atribuida == tef);
    EXPECT_EQ(atribuida.GetViaCliente(0), "VIA CLIENTE");

    _REG_QH_CUPOM_TEFPS saida{};
    tef.CopiarPara(&saida);
    // Flattening a card transaction gives its own struct byte for byte.
    EXPECT_EQ(std::memcmp(&saida, &tef.GetDados(), sizeof saida), 0);
    // The target still holds receipt lines from the assignment, so this also shows that CopiarDe
    // removes old ones.
    atribuida.CopiarDe(&saida);
    EXPECT_EQ(atribuida.GetQuantidadeViaCliente(), 0);
    EXPECT_EQ(atribuida.GetQuantidadeViaEstabelecimento(), 0);
    EXPECT_EQ(atribuida.GetValorTotal().int64, 25000);
    EXPECT_FALSE(atribuida == tef);
}

TEST(CQHDadosCupomTEF, ReceiptLinesCompareLineByLine) {
    CQHDadosCupomTEF a, b;
    a.AdicionaViaUnica("linha 1");
    a.AdicionaViaUnica("linha 2");
    b.AdicionaViaUnica("linha 2");
    b.AdicionaViaUnica("linha 1");
    // Same lines in a different order are unequal.
    EXPECT_FALSE(a == b);
    // Swapping positions 0 and 1 puts b in the order of a.
    b.TrocaViaUnica(0, 1);
    EXPECT_TRUE(a == b);
    // Only the case of one letter differs, which is enough to make them unequal.
    b.SetViaUnica(1, "Linha 2");
    EXPECT_FALSE(a == b);
}

TEST(CQHDadosCupomCheque, ChequeWithoutTextsFlattensToZeroLengthsAndNullPointers) {
    CQHDadosCupomCheque cheque;
    cheque.SetCodigoBanco("237");
    Cheque saida;
    // The non-zero fill proves that CopiarPara writes the zeros itself and does not rely on a
    // cleared destination.
    std::memset(&saida, 0xEE, sizeof saida);
    cheque.CopiarPara(&saida);
    // Each pair is the offset of a text's length and of its pointer, for the cheque's three texts.
    for (auto [tamanho, ponteiro] :
         {std::pair<std::size_t, std::size_t>{20, 208}, {24, 216}, {28, 224}}) {
        EXPECT_EQ(leiaute::Le<uint32_t>(saida, tamanho), 0u) << tamanho;
        EXPECT_EQ(leiaute::Le<void*>(saida, ponteiro), nullptr) << ponteiro;
    }
}

TEST(CQHDadosCupomCheque, TextsRoundTripAndCompareExactly) {
    CQHDadosCupomCheque cheque = ChequeComTitular();
    cheque.SetMensagem("Bom para 30 dias");
    cheque.SetNomeFavorecido("Loja");
    CQHDadosCupomCheque reconstruido = Refeito(cheque);
    EXPECT_TRUE(reconstruido == cheque);
    EXPECT_EQ(reconstruido.GetMensagem(), "Bom para 30 dias");
    // The holder's name is kept outside the struct, so the length field stays 0 even though the
    // text is present.
    EXPECT_EQ(reconstruido.GetDados().TamanhoNomeTitular, 0u);
    reconstruido.SetNomeFavorecido("loja");
    EXPECT_FALSE(reconstruido == cheque);
}

TEST(CQHDadosCupomPagamento, IndexEqualToCountRaises) {
    CQHDadosCupomPagamento pagamento = PagamentoCompleto();
    // Two instalments make 0 and 1 the valid indexes, so 2 is refused.
    EXPECT_THROW(pagamento.GetParcela(pagamento.GetQuantidadeParcela()), CInvalidArgException);
    // With a single method, index 1 already fails in GetRefFormaPagamento.
    EXPECT_THROW(pagamento.GetRefFormaPagamento(1).GetQuantidadeDadosTEF(), CInvalidArgException);
    EXPECT_EQ(pagamento.GetQuantidadeParcela(), 2);
}

TEST(CQHDadosCupomFormaPagamento, MoreThan255ChequesAreRefused) {
    CQHDadosCupomFormaPagamento forma;
    // The card transaction gives the method a second, valid list, whose count and pointer must
    // also be back at zero after the failure.
    forma.AdicionaDadosTEF(TransacaoComVias());
    // 256 is the first number that a one-byte count cannot hold.
    for (int i = 0; i < 256; ++i) forma.AdicionaDadosCheque(CQHDadosCupomCheque());
    Forma saida{};
    EXPECT_THROW(forma.CopiarPara(&saida), std::length_error);
    EXPECT_EQ(saida.QuantidadeDadosTEF, 0u);
    EXPECT_EQ(leiaute::Le<void*>(saida, offsetof(Forma, ListaDadosTEF)), nullptr);
    // Removing one cheque leaves 255, the largest count that fits, and the same record then
    // flattens normally.
    forma.DeletarDadosCheque(0);
    forma.CopiarPara(&saida);
    EXPECT_EQ(saida.QuantidadeDadosCheque, 255u);
    CQHDadosCupomFormaPagamento::LiberaCopia(saida);
}

}  // namespace
