/*
 * Checks how the server object stores pre-sales, DAVs and service orders: keys, numbering, stock
 * movements, refusals and saving a document again. The fixture supplies sample documents and a
 * data access that records the calls it gets. A test saves through GravaPV, then reads headers,
 * items and counters back by position from the month's files. Files and recorded calls carry over
 * from one save to the next within a test, so the expected positions and counts depend on the
 * order of the saves.
 */
#include "vbnucleo/servidor/ServidorPVDAV.h"

#include <gtest/gtest.h>

#include <vector>

#include "vbnucleo/arquivos/QHChaveComposta.h"
#include "vbnucleo/base/QHGeradorMD5.h"
#include "vbnucleo/servidor/ServidorPVDAVTeste.h"
#include "vbnucleo/servidor/StatusServidor.h"

namespace {

using CServidorPVDAVGravacao = PVDAVTeste;

// The recorded list grows over all the saves of a test and is not cleared between them, so each
// expected size includes the movements of the earlier saves.
const std::vector<CQHDadosMovimentacaoEstoque>& Movimentos(CDadosAcessoTeste& acesso) {
    return acesso.Gravados<CQHDadosMovimentacaoEstoque>();
}

}  // namespace

TEST(CServidorPVDAV, KeyOfAMonthPosition) {
    // 201507 is 0x31323, the top five hex digits of the key. The low part, 0x6061, is the sum of 1
    // << 14 for the position, 518 << 4 for the module and a final 1.
    EXPECT_EQ(CServidorPVDAV::ChavePVDAV(201507, 1), 0x3132300000006061ull);
    // Month 0 with position 0 gives a plain 0, without the module bits that a real key carries, so
    // 0 can stand for "no document yet" when a new one is saved.
    EXPECT_EQ(CServidorPVDAV::ChavePVDAV(0, 0), 0u);
    const uint64_t chave = CServidorPVDAV::ChavePVDAV(202612, 5);
    EXPECT_EQ(CQHChaveComposta::GetTipo(chave), TipoChaveMensal);
    EXPECT_EQ(CQHChaveComposta::GetModulo(chave), 518);
    EXPECT_EQ(CQHChaveComposta::GetPeriodo(chave), 202612u);
    EXPECT_EQ(CQHChaveComposta::GetPosicao(chave), 5u);
}

TEST(CServidorPVDAV, StockRuleByItemSituation) {
    // For a product, situation 0 gives movement 4 and situation 3 gives movement 8; the other
    // situations listed give none. Type 'S' and an unset type give none, whatever the situation.
    struct Caso {
        uint8_t situacao;
        char tipo;
        uint8_t movimento;
    } casos[] = {
        {0, 'P', 4}, {1, 'P', 0}, {2, 'P', 0}, {3, 'P', 8}, {7, 'P', 0},
        {4, 'P', 0}, {0, 'S', 0}, {3, 'S', 0}, {0, 0, 0},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(CServidorPVDAV::TipoMovimentoEstoque(c.situacao, static_cast<uint8_t>(c.tipo)),
                  c.movimento)
            << int(c.situacao) << " " << c.tipo;
    }
}

TEST_F(CServidorPVDAVGravacao, RefusesBeforeStart) {
    CServidorPVDAV servidor;
    _REG_QH_PVDAVPS documento{};
    // Starts at 1 so that the 0 expected below proves the refused call cleared it.
    uint64_t resultado = 1;
    EXPECT_EQ(servidor.Grava(0, documento, &resultado), QH_E_NAO_INICIALIZADO);
    EXPECT_EQ(resultado, 0u);
    EXPECT_EQ(servidor.FuncaoGenerica(1, {}, nullptr), E_FAIL);
}

