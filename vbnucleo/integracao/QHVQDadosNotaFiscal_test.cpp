/*
 * Checks how a received invoice record becomes a CQHVQDadosNotaFiscal object. NotaRecebida builds
 * the record by hand and keeps the expected values beside it; CopiarDe then reads that record, and
 * the tests look at both sides of the result: the lists reached through the getters and the
 * object's own record copy, which keeps counts but no pointers. The other cases start from an
 * all-zero record, where only the bytes under test are set.
 */
#include "vbnucleo/integracao/QHVQDadosNotaFiscal.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "vbnucleo/integracao/PreenchimentoVelmo.h"
#include "vbnucleo/integracao/VelmoTeste.h"
#include "vbnucleo/registros/InvalidArgException.h"

namespace {

using preenchimento_velmo::ConfereCampos;
using preenchimento_velmo::Preenche;
using velmo_teste::ArrayDe;
using velmo_teste::Campo;
using velmo_teste::Registro;

// The content depends on the seed alone, so a test can rebuild an expected element from its seed
// instead of keeping the one it put in the array.
template <class E>
E Elemento(int semente) {
    E elemento;
    Preenche(elemento, semente);
    return elemento;
}

// An invoice as the library answers it: two product lines, no service line,
// three instalments, one message and a DANFE of `bytes` bytes.
struct NotaRecebida {
    // Kept after the record is built, as the expected scalar fields for ConfereCampos.
    CQHVQDadosNotaFiscal dados;
    Registro<CQHVQDadosNotaFiscal> registro;
    // A second copy of the DANFE bytes, to compare against once the record has been read.
    std::vector<unsigned char> danfe;

