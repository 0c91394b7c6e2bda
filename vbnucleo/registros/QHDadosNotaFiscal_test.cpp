/*
 * Checks the invoice record by flattening a filled sample, reading it at fixed offsets, rebuilding
 * it and comparing. Other tests cover null arrays, equality, clearing, self-copy and bad indexes.
 * Tables of cases then pin the situation codes and the NF-e status texts, including codes that
 * have no entry.
 */
#include "vbnucleo/registros/QHDadosNotaFiscal.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "vbnucleo/registros/InvalidArgException.h"
#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/RegistroTeste.h"

namespace {

using registro_teste::Valor;

// The sequence number and amount vary by call, so a test can tell which item landed at which
// index.
CQHDadosNotaFiscalItem Item(uint32_t sequencia, int64_t valor) {
    CQHDadosNotaFiscalItem item;
    item.SetNumeroSequencia(sequencia);
    item.SetValorTotalBruto(Valor(valor));
    item.SetTipoProdutoServico('P');
    item.SetSituacaoTributaria("060");
    item.SetClassificacaoCFOP("5.102");
    return item;
}

CQHDadosNotaFiscalMensagemNFe Mensagem(uint16_t status, const char* descricao) {
    CQHDadosNotaFiscalMensagemNFe mensagem;
    mensagem.SetDataMensagem(20240305);
    mensagem.SetHoraMinSegMensagem(101530);
    mensagem.SetStatus(status);
    mensagem.SetDescricao(descricao);
    // 601 characters plus the terminator fill the 602-byte Comentario, which exercises the field
    // at its limit.
    mensagem.SetComentario(std::string(601, 'c'));
    return mensagem;
}

// Three items, no bill, two NF-e messages and a DANFE of 10,000 bytes.
CQHDadosNotaFiscal NotaComDANFE() {
    CQHDadosNotaFiscal nota;
    nota.SetNumeroNotaFiscal(1234);
    nota.SetSituacao('N');
    nota.SetEhNFe(1);
    // A key of full length, 44 characters.
    nota.SetChaveNfe(std::string(44, '3'));
    nota.SetValorTotalLiquido(Valor(1999900));
    // The last CY of the record, so an error in the run of amounts before it would show here.
    nota.SetValorAbatimentoNaoTributado(Valor(100));
    // Item 3 gets 3 * 100000 = 300000, the value later expected at index 2.
    for (uint32_t i = 1; i <= 3; ++i) nota.AdicionaItem(Item(i, 100000 * i));
    nota.AdicionaMensagemNFe(Mensagem(2, "Enviada"));
    nota.AdicionaMensagemNFe(Mensagem(3, "Autorizada"));
    // The cast keeps the low 8 bits. As 7 is odd, the pattern runs through all 256 values before
    // repeating, so shifted or dropped bytes are likely to be noticed.
    for (int i = 0; i < 10000; ++i) nota.AdicionaBytesDANFE(static_cast<unsigned char>(i * 7));
    return nota;
}

// Covers the full round trip, including who frees what: the copy owns the arrays until
// LiberaCopia, while the rebuilt invoice has lists of its own.
TEST(CQHDadosNotaFiscal, FlattensCountsAndArraysAndRebuildsAnEqualInvoice) {
    const CQHDadosNotaFiscal nota = NotaComDANFE();
    _REG_QH_NOTA_FISCALPS copia;
    // Fills the target with junk first, so a count or pointer that CopiarPara failed to write
    // could not pass as zero.
    std::memset(&copia, 0xEE, sizeof copia);
    nota.CopiarPara(&copia);

    // Reads by number rather than by field name, which checks the layout independently of the
    // struct declaration.
    EXPECT_EQ(leiaute::Le<uint32_t>(copia, 540), 3u);
    EXPECT_EQ(leiaute::Le<uint32_t>(copia, 544), 0u);
    EXPECT_EQ(leiaute::Le<uint32_t>(copia, 548), 10000u);
    EXPECT_EQ(leiaute::Le<uint16_t>(copia, 552), 2);
    auto* itens = leiaute::Le<_REG_QH_NOTA_FISCAL_ITEMPS*>(copia, 1024);
    auto* mensagens = leiaute::Le<_REG_QH_NOTA_FISCAL_MENSAGEM_NFEPS*>(copia, 1040);
    auto* danfe = leiaute::Le<uint8_t*>(copia, 1048);
    ASSERT_NE(itens, nullptr);
    // The sample has no bill, so its array pointer must be null and not an empty allocation.
    EXPECT_EQ(leiaute::Le<void*>(copia, 1032), nullptr);
    ASSERT_NE(mensagens, nullptr);
    ASSERT_NE(danfe, nullptr);
    EXPECT_EQ(itens[2].NumeroSequencia, 3u);
    EXPECT_EQ(itens[2].ValorTotalBruto.int64, 300000);
    EXPECT_EQ(mensagens[1].Status, 3);
    // 9999 * 7 = 69993, whose low byte is 105; reaching the last byte shows that the array was
    // copied in full.
    EXPECT_EQ(danfe[9999], static_cast<uint8_t>(9999 * 7));

    CQHDadosNotaFiscal reconstruida;
    reconstruida.AdicionaFatura(CQHDadosNotaFiscalFatura());  // replaced by CopiarDe
    reconstruida.CopiarDe(&copia);
    EXPECT_TRUE(reconstruida == nota);
    EXPECT_EQ(reconstruida.GetQuantidadeFatura(), 0);
    EXPECT_EQ(reconstruida.GetQuantidadeBytesDANFE(), 10000);
    // The size is known to the list alone; the count and pointer inside the live record are back
    // to zero and do not alias the copy's arrays.
    EXPECT_EQ(reconstruida.GetDados().QuantidadeBytesDANFE, 0u);
    EXPECT_EQ(leiaute::Le<void*>(reconstruida.GetDados(), 1048), nullptr);

    // Comes after the comparison and resets the counts and pointers too, so the record keeps no
    // dangling address.
    CQHDadosNotaFiscal::LiberaCopia(copia);
    EXPECT_EQ(copia.QuantidadeBytesDANFE, 0u);
    EXPECT_EQ(leiaute::Le<void*>(copia, 1024), nullptr);
}

TEST(CQHDadosNotaFiscal, NullSourceArraysLeaveListsEmpty) {
    _REG_QH_NOTA_FISCALPS entrada{};
    entrada.NumeroNotaFiscal = 77;
    entrada.QuantidadeItem = 5;  // a count without its array is not trusted
    // Starts from a filled invoice, so empty lists afterwards prove that CopiarDe discarded the
    // old entries.
    CQHDadosNotaFiscal nota = NotaComDANFE();
    nota.CopiarDe(&entrada);
    EXPECT_EQ(nota.GetNumeroNotaFiscal(), 77u);
    EXPECT_EQ(nota.GetQuantidadeItem(), 0);
    EXPECT_EQ(nota.GetQuantidadeMensagemNFe(), 0);
    EXPECT_EQ(nota.GetQuantidadeBytesDANFE(), 0);
    EXPECT_EQ(nota.GetDados().QuantidadeItem, 0u);
}

TEST(CQHDadosNotaFiscal, DanfeBytesCountInEqualityAndClearFreesThem) {
    CQHDadosNotaFiscal a = NotaComDANFE();
    CQHDadosNotaFiscal b = NotaComDANFE();
    EXPECT_TRUE(a == b);
    // Byte 5000 was 35000 modulo 256 = 184, so 0xFF is a real change, and only in the DANFE list.
    b.SetBytesDANFE(5000, 0xFF);
    EXPECT_TRUE(a != b);
    b.Limpar();
    EXPECT_EQ(b.GetQuantidadeBytesDANFE(), 0);
    EXPECT_EQ(b.GetQuantidadeItem(), 0);
    EXPECT_EQ(b.GetQuantidadeMensagemNFe(), 0);
    EXPECT_TRUE(b == CQHDadosNotaFiscal());
    b.Copiar(&a);
    EXPECT_TRUE(a == b);
    // Copying an invoice onto itself must leave its lists intact.
    b.Copiar(&b);
    EXPECT_TRUE(a == b);
}

TEST(CQHDadosNotaFiscal, BadIndexRaises) {
    CQHDadosNotaFiscal nota = NotaComDANFE();
    // The valid indexes are 0 to 9999, so 10000 is the first one out of range.
    EXPECT_THROW(nota.GetBytesDANFE(10000), CInvalidArgException);
    EXPECT_THROW(nota.GetFatura(0), CInvalidArgException);
    // Index 3 equals the item count; the call must raise and leave the list at three entries.
    EXPECT_THROW(nota.SetItem(3, CQHDadosNotaFiscalItem()), CInvalidArgException);
    EXPECT_EQ(nota.GetQuantidadeItem(), 3);
}

// EFD C100 COD_SIT of the invoice's situation character.
struct CasoSituacao {
    uint8_t situacao;
    uint8_t codigo;
};

class CodigoSituacaoNotaFiscal : public testing::TestWithParam<CasoSituacao> {};

// Goes through the member overload, which checks the stored field and the mapping together.
TEST_P(CodigoSituacaoNotaFiscal, MapsTheSituationCharacter) {
    CQHDadosNotaFiscal nota;
    nota.SetSituacao(GetParam().situacao);
    EXPECT_EQ(nota.GetCodigoSituacaoNotaFiscal(), GetParam().codigo);
}

// Besides the four known characters, this covers a zero byte, a lower-case 's' and an unlisted
// digit, which all fall back to 0.
INSTANTIATE_TEST_SUITE_P(Situacoes, CodigoSituacaoNotaFiscal,
                         testing::Values(CasoSituacao{'N', 0}, CasoSituacao{'S', 2},
                                         CasoSituacao{'2', 4}, CasoSituacao{'4', 5},
                                         CasoSituacao{0, 0}, CasoSituacao{'s', 0},
                                         CasoSituacao{'5', 0}));

TEST(CQHDadosNotaFiscal, IssueModeTexts) {
    EXPECT_EQ(CQHDadosNotaFiscal::GetTextoTipoEmissaoNFe(1), "Normal");
    EXPECT_EQ(CQHDadosNotaFiscal::GetTextoTipoEmissaoNFe(2), "Contingência FS");
    EXPECT_EQ(CQHDadosNotaFiscal::GetTextoTipoEmissaoNFe(3), "Contingência SCAN");
    EXPECT_EQ(CQHDadosNotaFiscal::GetTextoTipoEmissaoNFe(4), "Contingência DPEC");
    EXPECT_EQ(CQHDadosNotaFiscal::GetTextoTipoEmissaoNFe(5), "Contingência FS-DA");
    // 0 and 6 lie just outside the valid range on either side.
    EXPECT_EQ(CQHDadosNotaFiscal::GetTextoTipoEmissaoNFe(0), "");
    EXPECT_EQ(CQHDadosNotaFiscal::GetTextoTipoEmissaoNFe(6), "");
}

// NF-e status texts as the invoice program shows them.
struct CasoStatus {
    uint16_t status;
    const char* texto;
};

class TextoStatusNFe : public testing::TestWithParam<CasoStatus> {};

TEST_P(TextoStatusNFe, NumberThenItsText) {
    EXPECT_EQ(CQHDadosNotaFiscalMensagemNFe::GetTextoStatusNFe(GetParam().status),
              GetParam().texto);
}

// Mixes entries with the gaps around them: 1 lies before the table, 8 and 74 between entries, and
// 65535 past the end. 65 and 66, like 72 and 73, share a text but keep their own numbers.
INSTANTIATE_TEST_SUITE_P(
    Status, TextoStatusNFe,
    testing::Values(
        CasoStatus{0, ""}, CasoStatus{1, "1"}, CasoStatus{2, "2 - Enviado SEFAZ."},
        CasoStatus{3, "3 - Autorizado."}, CasoStatus{6, "6 - Não Enviado SEFAZ."},
        CasoStatus{8, "8"}, CasoStatus{9, "9 - Aguardando Cancelamento por Substituição."},
        CasoStatus{12, "12 - Não Recibido ET."}, CasoStatus{36, "36 - Cancelado."},
        CasoStatus{65, "65 - Armazenado Portal ZV."}, CasoStatus{66, "66 - Armazenado Portal ZV."},
        CasoStatus{72, "72 - Armazenado Portal ZV."}, CasoStatus{73, "73 - Armazenado Portal ZV."},
        CasoStatus{74, "74"}, CasoStatus{801, "801 - Erro Schema XML."},
        CasoStatus{849, "849 - Erro geração XML."},
        CasoStatus{851, "851 - Erro assinando XML.  Certificado digital expirou."},
        CasoStatus{900, "900 - Documento gerado com sucesso."}, CasoStatus{999, "999 - Erro."},
        CasoStatus{65535, "65535"}));

// Checks that the member form passes the stored status on to the static lookup.
TEST(CQHDadosNotaFiscalMensagemNFe, StatusTextOfTheMessage) {
    CQHDadosNotaFiscalMensagemNFe mensagem;
    mensagem.SetStatus(4);
    EXPECT_EQ(mensagem.GetTextoStatus(), "4 - Rejeitado.");
}

}  // namespace