TEST_F(CServidorPVDAVGravacao, NewPreSaleIsStoredPendingNumberedAndTakesItsStock) {
    auto servidor = ServidorPV();
    CQHDadosPVDAV documento = Documento();
    documento.SetSituacao(0x83);  // the pending bit makes it pending alone
    documento.SetMensagem("entregar amanha");
    const uint64_t chave = GravaPV(*servidor, documento);
    EXPECT_EQ(chave, CServidorPVDAV::ChavePVDAV(kMes, 1));

    // Positions count from 1, and the two items lie side by side: PonteiroItem 1 with
    // QuantidadeItem 2 means records 1 and 2 of the items file.
    const REG_QH_PVDAV reg = CabecalhoPV(1);
    EXPECT_EQ(reg.Situacao, 1);
    EXPECT_EQ(reg.NumeroSequencial, 1);
    EXPECT_EQ(reg.TipoPVDAV, 1);
    EXPECT_EQ(reg.PonteiroFilial, kFilial);
    EXPECT_EQ(reg.DataGravacao, 20261214u);
    EXPECT_EQ(reg.PonteiroItem, 1u);
    EXPECT_EQ(reg.QuantidadeItem, 2u);
    EXPECT_NE(reg.PonteiroMensagem, 0u);
    EXPECT_EQ(reg.PonteiroTitulo, 0u);
    CQHGeradorMD5 md5;
    // The header carries an MD5 of itself, so code that changes a stored record by hand must
    // compute it again before writing it back.
    EXPECT_TRUE(md5.VerificaMD5Registro(&reg, sizeof reg));

    const REG_QH_PVDAV_ITEM item = ItemGravado(2);
    EXPECT_EQ(item.SituacaoItem, 1);
    // The sample item brings no earlier history, so it is stamped with the day of the save. An
    // item saved again keeps the inclusion date it brings.
    EXPECT_EQ(item.DataInclusao, 20261214u);
    EXPECT_EQ(item.PonteiroProdutoServicoChave, 12u);

    const auto& movimentos = Movimentos(Acesso());
    // Must stop the test on failure, since the lines below index the vector.
    ASSERT_EQ(movimentos.size(), 2u);
    EXPECT_EQ(movimentos[0].GetTipoMovimento(), 4);
    EXPECT_EQ(movimentos[0].GetPonteiroProdutoServicoChave(), 11u);
    // A CURRENCY counts ten-thousandths, so 20000 is a quantity of 2.
    EXPECT_EQ(movimentos[0].GetQuantidade().int64, 20000);
    EXPECT_EQ(Acesso().UltimosNumeros("MovimentaSaldoEstoque"), std::vector<uint64_t>{kFilial});

    const REG_QH_PVDAV_CTRL c = Contador(1);
    EXPECT_EQ(c.UltimoNumeroSequencial, 1);
    EXPECT_EQ(c.TiposPVDAV, 1);
    EXPECT_EQ(Acesso().Chamadas("GeraIntegracaoPVDAV"), 1);
}

TEST_F(CServidorPVDAVGravacao, ADocumentWithoutItemsPointsToNone) {
    auto servidor = ServidorPV();
    CQHDadosPVDAV documento = Documento(CQHDadosPVDAV::kTipoDAV);
    documento.RemoveTodosItem();
    GravaPV(*servidor, documento);
    // An empty run is stored as pointer 0 and not as the next free position, which would lead a
    // reader to the items of some later document.
    EXPECT_EQ(CabecalhoPV(1).PonteiroItem, 0u);
    EXPECT_EQ(CabecalhoPV(1).QuantidadeItem, 0u);
}

TEST_F(CServidorPVDAVGravacao, CountersPerBranchAndSeries) {
    auto servidor = ServidorPV();
    // PV has its own series, while DAV and DAVOS share one, and each branch counts apart. For
    // branch 1 the shared series runs DAV 1, DAVOS 2, DAV 3, while PV reaches 2 on its own and the
    // DAV of branch 2 starts at 1.
    struct Caso {
        uint8_t tipo;
        uint32_t filial;
        int64_t numero;
    } casos[] = {
        {CQHDadosPVDAV::kTipoPV, 1, 1},    {CQHDadosPVDAV::kTipoDAV, 1, 1},
        {CQHDadosPVDAV::kTipoDAVOS, 1, 2}, {CQHDadosPVDAV::kTipoPV, 1, 2},
        {CQHDadosPVDAV::kTipoDAV, 2, 1},   {CQHDadosPVDAV::kTipoDAV, 1, 3},
    };
    uint32_t posicao = 0;
    for (const Caso& c : casos) {
        GravaPV(*servidor, Documento(c.tipo, c.filial));
        EXPECT_EQ(CabecalhoPV(++posicao).NumeroSequencial, c.numero)
            << int(c.tipo) << " branch " << c.filial;
    }
    EXPECT_EQ(Contador(1).TiposPVDAV, 1);
    // One counter record serves both DAV and DAVOS, and 6 marks that shared series. It stands at 3
    // after the three branch 1 documents.
    EXPECT_EQ(Contador(2).TiposPVDAV, 6);
    EXPECT_EQ(Contador(2).UltimoNumeroSequencial, 3);
    EXPECT_EQ(Contador(3).PonteiroFilial, 2u);
}

