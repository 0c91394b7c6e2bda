/*
 * Tests the coupon record mainly through its trip across the binary interface: build a coupon,
 * flatten it with CopiarPara, rebuild it with CopiarDe, compare, then release the arrays with
 * LiberaCopia. The helpers at the top build the sample data, and CupomCompleto returns a fresh but
 * equal coupon on each call, so it also serves as the expected value. Other tests cover copies
 * within the process, the search for card payments, index checks and the names of codes. The last
 * two look at the non-fiscal voucher, which is only copied, compared and cleared here.
 */
#include "vbnucleo/registros/QHDadosCupom.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>

#include "vbnucleo/base/QHTabelasCodigo.h"
#include "vbnucleo/registros/InvalidArgException.h"
#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/QHDadosCupomNaoFiscal.h"
#include "vbnucleo/registros/RegistroTeste.h"

namespace {

using registro_teste::Valor;

using Cupom = _REG_QH_CUPOMPS;

// Reads by byte offset instead of by member name, so a field that moves in the struct makes the
// test fail even though the code still compiles.
template <class V>
V Campo(const Cupom& c, std::size_t offset) {
    return leiaute::Le<V>(c, offset);
}

// The unit price grows with the item number, so two items built here differ and a swapped order
// would break equality. An empty complement is used to get the null text pointer checked later.
CQHDadosCupomItem Item(uint32_t numero, int lotes, const std::string& complemento) {
    CQHDadosCupomItem item;
    item.SetNumeroItem(numero);
    item.SetQuantidade(Valor(20000));
    item.SetVlrUnitario(Valor(15000 * numero));
    item.SetCodigoCFOP("5102");
    item.SetTipoProdutoServico(CQHDadosCupomItem::kProduto);
    item.SetSituacaoItem(CQHDadosCupomItem::kSituacaoItemVendido);
    item.SetComplemento(complemento);
    for (int i = 0; i < lotes; ++i) {
        CQHDadosCupomItemLote lote;
        // Batches are numbered from 100, so the second one holds 101; the flatten test looks for
        // that value to prove the array order.
        lote.SetPonteiroLoteES(100 + i);
        lote.SetPIUnitario(Valor(1234 + i));
        item.AdicionaLote(lote);
    }
    return item;
}

CQHDadosCupomEspelho Espelho(uint32_t item, uint8_t evento) {
    CQHDadosCupomEspelho linha;
    linha.SetIndiceItem(item);
    linha.SetTipoMovimentacao(evento);
    return linha;
}

// Two items (the first with two batches and a complement), one payment, one
// customer entry, one invoice and three mirror lines.
CQHDadosCupom CupomCompleto() {
    CQHDadosCupom cupom;
    cupom.SetNumeroCOO(4711);
    cupom.SetSituacao(CQHDadosCupom::kSituacaoEmitido);
    cupom.SetTipoOrigem(CQHDadosCupom::kOrigemCaixa);
    cupom.SetVlrTotalAPagar(Valor(75000));
    cupom.SetMensagem("Volte sempre");
    cupom.SetMD5_Emissor("0123456789abcdef0123456789abcdef");
    cupom.AdicionaItem(Item(1, 2, "cor azul"));
    cupom.AdicionaItem(Item(2, 0, ""));
    CQHDadosCupomPagamento pagamento;
    pagamento.SetVlrAPagar(Valor(75000));
    CQHDadosCupomParcela parcela;
    parcela.SetVlrParcela(Valor(75000));
    pagamento.AdicionaParcela(parcela);
    CQHDadosCupomFormaPagamento forma;
    forma.SetTipoPagamento(CQHDadosCupomFormaPagamento::kPagamentoDinheiro);
    forma.SetVlrPago(Valor(100000));
    pagamento.AdicionaFormaPagamento(forma);
    cupom.AdicionaPagamento(pagamento);
    CQHDadosCupomDadosCliente cliente;
    cliente.SetCpfCnpj("00000000000");
    cliente.SetNomeCliente("Cliente de teste");
    cliente.SetMunicipioCliente("Cidade");
    cupom.AdicionaCliente(cliente);
    CQHDadosCupomNotaFiscal nota;
    nota.SetChaveCompostaIntegracao(0x0000020200000007ull);
    cupom.AdicionaNotaFiscal(nota);
    // Item 2 gets both a sale and a cancellation line. That makes three mirror lines against two
    // items, so mixing up the two counts would show.
    cupom.AdicionaItemEspelho(Espelho(1, CQHDadosCupomEspelho::kMovimentacaoVenda));
    cupom.AdicionaItemEspelho(Espelho(2, CQHDadosCupomEspelho::kMovimentacaoVenda));
    cupom.AdicionaItemEspelho(Espelho(2, CQHDadosCupomEspelho::kMovimentacaoCancelamento));
    return cupom;
}

// Fills the members that have no place in the interface struct, including the list of
// administrative card transactions. They follow a copy in memory but are lost in a flatten and
// rebuild.
void SetSoDoProcesso(CQHDadosCupom& cupom) {
    cupom.SetInfoEquipamento("Caixa 3");
    cupom.SetUltimaOperacaoRealizada(17);
    cupom.SetNumeroSequencialPVDAV(99);
    cupom.SetCupomFiscalAberto(1);
    cupom.SetEmissaoConcluidaPVDAV(1);
    CQHDadosCupomTEF transacao;
    transacao.SetComando(CQHDadosCupomTEF::kComandoAdministrativo);
    cupom.AdicionaTransacaoAdministrativaTEF(transacao);
}

// An empty coupon is the base case: with no list and no text there is nothing to allocate, so this
// test needs no LiberaCopia.
TEST(CQHDadosCupom, NewCouponFlattensToZeroCountsAndRebuildsEqualToCleared) {
    CQHDadosCupom novo;
    Cupom saida;
    // The fill pattern makes any byte that CopiarPara leaves unwritten visible in the comparison
    // below; a zeroed struct would hide it.
    std::memset(&saida, 0xEE, sizeof saida);
    novo.CopiarPara(&saida);
    EXPECT_EQ(std::memcmp(&saida, &novo.GetDados(), sizeof saida), 0);
    // These five offsets are 32-bit counts, and the seven read next are the array and text
    // pointers. Both must be zero, since a reader may look at either.
    for (std::size_t offset : {200u, 204u, 208u, 212u, 216u}) {
        EXPECT_EQ(Campo<uint32_t>(saida, offset), 0u) << offset;
    }
    for (std::size_t offset : {296u, 304u, 312u, 320u, 328u, 336u, 344u}) {
        EXPECT_EQ(Campo<void*>(saida, offset), nullptr) << offset;
    }
    CQHDadosCupom reconstruido;
    reconstruido.CopiarDe(&saida);
    EXPECT_TRUE(reconstruido == CQHDadosCupom());
}

// Follows one coupon through flattening, inspection of the raw arrays, rebuilding and release. The
// nested batches and the complement check that lists inside list elements are flattened too.
TEST(CQHDadosCupom, FlattenCarriesNestedListsAndRebuildGivesAnEqualCoupon) {
    const CQHDadosCupom cupom = CupomCompleto();
    Cupom saida{};
    cupom.CopiarPara(&saida);
    EXPECT_EQ(Campo<uint32_t>(saida, 208), 2u);
    EXPECT_EQ(Campo<uint32_t>(saida, 212), 1u);
    // The counts at 223 and 224 are single bytes, unlike the 32-bit ones around them, so they are
    // read with their own width.
    EXPECT_EQ(Campo<uint8_t>(saida, 223), 1u);
    EXPECT_EQ(Campo<uint8_t>(saida, 224), 1u);
    EXPECT_EQ(Campo<uint32_t>(saida, 216), 3u);
    // The record itself still carries no count or pointer.
    EXPECT_EQ(cupom.GetDados().QuantidadeItem, 0u);
    // The pointers belong to the flattened copy alone. If the record kept them as well, two owners
    // would refer to the same arrays.
    EXPECT_EQ(leiaute::Le<void*>(cupom.GetDados(), offsetof(Cupom, ListaItem)), nullptr);

    auto* itens = leiaute::Le<_REG_QH_CUPOM_ITEMPS*>(saida, offsetof(Cupom, ListaItem));
    ASSERT_NE(itens, nullptr);
    EXPECT_EQ(itens[0].QuantidadeLote, 2u);
    // Each item in the array carries its own pointer to its batches, so the walk goes from coupon
    // to item to batch.
    auto* lotes = leiaute::Le<_REG_QH_CUPOM_ITEM_LOTEPS*>(
        itens[0], offsetof(_REG_QH_CUPOM_ITEMPS, ListaLote));
    ASSERT_NE(lotes, nullptr);
    EXPECT_EQ(lotes[1].PonteiroLoteES, 101u);
    // The length counts the closing zero byte: "cor azul" has 8 characters, which gives 9.
    EXPECT_EQ(itens[0].TamanhoComplemento, 9u);
    EXPECT_STREQ(leiaute::Le<char*>(itens[0], offsetof(_REG_QH_CUPOM_ITEMPS, Complemento)),
                 "cor azul");
    EXPECT_EQ(itens[1].QuantidadeLote, 0u);
    // An empty text becomes a null pointer with no allocation, not a one-byte string.
    EXPECT_EQ(leiaute::Le<char*>(itens[1], offsetof(_REG_QH_CUPOM_ITEMPS, Complemento)), nullptr);

    CQHDadosCupom reconstruido;
    reconstruido.CopiarDe(&saida);
    EXPECT_TRUE(reconstruido == cupom);
    EXPECT_EQ(reconstruido.GetRefItem(0).GetQuantidadeLote(), 2);
    EXPECT_EQ(reconstruido.GetRefItem(0).GetComplemento(), "cor azul");
    EXPECT_EQ(reconstruido.GetCliente(0).GetNomeCliente(), "Cliente de teste");
    // The rebuilt record knows its entries through its list; the count received in the struct is
    // reset to 0.
    EXPECT_EQ(reconstruido.GetDados().QuantidadeCliente, 0u);

    // Releasing also resets counts and pointers, so the struct no longer refers to freed arrays.
    CQHDadosCupom::LiberaCopia(saida);
    EXPECT_EQ(Campo<uint32_t>(saida, 208), 0u);
    EXPECT_EQ(Campo<void*>(saida, 296), nullptr);
    EXPECT_EQ(Campo<void*>(saida, 336), nullptr);
}

// Contrasts the two ways of duplicating a coupon: copy construction and assignment keep the
// process-only members, while the interface trip drops them.
TEST(CQHDadosCupom, ProcessOnlyMembersSurviveCopiesButNotTheInterface) {
    CQHDadosCupom cupom = CupomCompleto();
    SetSoDoProcesso(cupom);

    const CQHDadosCupom copia(cupom);
    CQHDadosCupom atribuido;
    atribuido = cupom;
    // The cast gives both pointers the same const type; without it the braced list would mix two
    // types and the loop would not compile.
    for (const CQHDadosCupom* c : {&copia, static_cast<const CQHDadosCupom*>(&atribuido)}) {
        EXPECT_TRUE(*c == cupom);
        EXPECT_EQ(c->GetInfoEquipamento(), "Caixa 3");
        EXPECT_EQ(c->GetUltimaOperacaoRealizada(), 17u);
        EXPECT_EQ(c->GetQuantidadeTransacaoAdministrativaTEF(), 1);
    }

    Cupom saida{};
    cupom.CopiarPara(&saida);
    CQHDadosCupom reconstruido;
    // The target is filled beforehand so that the checks below show CopiarDe resetting these
    // members. With a new coupon they would pass even if nothing were reset.
    SetSoDoProcesso(reconstruido);
    reconstruido.CopiarDe(&saida);
    // Released before the checks, so the rebuilt coupon must hold its own copies of everything it
    // received.
    CQHDadosCupom::LiberaCopia(saida);
    EXPECT_EQ(reconstruido.GetInfoEquipamento(), "");
    EXPECT_EQ(reconstruido.GetUltimaOperacaoRealizada(), 0u);
    EXPECT_EQ(reconstruido.GetNumeroSequencialPVDAV(), 0);
    EXPECT_EQ(reconstruido.GetCupomFiscalAberto(), 0);
    EXPECT_EQ(reconstruido.GetEmissaoConcluidaPVDAV(), 0);
    EXPECT_EQ(reconstruido.GetQuantidadeTransacaoAdministrativaTEF(), 0);
    // Equality takes process-only members into account: the rebuilt coupon differs from its
    // source, yet equals the same coupon built without them.
    EXPECT_FALSE(reconstruido == cupom);
    EXPECT_TRUE(reconstruido == CupomCompleto());
}

TEST(CQHDadosCupom, MessageTextFlattensWithItsZeroByte) {
    CQHDadosCupom cupom;
    Cupom saida{};
    cupom.CopiarPara(&saida);
    EXPECT_EQ(saida.TamanhoMensagem, 0u);
    EXPECT_EQ(leiaute::Le<char*>(saida, offsetof(Cupom, Mensagem)), nullptr);

    // The same struct can be filled again without a release because the first pass, with an empty
    // message, allocated nothing for it.
    cupom.SetMensagem("abc");
    cupom.CopiarPara(&saida);
    EXPECT_EQ(saida.TamanhoMensagem, 4u);
    const char* texto = leiaute::Le<char*>(saida, offsetof(Cupom, Mensagem));
    ASSERT_NE(texto, nullptr);
    // Compares 4 bytes, so the closing zero is checked along with the three letters.
    EXPECT_EQ(std::memcmp(texto, "abc\0", 4), 0);
    CQHDadosCupom::LiberaCopia(saida);
}

// The stated length of 99 is far more than the 4 bytes present. Reading by length would run past
// the array, so the zero byte has to end the text.
TEST(CQHDadosCupom, RebuildReadsTextsUpToTheirZeroByteNotTheLength) {
    char texto[] = "abc";
    Cupom entrada{};
    entrada.TamanhoMensagem = 99;
    // Points at a local array, so this struct must not go to LiberaCopia, which frees arrays
    // allocated by CopiarPara.
    entrada.Mensagem = texto;
    CQHDadosCupom cupom;
    cupom.CopiarDe(&entrada);
    EXPECT_EQ(cupom.GetMensagem(), "abc");
    EXPECT_EQ(cupom.GetDados().TamanhoMensagem, 0u);
}

TEST(CQHDadosCupom, NullArrayRebuildsAnEmptyListWhateverTheCount) {
    Cupom entrada{};
    entrada.QuantidadeItem = 5;
    CQHDadosCupom cupom;
    // An item is added first to show that the rebuild replaces the old list and does not append to
    // it or leave it alone.
    cupom.AdicionaItem(CQHDadosCupomItem());
    cupom.CopiarDe(&entrada);
    EXPECT_EQ(cupom.GetQuantidadeItem(), 0);
}

// The customer count travels in one byte, so 255 is the largest list it can express; 256 would
// wrap to 0. CopiarPara throws instead and undoes its earlier work.
TEST(CQHDadosCupom, MoreThan255CustomerEntriesAreRefusedAndNothingIsLeftAllocated) {
    CQHDadosCupom cupom;
    cupom.AdicionaItem(Item(1, 1, "x"));
    for (int i = 0; i < 256; ++i) cupom.AdicionaCliente(CQHDadosCupomDadosCliente());
    // Starts with garbage so that the null pointers found after the exception must have been
    // written by CopiarPara.
    Cupom saida;
    std::memset(&saida, 0xEE, sizeof saida);
    EXPECT_THROW(cupom.CopiarPara(&saida), std::length_error);
    // The items flattened before the refusal were freed again.
    EXPECT_EQ(saida.QuantidadeItem, 0u);
    EXPECT_EQ(Campo<void*>(saida, offsetof(Cupom, ListaItem)), nullptr);
    EXPECT_EQ(Campo<void*>(saida, offsetof(Cupom, ListaCliente)), nullptr);
}

// One row of the table: how many cheques and cards to place in the coupon, and whether a card
// payment should be found.
struct CasoTef {
    const char* nome;
    int cheques;
    int cartoes;
    bool esperado;
};

// Lets the test framework print the row's name when a case fails instead of its raw bytes.
std::ostream& operator<<(std::ostream& os, const CasoTef& caso) { return os << caso.nome; }

class ExistePagamentoTef : public testing::TestWithParam<CasoTef> {};

TEST_P(ExistePagamentoTef, LooksAtEveryPaymentMethod) {
    const auto& caso = GetParam();
    CQHDadosCupom cupom;
    // With both counts at 0 the coupon gets no payment at all, which covers the empty list.
    // Otherwise two payments are built, even if one count is 0, so methods without cheques or
    // cards are passed over too.
    if (caso.cheques + caso.cartoes > 0) {
        CQHDadosCupomPagamento pagamento;
        CQHDadosCupomFormaPagamento cheque;
        for (int i = 0; i < caso.cheques; ++i) cheque.AdicionaDadosCheque(CQHDadosCupomCheque());
        pagamento.AdicionaFormaPagamento(cheque);
        cupom.AdicionaPagamento(pagamento);
        // The card sits in a later method of a later payment.
        CQHDadosCupomPagamento outro;
        // An empty method stands before the card, so a search that looks only at the first method
        // of each payment would miss it.
        outro.AdicionaFormaPagamento(CQHDadosCupomFormaPagamento());
        CQHDadosCupomFormaPagamento cartao;
        for (int i = 0; i < caso.cartoes; ++i) cartao.AdicionaDadosTEF(CQHDadosCupomTEF());
        outro.AdicionaFormaPagamento(cartao);
        cupom.AdicionaPagamento(outro);
    }
    EXPECT_EQ(cupom.ExistePagamentoTef(), caso.esperado);
}

INSTANTIATE_TEST_SUITE_P(CQHDadosCupom, ExistePagamentoTef,
                         testing::Values(CasoTef{"SemPagamentos", 0, 0, false},
                                         CasoTef{"SoCheques", 2, 0, false},
                                         CasoTef{"UmCartao", 0, 1, true},
                                         CasoTef{"ChequeECartao", 1, 2, true}));

// These transactions sit in a list of the coupon itself, outside its payments, so
// ExistePagamentoTef does not look at them.
TEST(CQHDadosCupom, AdministrativeCardTransactionsDoNotCountAsCardPayment) {
    CQHDadosCupom cupom;
    cupom.AdicionaTransacaoAdministrativaTEF(CQHDadosCupomTEF());
    EXPECT_FALSE(cupom.ExistePagamentoTef());
}

TEST(CQHDadosCupom, IndexOutsideTheListRaisesAndChangesNothing) {
    CQHDadosCupom cupom;
    cupom.AdicionaItem(Item(1, 0, ""));
    EXPECT_THROW(cupom.GetItem(-1), CInvalidArgException);
    // Valid indexes run from 0 to the count minus 1, so the count itself, here 1, is the first one
    // refused.
    EXPECT_THROW(cupom.GetItem(cupom.GetQuantidadeItem()), CInvalidArgException);
    EXPECT_THROW(cupom.DeletarItem(1), CInvalidArgException);
    // One bad index is enough to refuse the swap, even though index 0 exists.
    EXPECT_THROW(cupom.TrocaItem(0, 1), CInvalidArgException);
    EXPECT_EQ(cupom.GetQuantidadeItem(), 1);
}

// The codes these records carry are the ones the code tables name.
TEST(CQHDadosCupom, SituationAndOriginCodesMatchTheCodeTables) {
    EXPECT_EQ(GetNomeSituacaoCupom(CQHDadosCupom::kSituacaoNaoGravado), "Não Gravado");
    EXPECT_EQ(GetNomeSituacaoCupom(CQHDadosCupom::kSituacaoEmitido), "Emitido");
    EXPECT_EQ(GetNomeSituacaoCupom(CQHDadosCupom::kSituacaoCancelado), "Cancelado");
    EXPECT_EQ(GetNomeSituacaoCupom(CQHDadosCupom::kSituacaoNotaFiscal), "Nota Fiscal");
    EXPECT_EQ(GetNomeSituacaoCupom(CQHDadosCupom::kSituacaoNotaFiscalCupomCancelado),
              "NF c/ CF Cancelado");
    EXPECT_EQ(GetNomeOrigemDocumento(CQHDadosCupom::kOrigemCaixa), "Caixa");
    EXPECT_EQ(GetNomeOrigemDocumento(CQHDadosCupom::kOrigemDAVOS), "DAV-OS");
    EXPECT_EQ(GetNomeOrigemDocumento(CQHDadosCupom::kOrigemTelaCupom), "Tela Cupom");
}

// Equality of these lines depends on the name alone: value, quantity and situation differ here and
// the lines still match. Do not use it to detect a changed line.
TEST(CQHDadosCupomNaoFiscalItem, LinesWithTheSameNameAreEqualWhateverTheirValues) {
    CQHDadosCupomNaoFiscalItem a, b;
    a.SetNome("Parafuso");
    a.SetValorFinal(Valor(10000));
    a.SetSituacaoItem(1);
    b.SetNome("Parafuso");
    b.SetQuantidade(Valor(30000));
    EXPECT_TRUE(a == b);
    // The comparison is case-sensitive.
    b.SetNome("parafuso");
    EXPECT_FALSE(a == b);
}

// Covers the three parts of a voucher: plain members, the list of lines and the embedded service
// order. Each must follow an assignment and be reset by Limpar.
TEST(CQHDadosCupomNaoFiscal, CopiesAndComparesMembersLinesAndServiceOrder) {
    CQHDadosCupomNaoFiscal voucher;
    voucher.SetVlrTotalAPagar(Valor(50000));
    voucher.SetNumeroSequencial(12);
    voucher.SetTitulo("DAV-OS");
    voucher.SetEhDAVOS(true);
    CQHDadosPVDAVInfoOS os;
    os.SetPlaca("ABC1234");
    os.SetTipoItemConserto(CQHDadosPVDAVInfoOS::kConsertoVeiculo);
    voucher.SetInfoOS(os);
    CQHDadosCupomNaoFiscalItem linha;
    linha.SetNome("Troca de oleo");
    voucher.AdicionaCupomNaoFiscalItem(linha);

    CQHDadosCupomNaoFiscal copia;
    copia = voucher;
    EXPECT_TRUE(copia == voucher);
    EXPECT_EQ(copia.GetInfoOS().GetPlaca(), "ABC1234");
    EXPECT_EQ(copia.GetCupomNaoFiscalItem(0).GetNome(), "Troca de oleo");

    CQHDadosPVDAVInfoOS outra;
    outra.SetPlaca("XYZ9876");
    copia.SetInfoOS(outra);
    EXPECT_FALSE(copia == voucher);
    // SetInfoOS replaces the whole service order. The repair type set in the original is gone
    // because the new one left it at 0.
    EXPECT_EQ(copia.GetInfoOS().GetTipoItemConserto(), 0);

    copia.Limpar();
    // A cleared voucher must equal a new one, which covers the embedded service order as well as
    // the list and the flag checked next.
    EXPECT_TRUE(copia == CQHDadosCupomNaoFiscal());
    EXPECT_EQ(copia.GetQuantidadeCupomNaoFiscalItem(), 0);
    EXPECT_FALSE(copia.GetEhDAVOS());
}

}  // namespace