    // Plain fields come from seed 3; counts and arrays are then set on the record itself. The
    // service count and list are not touched here, and the main test expects zero service lines.
    explicit NotaRecebida(uint32_t bytes) {
        Preenche(dados, 3);
        registro.r = dados.GetDados();
        auto& r = registro.r;
        r.QuantidadeProduto = 2;
        r.ListaProduto = ArrayDe<REG_VQQH_FT_NOTA_FISCAL_PRODUTO_V01>(
            {Elemento<CQHVQDadosNotaFiscalProduto>(1), Elemento<CQHVQDadosNotaFiscalProduto>(2)});
        r.QuantidadeFatura = 3;
        r.ListaFatura = ArrayDe<REG_VQQH_FT_NOTA_FISCAL_FATURA_V01>(
            {Elemento<CQHVQDadosNotaFiscalFatura>(4), Elemento<CQHVQDadosNotaFiscalFatura>(5),
             Elemento<CQHVQDadosNotaFiscalFatura>(6)});
        r.QuantidadeMensagemNFe = 1;
        r.ListaMensagemNFe =
            ArrayDe<REG_VQQH_FT_NFE_MENSAGEM_V01>({Elemento<CQHVQDadosNotaFiscalMensagemNFe>(7)});
        r.QuantidadeBytesDANFE = bytes;
        r.ListaBytesDANFE = VQQH_AlocaArray<uint8_t>(bytes);
        for (uint32_t i = 0; i < bytes; ++i) {
            // The cast keeps the low eight bits: i = 1 gives 38, i = 9 gives 286 and so 30. As 31
            // is odd, 256 consecutive bytes are all different, which exposes a shifted or
            // truncated copy.
            danfe.push_back(static_cast<unsigned char>(i * 31 + 7));
            r.ListaBytesDANFE[i] = danfe.back();
        }
    }
};

TEST(CQHVQDadosNotaFiscal, ReceivedInvoiceGivesEveryListInArrayOrder) {
    NotaRecebida recebida(10000);
    CQHVQDadosNotaFiscal nota;
    nota.CopiarDe(&recebida.registro.r);
    ConfereCampos(recebida.dados, nota);
    // ASSERT and not EXPECT, because the indexed getters below would raise on a list that came out
    // too short.
    ASSERT_EQ(nota.GetQuantidadeProduto(), 2);
    EXPECT_EQ(nota.GetQuantidadeServico(), 0);
    ASSERT_EQ(nota.GetQuantidadeFatura(), 3);
    ASSERT_EQ(nota.GetQuantidadeMensagemNFe(), 1);
    ASSERT_EQ(nota.GetQuantidadeBytesDANFE(), 10000);
    ConfereCampos(nota.GetProduto(1), Elemento<CQHVQDadosNotaFiscalProduto>(2));
    ConfereCampos(nota.GetFatura(0), Elemento<CQHVQDadosNotaFiscalFatura>(4));
    ConfereCampos(nota.GetFatura(2), Elemento<CQHVQDadosNotaFiscalFatura>(6));
    ConfereCampos(nota.GetMensagemNFe(0), Elemento<CQHVQDadosNotaFiscalMensagemNFe>(7));
    for (int i = 0; i < 10000; ++i) ASSERT_EQ(nota.GetBytesDANFE(i), recebida.danfe[i]) << i;

    const auto& copia = nota.GetDados();
    EXPECT_EQ(velmo_teste::Valor(copia.QuantidadeProduto), 2u);
    EXPECT_EQ(velmo_teste::Valor(copia.QuantidadeServico), 0u);
    EXPECT_EQ(velmo_teste::Valor(copia.QuantidadeFatura), 3u);
    EXPECT_EQ(velmo_teste::Valor(copia.QuantidadeMensagemNFe), 1u);
    EXPECT_EQ(velmo_teste::Valor(copia.QuantidadeBytesDANFE), 10000u);
    // Five pointers of eight bytes each. They must be null although the counts above are kept, so
    // the object never points into blocks owned by the received record.
    for (std::size_t offset : {960u, 968u, 976u, 984u, 992u}) {
        EXPECT_EQ(Campo<void*>(copia, offset), nullptr) << offset;
    }
}

// A count without an array is taken as an empty list: 500 bytes and 5 services announced with null
// pointers both read as 0, and the record copy is corrected to 0 as well.
TEST(CQHVQDadosNotaFiscal, NullDanfeGivesNoBytesWhateverTheLength) {
    REG_VQQH_FT_NOTA_FISCAL_V01 r{};
    r.QuantidadeBytesDANFE = 500;
    r.QuantidadeServico = 5;
    CQHVQDadosNotaFiscal nota;
    nota.CopiarDe(&r);
    EXPECT_EQ(nota.GetQuantidadeBytesDANFE(), 0);
    EXPECT_EQ(nota.GetQuantidadeServico(), 0);
    EXPECT_EQ(velmo_teste::Valor(nota.GetDados().QuantidadeBytesDANFE), 0u);
    EXPECT_EQ(velmo_teste::Valor(nota.GetDados().QuantidadeServico), 0u);
}

// Reading an all-zero record must empty the lists too, or the 300 DANFE bytes and two products of
// the first invoice would break equality with a new object.
TEST(CQHVQDadosNotaFiscal, SecondCopiarDeLeavesNothingOfTheFirst) {
    NotaRecebida primeira(300);
    REG_VQQH_FT_NOTA_FISCAL_V01 vazia{};
    CQHVQDadosNotaFiscal nota;
    nota.CopiarDe(&primeira.registro.r);
    nota.CopiarDe(&vazia);
    EXPECT_TRUE(nota == CQHVQDadosNotaFiscal());
}

// With two products the valid indexes are 0 and 1, and with one byte only 0. The failed reads
// leave the count as it was.
TEST(CQHVQDadosNotaFiscal, IndexEqualToTheCountRaises) {
    NotaRecebida recebida(1);
    CQHVQDadosNotaFiscal nota;
    nota.CopiarDe(&recebida.registro.r);
    EXPECT_THROW(nota.GetProduto(nota.GetQuantidadeProduto()), CInvalidArgException);
    EXPECT_THROW(nota.GetBytesDANFE(1), CInvalidArgException);
    EXPECT_EQ(nota.GetQuantidadeProduto(), 2);
}

TEST(CQHVQDadosNotaFiscal, FlagsReadOneByteEachFrom918To927) {
    REG_VQQH_FT_NOTA_FISCAL_V01 r{};
    // Ten different values, 1 at byte 918 up to 10 at byte 927, so a getter reading its
    // neighbour's byte shows up at once.
    for (int i = 0; i < 10; ++i) reinterpret_cast<unsigned char*>(&r)[918 + i] = 1 + i;
    CQHVQDadosNotaFiscal nota;
    nota.CopiarDe(&r);
    EXPECT_EQ(nota.GetNotaFiscalCancelada(), 1u);
    EXPECT_EQ(nota.GetNotaFiscalImpressa(), 2u);
    EXPECT_EQ(nota.GetNotaFiscalInutilizada(), 3u);
    EXPECT_EQ(nota.GetNotaFiscalDenegada(), 4u);
    EXPECT_EQ(nota.GetQuemTransporta(), 5u);
    EXPECT_EQ(nota.GetIndicadorPagamento(), 6u);
    EXPECT_EQ(nota.GetRegistradaEmECF(), 7u);
    EXPECT_EQ(nota.GetEhNFe(), 8u);
    EXPECT_EQ(nota.GetEhNFSe(), 9u);
    EXPECT_EQ(nota.GetTipoEmissaoNFe(), 10u);
}

}  // namespace