TEST_F(CServidorPVDAVGravacao, SeriesRollOverAtTenAndThirteenDigits) {
    // The PV series goes from 9999999999 back to 1, while the DAV and DAVOS series passes that
    // value and turns at 9999999999999. Both limits are beyond 32 bits, so the numbers need
    // int64_t.
    struct Caso {
        uint8_t tipo;
        int64_t ultimo;
        int64_t esperado;
    } casos[] = {
        {CQHDadosPVDAV::kTipoPV, 9999999998LL, 9999999999LL},
        {CQHDadosPVDAV::kTipoPV, 9999999999LL, 1},
        {CQHDadosPVDAV::kTipoDAV, 9999999999LL, 10000000000LL},
        {CQHDadosPVDAV::kTipoDAV, 9999999999999LL, 1},
        {CQHDadosPVDAV::kTipoDAVOS, 9999999999999LL, 1},
    };
    uint32_t posicao = 0;
    for (const Caso& c : casos) {
        // Each case replaces the counter file with a single counter, so Contador(1) is the one
        // under test. The header file is kept, which is why posicao goes on rising.
        DefineContadores({Ctrl(c.ultimo, kFilial, CServidorPVDAV::SerieDoTipo(c.tipo))});
        auto servidor = ServidorPV();
        GravaPV(*servidor, Documento(c.tipo));
        EXPECT_EQ(CabecalhoPV(++posicao).NumeroSequencial, c.esperado) << c.ultimo;
        EXPECT_EQ(Contador(1).UltimoNumeroSequencial, c.esperado);
    }
}

TEST_F(CServidorPVDAVGravacao, DAVNumbersNeverRepeatAfterAServiceOrderIsSavedAgain) {
    auto servidor = ServidorPV();
    GravaPV(*servidor, Documento(CQHDadosPVDAV::kTipoDAV));                        // DAV 1
    const uint64_t os = GravaPV(*servidor, Documento(CQHDadosPVDAV::kTipoDAVOS));  // OS 2
    // The counter is lost: saving the order again writes it from the order's number.
    DefineContadores({});
    CQHDadosPVDAV again = Documento(CQHDadosPVDAV::kTipoDAVOS);
    // Situation 1 is what the first save stored, so the items come back as already saved and not
    // as new ones.
    for (int i = 0; i < again.GetQuantidadeItem(); ++i) again.GetRefItem(i).SetSituacaoItem(1);
    GravaPV(*servidor, again, os);
    // The rebuilt counter must cover the whole shared series. If it stood for service orders
    // alone, the next DAV would find no counter and be numbered 1 again.
    EXPECT_EQ(Contador(1).TiposPVDAV, 6);
    GravaPV(*servidor, Documento(CQHDadosPVDAV::kTipoDAV));
    GravaPV(*servidor, Documento(CQHDadosPVDAV::kTipoDAVOS));
    std::vector<int64_t> numeros;
    for (uint32_t p = 1; p <= 4; ++p) numeros.push_back(CabecalhoPV(p).NumeroSequencial);
    EXPECT_EQ(numeros, (std::vector<int64_t>{1, 2, 3, 4}));
}

