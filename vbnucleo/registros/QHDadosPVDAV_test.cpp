/*
 * Tests the document record with its nested lists, from building it through flattening into a
 * plain struct to rebuilding it and comparing. A flattened copy owns arrays, so the tests read it,
 * rebuild from it and only then release it with LiberaCopia. Several checks read by literal byte
 * offset, which catches a layout change that access by field name would hide. The later tables
 * cover the static functions that format and change the document's status bits, and the item's
 * cancelled check.
 */
#include "vbnucleo/registros/QHDadosPVDAV.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>

#include "vbnucleo/registros/InvalidArgException.h"
#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/RegistroTeste.h"

namespace {

using registro_teste::Valor;

using Documento = _REG_QH_PVDAVPS;
using Item = _REG_QH_PVDAV_ITEMPS;
using Parte = _REG_QH_PVDAV_ITEM_COMPOSICAOPS;
using Lote = _REG_QH_PVDAV_ITEM_LOTEPS;

CQHDadosPVDAVItemLote LoteES(uint32_t lote) {
    CQHDadosPVDAVItemLote registro;
    registro.SetPonteiroLoteES(lote);
    registro.SetTipoProducao(1);
    return registro;
}

// Two items; the first a kit of three parts, the second part with two batches.
CQHDadosPVDAV DocumentoComKit() {
    CQHDadosPVDAV documento;
    documento.SetTipoPVDAV(CQHDadosPVDAV::kTipoDAV);
    documento.SetSituacao(CQHDadosPVDAV::kSituacaoPendente);
    documento.SetNumeroSequencial(42);
    documento.SetMensagem("Entrega amanha");
    CQHDadosPVDAVItem kit;
    kit.SetQuantidade(Valor(10000));
    kit.SetComplemento("kit completo");
    for (uint32_t p = 1; p <= 3; ++p) {
        CQHDadosPVDAVItemComposicao parte;
        parte.SetPonteiroProdutoServicoChave(p);
        // Only the middle part gets batches, so the round trip meets parts with an empty list on
        // both sides of a filled one.
        if (p == 2) {
            parte.AdicionaLote(LoteES(7));
            parte.AdicionaLote(LoteES(8));
        }
        // The part is added after its batches are in place: parte ends with this pass of the loop,
        // and the kit keeps its own copy.
        kit.AdicionaComposicao(parte);
    }
    // This batch belongs to the item itself and is counted apart from the two batches of its
    // second part.
    kit.AdicionaLote(LoteES(5));
    documento.AdicionaItem(kit);
    CQHDadosPVDAVItem simples;
    simples.SetTipoProdutoServico('S');
    documento.AdicionaItem(simples);
    CQHDadosPVDAVParcela parcela;
    parcela.SetNroParcela(1);
    documento.AdicionaParcela(parcela);
    CQHDadosPVDAVLog log;
    log.SetTipoAlteracao(CQHDadosPVDAVLog::kAlteracaoInsercao);
    documento.AdicionaLog(log);
    return documento;
}

TEST(CQHDadosPVDAV, NewDocumentFlattensToZerosAndRebuildsEqual) {
    const CQHDadosPVDAV novo;
    Documento saida;
    // The fill makes any byte that CopiarPara fails to write show up as 0xEE in the comparisons
    // below.
    std::memset(&saida, 0xEE, sizeof saida);
    novo.CopiarPara(&saida);
    EXPECT_EQ(std::memcmp(&saida, &novo.GetDados(), sizeof saida), 0);
    // Comparing with zeros also covers the counts and list pointers, which must be 0 and null for
    // a document without lists or texts.
    const unsigned char zeros[sizeof saida] = {};
    EXPECT_EQ(std::memcmp(&saida, zeros, sizeof saida), 0);
    CQHDadosPVDAV reconstruido;
    reconstruido.CopiarDe(&saida);
    EXPECT_TRUE(reconstruido == novo);
}

TEST(CQHDadosPVDAV, ItemsKitPartsAndBatchesRoundTrip) {
    const CQHDadosPVDAV documento = DocumentoComKit();
    Documento saida{};
    documento.CopiarPara(&saida);
    // The three counts are two items, then one each for the instalment and the log entry.
    EXPECT_EQ(leiaute::Le<uint32_t>(saida, 120), 2u);
    EXPECT_EQ(leiaute::Le<uint32_t>(saida, 124), 1u);
    EXPECT_EQ(leiaute::Le<uint32_t>(saida, 128), 1u);

    auto* itens = leiaute::Le<Item*>(saida, offsetof(Documento, ListaItem));
    ASSERT_NE(itens, nullptr);
    EXPECT_EQ(leiaute::Le<uint32_t>(itens[0], 84), 3u);
    // The item's batch count is a single byte, here 1 for batch 5; the batches of its parts are
    // not added to it.
    EXPECT_EQ(leiaute::Le<uint8_t>(itens[0], 98), 1u);
    auto* partes = leiaute::Le<Parte*>(itens[0], offsetof(Item, ListaComposicao));
    ASSERT_NE(partes, nullptr);
    // In a flattened part PossuiLote carries the number of batches, not just yes or no: 0 for the
    // first part and 2 for the second.
    EXPECT_EQ(partes[0].PossuiLote, 0u);
    EXPECT_EQ(partes[1].PossuiLote, 2u);
    auto* lotes = leiaute::Le<Lote*>(partes[1], offsetof(Parte, ListaLote));
    ASSERT_NE(lotes, nullptr);
    EXPECT_EQ(lotes[1].PonteiroLoteES, 8u);
    // An empty list flattens to a null pointer, not to an array of length zero. The same holds for
    // the second item, which has no parts.
    EXPECT_EQ(leiaute::Le<void*>(partes[2], offsetof(Parte, ListaLote)), nullptr);
    EXPECT_EQ(leiaute::Le<void*>(itens[1], offsetof(Item, ListaComposicao)), nullptr);

    CQHDadosPVDAV reconstruido;
    // Rebuilding must come before LiberaCopia, because it reads the arrays that call frees.
    // Comparing after the release shows that the rebuilt document holds its own data and does not
    // point into the copy.
    reconstruido.CopiarDe(&saida);
    CQHDadosPVDAV::LiberaCopia(saida);
    EXPECT_EQ(saida.QuantidadeItem, 0u);
    EXPECT_TRUE(reconstruido == documento);
    const CQHDadosPVDAVItemComposicao& parte = reconstruido.GetRefItem(0).GetRefComposicao(1);
    EXPECT_EQ(parte.GetQuantidadeLote(), 2);
    // The byte that carried the batch count reads 0 in a record object.
    EXPECT_EQ(parte.GetPossuiLote(), 0);
    EXPECT_EQ(reconstruido.GetRefItem(0).GetComplemento(), "kit completo");
    EXPECT_EQ(reconstruido.GetMensagem(), "Entrega amanha");
}

TEST(CQHDadosPVDAV, TextsFlattenWith16BitLengths) {
    CQHDadosPVDAV documento;
    documento.SetMensagem("12345");
    Documento saida{};
    documento.CopiarPara(&saida);
    // The length counts the closing zero: five characters give 6.
    EXPECT_EQ(leiaute::Le<uint16_t>(saida, 164), 6u);
    const char* mensagem = leiaute::Le<char*>(saida, offsetof(Documento, Mensagem));
    ASSERT_NE(mensagem, nullptr);
    EXPECT_EQ(std::memcmp(mensagem, "12345\0", 6), 0);
    // A text that was never set has length 0 and a null pointer, not length 1 for a lone zero
    // byte.
    EXPECT_EQ(leiaute::Le<uint16_t>(saida, 166), 0u);
    EXPECT_EQ(leiaute::Le<char*>(saida, offsetof(Documento, Titulo)), nullptr);
    CQHDadosPVDAV::LiberaCopia(saida);
    EXPECT_EQ(leiaute::Le<char*>(saida, offsetof(Documento, Mensagem)), nullptr);

    // With its zero byte this title needs 65536, one more than a 16-bit length can hold.
    documento.SetTitulo(std::string(65535, 't'));
    EXPECT_THROW(documento.CopiarPara(&saida), std::length_error);
    // The message is still set in the document, yet the failed call must leave no array for it in
    // the copy, since a caller that catches the exception would not know to free one.
    EXPECT_EQ(leiaute::Le<char*>(saida, offsetof(Documento, Mensagem)), nullptr);
}

TEST(CQHDadosPVDAV, ServiceOrderEntriesTravelWithAnEightBitCount) {
    CQHDadosPVDAV documento;
    documento.SetTipoPVDAV(CQHDadosPVDAV::kTipoDAVOS);
    for (int i = 0; i < 3; ++i) {
        CQHDadosPVDAVInfoOS os;
        os.SetAno(static_cast<uint16_t>(2020 + i));
        documento.AdicionaInfoOS(os);
    }
    Documento saida{};
    documento.CopiarPara(&saida);
    // Three entries are read as one byte; the last, added with i = 2, carries the year 2022.
    EXPECT_EQ(leiaute::Le<uint8_t>(saida, 172), 3u);
    auto* entradas = leiaute::Le<_REG_QH_PVDAV_INFOOSPS*>(saida, offsetof(Documento, ListaInfoOS));
    ASSERT_NE(entradas, nullptr);
    EXPECT_EQ(entradas[2].Ano, 2022u);
    CQHDadosPVDAV::LiberaCopia(saida);
}

TEST(CQHDadosPVDAV, TitleAndReservedBytesTakePartInEquality) {
    CQHDadosPVDAV a = DocumentoComKit();
    CQHDadosPVDAV b = a;
    EXPECT_TRUE(a == b);
    b.SetTitulo("Orcamento");
    EXPECT_FALSE(a == b);
    // Undoes the title change, so the reserved byte set next is the only difference left.
    b = a;
    b.GetDados().Reservado174[10] = 1;
    EXPECT_FALSE(a == b);
}

TEST(CQHDadosPVDAV, NullArrayGivesAnEmptyListWhateverTheCount) {
    Documento entrada{};
    // Both counts claim entries while the list pointers stay null; trusting the count alone would
    // read through a null pointer.
    entrada.QuantidadeItem = 4;
    entrada.QuantidadeInfoOS = 2;
    CQHDadosPVDAV documento;
    documento.CopiarDe(&entrada);
    EXPECT_EQ(documento.GetQuantidadeItem(), 0);
    EXPECT_EQ(documento.GetQuantidadeInfoOS(), 0);
    // The record's own count field must be 0 as well, because the incoming 4 arrives with the rest
    // of the struct.
    EXPECT_EQ(documento.GetDados().QuantidadeItem, 0u);
}

TEST(CQHDadosPVDAV, BadItemIndexRaisesAndChangesNothing) {
    CQHDadosPVDAV documento = DocumentoComKit();
    // Indexes start at 0, so with two items 2 is the first bad one, and with three parts 3 is. The
    // counts checked afterwards show that neither call altered a list.
    EXPECT_THROW(documento.SetItem(2, CQHDadosPVDAVItem()), CInvalidArgException);
    EXPECT_THROW(documento.GetRefItem(0).DeletarComposicao(3), CInvalidArgException);
    EXPECT_EQ(documento.GetQuantidadeItem(), 2);
    EXPECT_EQ(documento.GetRefItem(0).GetQuantidadeComposicao(), 3);
}

struct CasoSituacao {
    uint8_t situacao;
    uint8_t tipo;
    const char* texto;
};

class FormataSituacao : public testing::TestWithParam<CasoSituacao> {};

TEST_P(FormataSituacao, JoinsTheTagsOfTheSetBits) {
    EXPECT_EQ(CQHDadosPVDAV::FormataSituacao(GetParam().situacao, GetParam().tipo),
              GetParam().texto);
}

// The tags follow rising bit order, joined by hyphens. In 2 + 4 + 16 the bits give IMP, PDF and a
// third tag that depends on the type: CANC for type 1, REC for types 2 and 4. Pendente appears for
// status 1 alone; in 3 and 255 the other bits displace it, and status 0 gives an empty text.
INSTANTIATE_TEST_SUITE_P(CQHDadosPVDAV, FormataSituacao,
                         testing::Values(CasoSituacao{1, 1, "Pendente"}, CasoSituacao{0, 2, ""},
                                         CasoSituacao{3, 2, "IMP"},
                                         CasoSituacao{2 + 4 + 16, 1, "IMP-PDF-CANC"},
                                         CasoSituacao{2 + 4 + 16, 4, "IMP-PDF-REC"},
                                         CasoSituacao{16, 2, "REC"},
                                         CasoSituacao{8 + 32, 1, "CF-SUBS"},
                                         CasoSituacao{255, 2, "IMP-PDF-CF-REC-SUBS-REDZ-MESC"},
                                         CasoSituacao{64 + 128, 4, "REDZ-MESC"}));

// One case for the status change: the status before, the bits to change, 1 to set or 0 to clear
// them, and the status after.
struct CasoAltera {
    uint8_t antes;
    uint8_t bits;
    uint8_t valor;
    uint8_t depois;
};

class AlteraSituacao : public testing::TestWithParam<CasoAltera> {};

TEST_P(AlteraSituacao, ClearsPendingFirstAndFallsBackToPending) {
    const auto& caso = GetParam();
    EXPECT_EQ(CQHDadosPVDAV::AlteraSituacao(caso.antes, caso.bits, caso.valor), caso.depois);
}

// Setting 2 on status 1 drops the pending bit and gives 2. Clearing 8 from 8 leaves nothing, so
// the result returns to 1, while clearing 8 from 10 leaves 2 and needs no fallback. Setting 2 on 4
// keeps both and gives 6. Setting bit 1 itself on a pending document must still end in 1.
INSTANTIATE_TEST_SUITE_P(CQHDadosPVDAV, AlteraSituacao,
                         testing::Values(CasoAltera{1, 2, 1, 2},      // printed
                                         CasoAltera{1, 8, 1, 8},      // reserved for a coupon
                                         CasoAltera{8, 8, 0, 1},      // reservation released
                                         CasoAltera{2 | 8, 8, 0, 2},  // other bits stay
                                         CasoAltera{1, 16, 0, 1},     // clearing nothing set
                                         CasoAltera{4, 2, 1, 6}, CasoAltera{1, 1, 1, 1}));

struct CasoItem {
    uint8_t situacao;
    bool cancelado;
};

class ItemCancelado : public testing::TestWithParam<CasoItem> {};

TEST_P(ItemCancelado, Bit2Or4MeansCancelled) {
    CQHDadosPVDAVItem item;
    item.SetSituacaoItem(GetParam().situacao);
    EXPECT_EQ(item.EstaCancelado(), GetParam().cancelado);
}

// Bit 1 alone does not cancel an item, but neither does it hide a cancellation: 1 gives false and
// 1 | 4 = 5 gives true.
INSTANTIATE_TEST_SUITE_P(CQHDadosPVDAVItem, ItemCancelado,
                         testing::Values(CasoItem{0, false}, CasoItem{1, false}, CasoItem{2, true},
                                         CasoItem{1 | 4, true}, CasoItem{1 | 2 | 4, true}));

}  // namespace
