/*
 * Tests the item row's helpers without a window: the quantity limit with its message, the item
 * built from a row, the choice of price table, the decimals and the totals. Linha supplies a
 * filled row that the item tests adjust. Quantities and amounts are CURRENCY integers in
 * ten-thousandths, so 10000 stands for 1.
 */
#include "davcomum/logica/LinhaItemPVDAV.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "plataforma/Registro.h"
#include "test/support/ApresentadorFalso.h"
#include "test/support/PastaTemporaria.h"
#include "vbnucleo/base/VarMoeda.h"

namespace {

// The values differ from one another, so a field copied to the wrong place shows up in the item
// test.
LinhaItemPVDAV Linha() {
    LinhaItemPVDAV l;
    l.quantidade = CyDe(12345);  // 1.2345
    l.valorUnitario = CyDe(99900);
    // With percentual set below, 50000 is a discount of 5%; with it cleared the same number is an
    // amount of 5.
    l.desconto = CyDe(50000);
    l.percentual = true;
    l.produto = 42;
    l.tipo = 'P';
    l.complemento = "cor azul";
    l.tabela = 3;
    return l;
}

// 99999999 typed in the quantity became 9999 and the line was added: the
// field now keeps what is typed, and more than it holds is refused with
// message 738, as at the till.
TEST(QuantidadeCabePVDAV, AQuantityPastTheFieldIsRefusedWithAMessage) {
    const struct {
        // The limit is tried exactly and then 10 higher, which is one step of 0.001: 99999990 + 10
        // = 100000000, or 10.000.
        int64_t quantidade;
        bool cabe;
    } casos[] = {
        {10000, true},                       // 1
        {99990000, true},                    // 9.999
        {kQuantidadeMaximaPVDAV, true},      // 9.999,999
        {kQuantidadeMaximaPVDAV + 10, false},  // 10.000
        {999999990000, false},               // 99.999.999
    };
    PastaTemporaria pasta;
    setenv("VB_REGISTRY", pasta.Caminho().c_str(), 1);
    // Points at the project's own dados folder rather than a file written by the test, so message
    // 738 is looked up in the texts kept there.
    ASSERT_TRUE(Registro::GravaTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo", "Mensagens",
                                     std::string(VB_SOURCE_DIR) + "/dados"));
    for (const auto& c : casos) {
        // A new presenter in each round starts with no boxes, so the count of one below belongs to
        // this quantity.
        ApresentadorFalso apresentador;
        EXPECT_EQ(QuantidadeCabePVDAV(CyDe(c.quantidade)), c.cabe) << c.quantidade;
        if (c.cabe) {
            EXPECT_TRUE(apresentador.caixas.empty()) << c.quantidade;
        } else {
            // The size is asserted first because the next line reads element 0, which does not
            // exist if no box was shown.
            ASSERT_EQ(apresentador.caixas.size(), 1u) << c.quantidade;
            EXPECT_EQ(apresentador.caixas[0].numero, kMensagemQuantidadeMaiorPVDAV);
        }
    }
    unsetenv("VB_REGISTRY");
}

TEST(MontaItemPVDAV, TheItemCarriesTheRowsValues) {
    const CQHDadosPVDAVItem item = MontaItemPVDAV(Linha());
    EXPECT_EQ(item.GetQuantidade().int64, 12345);
    EXPECT_EQ(item.GetVlrUnitario().int64, 99900);
    EXPECT_EQ(item.GetDescontoUnitarioDigitado().int64, 50000);
    EXPECT_EQ(item.GetTipoDescontoDigitado(), 2);
    EXPECT_EQ(item.GetPonteiroProdutoServicoChave(), 42u);
    EXPECT_EQ(item.GetTipoProdutoServico(), 'P');
    EXPECT_EQ(item.GetComplemento(), "cor azul");
    EXPECT_EQ(item.GetPonteiroTabelaPreco(), 3u);
    LinhaItemPVDAV valor = Linha();
    // Clearing the percent flag turns the stored discount type from 2 to 1, with the typed number
    // left alone.
    valor.percentual = false;
    valor.tipo = 'S';
    EXPECT_EQ(MontaItemPVDAV(valor).GetTipoDescontoDigitado(), 1);
    EXPECT_EQ(MontaItemPVDAV(valor).GetTipoProdutoServico(), 'S');
}