TEST_F(CServidorPVDAVGravacao, SavedAgainTheStockMovesOnlyForWhatChanged) {
    auto servidor = ServidorPV();
    const uint64_t chave = GravaPV(*servidor, Documento());
    ASSERT_EQ(Movimentos(Acesso()).size(), 2u);

    CQHDadosPVDAV documento = Documento();
    // An item sent back with situation 1 was already taken from stock, so it gives no movement.
    // The other, sent with 3, gives movement 8 for product 12, the third movement in all.
    documento.GetRefItem(0).SetSituacaoItem(1);
    documento.GetRefItem(1).SetSituacaoItem(3);  // cancelled now
    documento.GetRefItem(0).SetDataInclusao(20261201);
    EXPECT_EQ(GravaPV(*servidor, documento, chave), chave);
    ASSERT_EQ(Movimentos(Acesso()).size(), 3u);
    EXPECT_EQ(Movimentos(Acesso())[2].GetTipoMovimento(), 8);
    EXPECT_EQ(Movimentos(Acesso())[2].GetPonteiroProdutoServicoChave(), 12u);

    const REG_QH_PVDAV reg = CabecalhoPV(1);
    EXPECT_EQ(reg.PonteiroItem, 3u);
    EXPECT_EQ(reg.NumeroSequencial, 1);
    EXPECT_EQ(ItemGravado(3).DataInclusao, 20261201u);
    // The cancelled item was sent with 3 but is stored as 7, which gives no movement. That keeps
    // the next save from moving its stock a second time.
    EXPECT_EQ(ItemGravado(4).SituacaoItem, 7);

    documento.GetRefItem(1).SetSituacaoItem(7);
    GravaPV(*servidor, documento, chave);
    EXPECT_EQ(Movimentos(Acesso()).size(), 3u);
    // Three saves, three runs of items; only the last is referenced.
    EXPECT_EQ(Quantidade<REG_QH_PVDAV_ITEM>(ArquivoMes("QHPI")), 6u);
    // The runs start at 1, 3 and 5, two items each. The header is rewritten in place, so its file
    // still holds one record and the number stays 1.
    EXPECT_EQ(CabecalhoPV(1).PonteiroItem, 5u);
    EXPECT_EQ(Quantidade<REG_QH_PVDAV>(ArquivoMes("QHPV")), 1u);
}

TEST_F(CServidorPVDAVGravacao, AKitMovesItsLinesAndDAVsNeverMoveStock) {
    auto servidor = ServidorPV();
    CQHDadosPVDAV documento = Documento();
    documento.RemoveTodosItem();
    // Product 30 is the kit itself. The movements name only its lines, 31 and 32, so stock is kept
    // for the parts and not for the kit.
    CQHDadosPVDAVItem kit = ItemPV(30, 'P', 10000);
    for (uint32_t produto : {31u, 32u}) {
        CQHDadosPVDAVItemComposicao linha;
        linha.SetPonteiroProdutoServicoChave(produto);
        linha.SetTipoProdutoServico('P');
        linha.SetQuantidade(Moeda(30000));
        kit.AdicionaComposicao(linha);
    }
    documento.AdicionaItem(kit);
    GravaPV(*servidor, documento);
    const auto& movimentos = Movimentos(Acesso());
    ASSERT_EQ(movimentos.size(), 2u);
    EXPECT_EQ(movimentos[0].GetPonteiroProdutoServicoChave(), 31u);
    EXPECT_EQ(movimentos[1].GetPonteiroProdutoServicoChave(), 32u);
    EXPECT_EQ(ItemGravado(1).QuantidadeComposicao, 2u);

    GravaPV(*servidor, Documento(CQHDadosPVDAV::kTipoDAV));
    GravaPV(*servidor, Documento(CQHDadosPVDAV::kTipoDAVOS));
    EXPECT_EQ(Movimentos(Acesso()).size(), 2u);
    // Both lines of the kit travel in one call, and neither the DAV nor the service order adds
    // another.
    EXPECT_EQ(Acesso().Chamadas("MovimentaSaldoEstoque"), 1);
}

TEST_F(CServidorPVDAVGravacao, AClosedDocumentIsNotStored) {
    auto servidor = ServidorPV();
    const uint64_t chave = GravaPV(*servidor, Documento());
    REG_QH_PVDAV reg = CabecalhoPV(1);
    reg.Situacao = 0x08;  // billed
    // The changed situation makes the stored MD5 stale, so it is computed again before the bytes
    // go back.
    CQHGeradorMD5().GravaMD5Registro(sizeof reg, &reg);
    std::string bytes = Le(ArquivoMes("QHPV"));
    // The first slot of the file, as long as a record, is not a document, so record 1 starts at
    // offset sizeof reg.
    bytes.replace(sizeof reg, sizeof reg, reinterpret_cast<const char*>(&reg), sizeof reg);
    Grava(ArquivoMes("QHPV"), bytes);
    const std::string itens = Le(ArquivoMes("QHPI"));

    CQHDadosPVDAV documento = Documento();
    // Even a cancel, which does override a pending document, must not reach one that is closed.
    // Both files are compared byte by byte to show that no orphan items are left either.
    documento.SetSituacao(0x10);
    EXPECT_EQ(GravaPV(*servidor, documento, chave, CServidorPVDAV::kDocumentoFechadoNaoGravado),
              0u);
    EXPECT_EQ(Le(ArquivoMes("QHPV")), bytes);
    EXPECT_EQ(Le(ArquivoMes("QHPI")), itens);
}

TEST_F(CServidorPVDAVGravacao, OnlyAnExactCancelOverridesTheStoredSituation) {
    auto servidor = ServidorPV();
    const uint64_t a = GravaPV(*servidor, Documento(CQHDadosPVDAV::kTipoDAV));
    const uint64_t b = GravaPV(*servidor, Documento(CQHDadosPVDAV::kTipoDAV));
    CQHDadosPVDAV documento = Documento(CQHDadosPVDAV::kTipoDAV);
    // 0x12 is the cancel value 0x10 with another bit set. It does not count as a cancel, so the
    // stored situation 1 stays; the plain 0x10 sent for the second document replaces it.
    documento.SetSituacao(0x12);
    GravaPV(*servidor, documento, a);
    EXPECT_EQ(CabecalhoPV(1).Situacao, 1);
    documento.SetSituacao(0x10);
    GravaPV(*servidor, documento, b);
    EXPECT_EQ(CabecalhoPV(2).Situacao, 0x10);
}

TEST_F(CServidorPVDAVGravacao, TypeMismatchAndServiceOrderWithoutDataFail) {
    auto servidor = ServidorPV();
    const uint64_t chave = GravaPV(*servidor, Documento());
    // The key belongs to a stored PV, so a DAV sent under it is refused and does not change the
    // document's type.
    GravaPV(*servidor, Documento(CQHDadosPVDAV::kTipoDAV), chave, QH_E_REGISTRO_INVALIDO);
    CQHDadosPVDAV os = Documento(CQHDadosPVDAV::kTipoDAVOS);
    os.RemoveTodosInfoOS();
    GravaPV(*servidor, os, 0, QH_E_REGISTRO_INVALIDO);
    EXPECT_EQ(Quantidade<REG_QH_PVDAV>(ArquivoMes("QHPV")), 1u);
}

TEST_F(CServidorPVDAVGravacao, AServiceOrderWithChangedServicesContinuesInANewOne) {
    auto servidor = ServidorPV();
    CQHDadosPVDAV os = Documento(CQHDadosPVDAV::kTipoDAVOS);
    os.AdicionaItem(ItemPV(40, 'S', 10000));
    const uint64_t antiga = GravaPV(*servidor, os);
    for (int i = 0; i < os.GetQuantidadeItem(); ++i) os.GetRefItem(i).SetSituacaoItem(1);
    // Index 2 is service 40, after the two products of the sample document. Of the four items
    // sent, the new order keeps three: both products and service 41.
    os.GetRefItem(2).SetSituacaoItem(3);      // a service cancelled
    os.AdicionaItem(ItemPV(41, 'S', 10000));  // and a new one
    // The caller gets back the key it sent, not that of the new order. The new key shows up in the
    // integration call, and the new order points back to the old one through
    // ChaveCompostaSubstituido.
    EXPECT_EQ(GravaPV(*servidor, os, antiga), antiga);

    EXPECT_EQ(CabecalhoPV(1).Situacao, 0x20);
    const REG_QH_PVDAV nova = CabecalhoPV(2);
    EXPECT_EQ(nova.NumeroSequencial, 2);
    EXPECT_EQ(nova.Situacao, 1);
    EXPECT_EQ(nova.QuantidadeItem, 3u);  // the cancelled service left
    const REG_QH_PVDAV_INFOOS info =
        Le<REG_QH_PVDAV_INFOOS>(ArquivoMes("QHPO"), nova.PonteiroInfoOS);
    EXPECT_EQ(info.ChaveCompostaSubstituido, antiga);
    EXPECT_EQ(Acesso().UltimosNumeros("GeraIntegracaoPVDAV"),
              std::vector<uint64_t>{CServidorPVDAV::ChavePVDAV(kMes, 2)});
}