TEST(MontaItemPVDAV, ALotOnlyForALocationWithAStoragePlace) {
    CQHDadosSaldoLoteEstoque local;
    // Everything but the storage place is filled in, so the second check below shows that these
    // fields alone do not create a lot.
    local.SetPonteiroVelmoLote(7);
    local.SetPonteiroVelmoVolume(8);
    local.SetPonteiroVelmoForLote(9);
    local.SetPonteiroVelmoControleFCI(10);
    local.SetTipoProducao(2);
    local.SetConteudoImportado(1);
    local.SetPIUnitario(CyDe(123));
    LinhaItemPVDAV l = Linha();
    EXPECT_EQ(MontaItemPVDAV(l).GetQuantidadeLote(), 0);  // no location chosen
    l.local = &local;
    EXPECT_EQ(MontaItemPVDAV(l).GetQuantidadeLote(), 0);  // a location without a place
    // l.local points at this object, so the place set here is seen by the next MontaItemPVDAV
    // without assigning the pointer again. For the same reason the object has to outlive the row's
    // use.
    local.SetPonteiroVelmoLocal(5);
    const CQHDadosPVDAVItem item = MontaItemPVDAV(l);
    ASSERT_EQ(item.GetQuantidadeLote(), 1);
    const CQHDadosPVDAVItemLote lote = item.GetLote(0);
    EXPECT_EQ(lote.GetPonteiroLocalArmazenagem(), 5u);
    EXPECT_EQ(lote.GetPonteiroLoteES(), 7u);
    EXPECT_EQ(lote.GetPonteiroVolumeES(), 8u);
    EXPECT_EQ(lote.GetPonteiroForLote(), 9u);
    EXPECT_EQ(lote.GetPonteiroVelmoControleFCI(), 10u);
    EXPECT_EQ(lote.GetTipoProducao(), 2);
    EXPECT_EQ(lote.GetConteudoImportado(), 1);
    EXPECT_EQ(lote.GetPIUnitario().int64, 123);
}

TEST(TabelaDoItemPVDAV, RowTableOnlyWhenSeveralAreAllowedAndOneIsTyped) {
    const struct {
        // With several tables off, a typed table 9 is ignored and the kind decides: 1 for a
        // product, 2 for a service.
        bool multiplas;
        uint32_t tabelaItem;
        uint8_t tipo;
        uint32_t esperada;
    } casos[] = {{true, 9, 'P', 9},
                 {true, 0, 'P', 1},
                 {true, 0, 'S', 2},
                 {false, 9, 'P', 1},
                 {false, 9, 'S', 2}};
    for (const auto& c : casos)
        EXPECT_EQ(TabelaDoItemPVDAV(c.multiplas, c.tabelaItem, c.tipo, 1, 2), c.esperada);
}

TEST(DecimaisQuantidadePVDAV, TheUnitsDecimalsOnlyWithAProduct) {
    // The unit's 3 decimals are ignored here because product 0 means that no code was chosen.
    EXPECT_EQ(DecimaisQuantidadePVDAV(0, 3), 0);
    EXPECT_EQ(DecimaisQuantidadePVDAV(42, 3), 3);
    EXPECT_EQ(DecimaisQuantidadePVDAV(42, 0), 0);
}

TEST(TotaisDoDocumentoPVDAV, TheFiveTotalsOfTheWorkingRecord) {
    CQHDadosPVDAV d;
    d.SetVlrTotalDescontoItens(CyDe(10000));
    d.SetVlrTotalItens(CyDe(1000000));
    d.SetVlrAcrescimosCondicaoPagto(CyDe(20000));
    d.SetVlrDescontoCondicaoPgto(CyDe(50000));
    d.SetVlrDescontoEspecial(CyDe(5000));
    // Set independently of the other amounts, because the function copies the total to pay and
    // does not work it out.
    d.SetVlrTotalAPagar(CyDe(955000));
    d.SetQtdTotalItens(CyDe(25000));
    const TotaisPVDAV t = TotaisDoDocumentoPVDAV(d);
    EXPECT_EQ(t.descontoItens.int64, 10000);
    EXPECT_EQ(t.totalItens.int64, 1000000);
    // The surcharge adds and both discounts subtract: 20000 - 50000 - 5000 = -35000, a net
    // discount of 3,50.
    EXPECT_EQ(t.condicao.int64, 20000 - 50000 - 5000);
    EXPECT_EQ(t.aPagar.int64, 955000);
    EXPECT_EQ(t.quantidade.int64, 25000);
}

}  // namespace