TEST_F(CServidorPVDAVGravacao, AFailedContinuationLeavesTheOldOrderOpen) {
    auto servidor = ServidorPV();
    CQHDadosPVDAV os = Documento(CQHDadosPVDAV::kTipoDAVOS);
    const uint64_t antiga = GravaPV(*servidor, os);
    os.AdicionaItem(ItemPV(41, 'S', 10000));
    os.RemoveTodosInfoOS();  // the new order cannot be stored
    GravaPV(*servidor, os, antiga, QH_E_REGISTRO_INVALIDO);
    // The old order may turn to 0x20 only if the new one is stored. Otherwise the work would be
    // left in no open order.
    EXPECT_EQ(CabecalhoPV(1).Situacao, 1);
    EXPECT_EQ(Quantidade<REG_QH_PVDAV>(ArquivoMes("QHPV")), 1u);
    // An order of a month without files cannot be continued.
    GravaPV(*servidor, Documento(CQHDadosPVDAV::kTipoDAVOS), 0);
    CQHDadosPVDAV outra = Documento(CQHDadosPVDAV::kTipoDAVOS);
    outra.AdicionaItem(ItemPV(41, 'S', 10000));
    GravaPV(*servidor, outra, CServidorPVDAV::ChavePVDAV(201507, 1), QH_E_REGISTRO_INVALIDO);
}

// A client sent a DAV whose header total did not match its items, and the
// till then billed the items: the server refuses a document a till may
// bill whose item total or item discount total is not the sum of its live
// items', and stores nothing.
TEST_F(CServidorPVDAVGravacao, AHeaderTotalThatIsNotItsItemsIsRefused) {
    auto servidor = ServidorPV();
    // The two items total 73000 each, and only the first has a discount, so the right header is
    // 146000 and 3000. With the second item cancelled, the live sum falls to 73000 while the
    // discount stays 3000.
    const auto comTotais = [](int64_t itens, int64_t descontos, uint8_t situacaoSegundo = 0,
                              uint8_t situacao = CQHDadosPVDAV::kSituacaoPendente) {
        CQHDadosPVDAV documento = Documento(CQHDadosPVDAV::kTipoDAV);
        documento.SetSituacao(situacao);
        documento.GetRefItem(0).SetVlrTotalItem(Moeda(73000));
        documento.GetRefItem(0).SetVlrTotalDesconto(Moeda(3000));
        documento.GetRefItem(1).SetVlrTotalItem(Moeda(73000));
        documento.GetRefItem(1).SetSituacaoItem(situacaoSegundo);
        documento.SetVlrTotalItens(Moeda(itens));
        documento.SetVlrTotalDescontoItens(Moeda(descontos));
        return documento;
    };
    const uint64_t chave = GravaPV(*servidor, comTotais(146000, 3000));
    ASSERT_NE(chave, 0u);
    const std::string cabecalhos = Le(ArquivoMes("QHPV"));
    const std::string itens = Le(ArquivoMes("QHPI"));
    // Each case breaks one sum, down to a single ten-thousandth in 146001. Those with chave try to
    // change the stored DAV, the others to add one. The 0x12 case shows that an inexact cancel
    // does not escape the check on totals.
    const struct {
        const char* nome;
        CQHDadosPVDAV documento;
        uint64_t chave;
    } recusados[] = {
        {"a new DAV of half its items", comTotais(73000, 3000), 0},
        {"a change of half its items", comTotais(73000, 3000), chave},
        {"items above the header", comTotais(146001, 3000), 0},
        {"its item discounts", comTotais(146000, 0), 0},
        {"a cancelled item counted", comTotais(146000, 3000, 2), 0},
        {"the largest total", comTotais(INT64_MAX, 3000), 0},
        {"a cancel not exact", comTotais(0, 0, 0, 0x12), chave},
    };
    for (const auto& r : recusados) {
        SCOPED_TRACE(r.nome);
        EXPECT_EQ(GravaPV(*servidor, r.documento, r.chave, QH_E_REGISTRO_INVALIDO), 0u);
        // EXPECT_TRUE on the comparison keeps a failure from printing both binary files.
        EXPECT_TRUE(Le(ArquivoMes("QHPV")) == cabecalhos) << "a header written";
        EXPECT_TRUE(Le(ArquivoMes("QHPI")) == itens) << "an item written";
    }
    // A cancelled item is out of the sums; the cancel of a stored document
    // (never billed after it) keeps whatever totals it brings.
    EXPECT_NE(GravaPV(*servidor, comTotais(73000, 3000, 2)), 0u);
    EXPECT_EQ(
        GravaPV(*servidor, comTotais(0, 0, 0, CQHDadosPVDAV::kSituacaoCanceladoRecebido), chave),
        chave);
}
