/*
 * Tests how a product with nine lists and a name crosses a flat record interface. CopiarPara
 * flattens the object into a _REG_QH_PRODUTO_SERVICOPS with counts and allocated arrays, CopiarDe
 * rebuilds an object from it, and LiberaCopia frees the arrays once nobody needs them. Most checks
 * read the flat record by byte offset. The rest cover the shortened name, comparison, copying,
 * index errors and the limits of the narrow counts.
 */
#include "vbnucleo/registros/QHDadosProdutoServico.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <stdexcept>
#include <string>

#include "vbnucleo/registros/InvalidArgException.h"
#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/RegistroTeste.h"

namespace {

using registro_teste::Valor;

using Dados = _REG_QH_PRODUTO_SERVICOPS;

// Reads by byte offset rather than by member name, so the tests pin the binary layout itself. V
// must have the exact width of the field, or neighbouring bytes are read with it.
template <class V>
V Campo(const Dados& dados, std::size_t offset) {
    return leiaute::Le<V>(dados, offset);
}

// A product with one or two elements in every list and a name with grid items.
CQHDadosProdutoServico Produto() {
    CQHDadosProdutoServico p;
    // Valor takes the raw ten-thousandths of a CY, so 129900 is a price of 12.99.
    p.SetValorUnitario(Valor(129900));
    p.SetPonteiroProdutoServicoChave(31);
    p.SetTipoProdutoServico('P');
    p.SetCodigoProdutoServico("CAM-001");
    p.SetNomeProdutoServico("CAMISA POLO AZUL G");
    // "CAMISA POLO" has 11 characters; the rest of the name, " AZUL G", is the grid part.
    p.SetTamanhoNomeSemGrade(11);

    CQHDadosProdutoServicoICMS icms;
    icms.SetAliquotaICMS(Valor(180000));
    icms.SetSiglaUF("SP");
    icms.SetSituacaoTributaria('T');
    p.AdicionaICMS(icms);
    // The same object is changed and added again. The first element must still say SP afterwards,
    // so the list has to hold a copy.
    icms.SetSiglaUF("RJ");
    p.AdicionaICMS(icms);
    CQHDadosProdutoServicoISS iss;
    iss.SetAliquotaISS(Valor(50000));
    p.AdicionaISS(iss);
    CQHDadosProdutoServicoIPI ipi;
    // Type 2 makes the 100000 below a rate of 10 percent.
    ipi.SetTipoIPI(2);
    ipi.SetAliquotaValorIPI(Valor(100000));
    p.AdicionaIPI(ipi);
    CQHDadosProdutoServicoPisCofins pis;
    pis.SetAliquota(Valor(16500));
    pis.SetCST(1);
    p.AdicionaPIS(pis);
    CQHDadosProdutoServicoPisCofins cofins;
    cofins.SetAliquota(Valor(76000));
    cofins.SetCST(1);
    p.AdicionaCOFINS(cofins);
    CQHDadosProdutoServicoComposicao componente;
    // Two units of the component go into each kit.
    componente.SetQuantidade(Valor(20000));
    componente.SetPonteiroProdutoServicoChave(44);
    p.AdicionaComposicao(componente);
    CQHDadosProdutoServicoInfoFiscal fiscal;
    fiscal.SetCodigoTipoItem(0);
    fiscal.SetPonteiroFilial(2);
    p.AdicionaInfoFiscal(fiscal);
    CQHDadosProdutoServicoInfoExtra extra;
    extra.SetPonteiroCategoria1(8);
    extra.SetUtilizaBalancaVenda(1);
    p.AdicionaInfoExtra(extra);
    CQHDadosProdutoServicoCodigo codigo;
    codigo.SetCodigoBarras("7890000000017");
    p.AdicionaCodigo(codigo);
    return p;
}

struct CasoSemGrade {
    uint8_t tipo;
    const char* nome;
    uint8_t tamanhoSemGrade;
    const char* esperado;
};

// The type prints as a character, while the length goes through int so that 11 shows as a number
// and not as a control character.
std::ostream& operator<<(std::ostream& os, const CasoSemGrade& c) {
    return os << c.tipo << " '" << c.nome << "' " << int{c.tamanhoSemGrade};
}

class NomeSemGrade : public testing::TestWithParam<CasoSemGrade> {};

// The second check makes sure that asking for the short name leaves the stored name whole.
TEST_P(NomeSemGrade, CutsOnlyAProductsNameAtItsLengthWithoutGrid) {
    CQHDadosProdutoServico p;
    p.SetTipoProdutoServico(GetParam().tipo);
    p.SetNomeProdutoServico(GetParam().nome);
    p.SetTamanhoNomeSemGrade(GetParam().tamanhoSemGrade);
    EXPECT_EQ(p.GetNomeProdutoServicoSemGrade(), GetParam().esperado);
    EXPECT_EQ(p.GetNomeProdutoServico(), GetParam().nome);
}

// Only an uppercase 'P' is cut: 'S', 'p' and 0 return the full name whatever the length. For a
// product, length 0 is taken literally and gives an empty name, and a length beyond the end, such
// as 30 for "MEIA", returns all of it.
INSTANTIATE_TEST_SUITE_P(
    Cadastros, NomeSemGrade,
    testing::Values(CasoSemGrade{'P', "CAMISA POLO AZUL G", 11, "CAMISA POLO"},
                    CasoSemGrade{'S', "CAMISA POLO AZUL G", 11, "CAMISA POLO AZUL G"},
                    CasoSemGrade{'P', "CAMISA POLO AZUL G", 0, ""},
                    CasoSemGrade{'P', "CAMISA POLO", 11, "CAMISA POLO"},
                    CasoSemGrade{'P', "MEIA", 30, "MEIA"},
                    CasoSemGrade{'p', "CAMISA POLO AZUL G", 11, "CAMISA POLO AZUL G"},
                    CasoSemGrade{0, "CAMISA POLO AZUL G", 0, "CAMISA POLO AZUL G"}));

TEST(CQHDadosProdutoServico, FlattenAndRebuildCarriesEveryListAndTheName) {
    const CQHDadosProdutoServico produto = Produto();
    Dados copia;
    // Filling with 0xEE makes any checked field that CopiarPara fails to write show up as garbage
    // instead of passing as a zero.
    std::memset(&copia, 0xEE, sizeof copia);
    produto.CopiarPara(&copia);

    EXPECT_EQ(Campo<uint32_t>(copia, 28), 2u);   // ICMS
    EXPECT_EQ(Campo<uint32_t>(copia, 32), 1u);   // ISS
    EXPECT_EQ(Campo<uint32_t>(copia, 36), 1u);   // IPI
    EXPECT_EQ(Campo<uint32_t>(copia, 40), 1u);   // PIS
    EXPECT_EQ(Campo<uint32_t>(copia, 44), 1u);   // COFINS
    EXPECT_EQ(Campo<uint32_t>(copia, 48), 1u);   // Composicao
    EXPECT_EQ(Campo<uint32_t>(copia, 52), 1u);   // InfoFiscal
    // This count is only 16 bits wide, and the one for Codigo only 8; reading either as 32 bits
    // would take in the fields beside it.
    EXPECT_EQ(Campo<uint16_t>(copia, 68), 1u);   // InfoExtra
    EXPECT_EQ(Campo<uint8_t>(copia, 177), 1u);   // Codigo
    // The name has 18 characters, and its zero byte makes 19.
    EXPECT_EQ(Campo<uint16_t>(copia, 70), 19u);  // name + zero byte

    auto* icms = Campo<_REG_QH_PRODUTO_SERVICO_ALIQUOTA_ICMSPS*>(copia, 232);
    ASSERT_NE(icms, nullptr);
    EXPECT_EQ(leiaute::LeTexto(icms[0].SiglaUF), "SP");
    EXPECT_EQ(leiaute::LeTexto(icms[1].SiglaUF), "RJ");
    auto* cofins = Campo<_REG_QH_PRODUTO_SERVICO_ALIQUOTA_PIS_COFINSPS*>(copia, 264);
    ASSERT_NE(cofins, nullptr);
    // Offset 16 within the element is Aliquota; 76000 is 7.6 percent. Finding it here also shows
    // that the COFINS array was not swapped with PIS, which holds 16500.
    EXPECT_EQ(leiaute::Le<CY>(cofins[0], 16).int64, 76000);
    auto* extra = Campo<_REG_QH_PRODUTO_SERVICO_INFO_EXTRAPS*>(copia, 288);
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(extra[0].UtilizaBalancaVenda, 1);
    const char* nome = Campo<char*>(copia, 304);
    ASSERT_NE(nome, nullptr);
    // Comparing 19 bytes includes the terminating zero.
    EXPECT_EQ(std::memcmp(nome, "CAMISA POLO AZUL G", 19), 0);

    // The object's own counts and pointers stay 0.
    const Dados& proprio = produto.GetDados();
    EXPECT_EQ(Campo<uint32_t>(proprio, 28), 0u);
    EXPECT_EQ(Campo<uint16_t>(proprio, 70), 0u);
    EXPECT_EQ(Campo<uint8_t>(proprio, 177), 0u);
    // Ten 8-byte pointers lie from 232 to 304, nine for the lists and the last for the name.
    for (std::size_t offset = 232; offset <= 304; offset += 8) {
        EXPECT_EQ(Campo<void*>(proprio, offset), nullptr) << offset;
    }

    CQHDadosProdutoServico reconstruido;
    reconstruido.CopiarDe(&copia);
    // The comparison has to look at the lists and the name held by the objects, since the counts
    // and pointers in both raw records are 0.
    EXPECT_TRUE(reconstruido == produto);
    EXPECT_EQ(reconstruido.GetNomeProdutoServicoSemGrade(), "CAMISA POLO");
    for (std::size_t offset = 232; offset <= 304; offset += 8) {
        EXPECT_EQ(Campo<void*>(reconstruido.GetDados(), offset), nullptr) << offset;
    }

    // Comes after the rebuild because it frees the arrays that CopiarDe reads. It also clears the
    // pointers and the name length, so the record no longer refers to freed memory.
    CQHDadosProdutoServico::LiberaCopia(copia);
    for (std::size_t offset = 232; offset <= 304; offset += 8) {
        EXPECT_EQ(Campo<void*>(copia, offset), nullptr) << offset;
    }
    EXPECT_EQ(Campo<uint16_t>(copia, 70), 0u);
}

TEST(CQHDadosProdutoServico, NameTravelsAsLengthPlusOneOrNotAtAll) {
    CQHDadosProdutoServico p;
    Dados copia;
    std::memset(&copia, 0xEE, sizeof copia);
    p.CopiarPara(&copia);
    // An empty name is sent as length 0 with a null pointer, not as a lone zero byte of length 1.
    EXPECT_EQ(Campo<uint16_t>(copia, 70), 0u);
    EXPECT_EQ(Campo<char*>(copia, 304), nullptr);

    p.SetNomeProdutoServico("ABC");
    p.CopiarPara(&copia);
    EXPECT_EQ(Campo<uint16_t>(copia, 70), 4u);
    const char* nome = Campo<char*>(copia, 304);
    ASSERT_NE(nome, nullptr);
    // The fourth byte compared is the terminator that the length of 4 counts.
    EXPECT_EQ(std::memcmp(nome, "ABC\0", 4), 0);
    CQHDadosProdutoServico::LiberaCopia(copia);
}

TEST(CQHDadosProdutoServico, OneCodeTravelsWithAnEightBitCount) {
    CQHDadosProdutoServico p;
    CQHDadosProdutoServicoCodigo codigo;
    codigo.SetCodigoPadrao("PADRAO-1");
    codigo.SetCodigoGTIN("07891234567895");
    p.AdicionaCodigo(codigo);
    Dados copia{};
    p.CopiarPara(&copia);
    EXPECT_EQ(Campo<uint8_t>(copia, 177), 1u);
    auto* codigos = Campo<_REG_QH_PRODUTO_SERVICO_CODIGOPS*>(copia, 296);
    ASSERT_NE(codigos, nullptr);
    // Compares all 88 bytes, reserved ones included, so an array element has to be an exact image
    // of the object's record.
    EXPECT_EQ(std::memcmp(&codigos[0], &codigo.GetDados(), 88), 0);
    CQHDadosProdutoServico::LiberaCopia(copia);
}

TEST(CQHDadosProdutoServico, NullArrayLeavesItsListEmptyWhateverTheCount) {
    Dados copia{};
    Produto().CopiarPara(&copia);
    // Keeps the address before the record loses it, so that the test can still free the array.
    auto* ipi = Campo<_REG_QH_PRODUTO_SERVICO_ALIQUOTA_IPIPS*>(copia, 248);
    leiaute::Grava(copia, 248, static_cast<_REG_QH_PRODUTO_SERVICO_ALIQUOTA_IPIPS*>(nullptr));
    // A count of 5 beside a null pointer must not be followed; the list comes out empty and the
    // ICMS list is still read in full.
    leiaute::Grava(copia, 36, uint32_t{5});

    CQHDadosProdutoServico p;
    p.CopiarDe(&copia);
    EXPECT_EQ(p.GetQuantidadeIPI(), 0);
    EXPECT_EQ(p.GetQuantidadeICMS(), 2);
    EXPECT_EQ(Campo<uint32_t>(p.GetDados(), 36), 0u);

    // LiberaCopia sees only the null pointer at 248, so this array has to be deleted here; the
    // call below releases the remaining ones.
    delete[] ipi;
    CQHDadosProdutoServico::LiberaCopia(copia);
}

TEST(CQHDadosProdutoServico, NamesDifferingOnlyInCaseAreUnequal) {
    CQHDadosProdutoServico a = Produto();
    CQHDadosProdutoServico b = Produto();
    ASSERT_TRUE(a == b);
    // Only the last letter differs, G against g, so a comparison that ignored case would wrongly
    // report equality.
    b.SetNomeProdutoServico("CAMISA POLO AZUL g");
    EXPECT_TRUE(a != b);
}

TEST(CQHDadosProdutoServico, CopyIsIndependentAndClearEmptiesEverything) {
    const CQHDadosProdutoServico original = Produto();
    CQHDadosProdutoServico copia(original);
    // GetRefComposicao gives access to the stored element itself. The original must keep its
    // 20000, which it would not if the two objects shared the list.
    copia.GetRefComposicao(0).SetQuantidade(Valor(1));
    copia.SetNomeProdutoServico("OUTRO");
    EXPECT_EQ(original.GetComposicao(0).GetQuantidade().int64, 20000);
    EXPECT_EQ(original.GetNomeProdutoServico(), "CAMISA POLO AZUL G");

    // Assignment has to replace what the copy held, both the altered quantity and the name;
    // appending to its lists would make the comparison fail.
    copia = original;
    EXPECT_TRUE(copia == original);
    copia.Limpar();
    EXPECT_TRUE(copia == CQHDadosProdutoServico());
    EXPECT_EQ(copia.GetNomeProdutoServico(), "");
    EXPECT_EQ(copia.GetQuantidadeCodigo(), 0);
    EXPECT_EQ(copia.GetQuantidadeInfoExtra(), 0);
}

// Indexes start at 0, so with two ICMS entries 2 is the first invalid one, and with a single code
// or PIS entry it is 1. Negative indexes are refused too, and the final comparison shows that a
// refused set or swap changes nothing.
TEST(CQHDadosProdutoServico, BadListIndexRaises) {
    CQHDadosProdutoServico p = Produto();
    EXPECT_THROW(p.GetICMS(2), CInvalidArgException);
    EXPECT_THROW(p.GetCodigo(1), CInvalidArgException);
    EXPECT_THROW(p.SetPIS(1, CQHDadosProdutoServicoPisCofins()), CInvalidArgException);
    EXPECT_THROW(p.TrocaInfoFiscal(0, -1), CInvalidArgException);
    EXPECT_TRUE(p == Produto());
}

// More codes than the 8-bit count can say cannot cross the interface: the copy
// is refused and the lists already flattened are freed, not leaked.
TEST(CQHDadosProdutoServico, TooManyCodesAreRefusedWithNothingLeftAllocated) {
    CQHDadosProdutoServico p = Produto();
    // The product already has one code, so 255 more make 256, one above what 8 bits can hold.
    for (int i = 0; i < 255; ++i) p.AdicionaCodigo(CQHDadosProdutoServicoCodigo());
    ASSERT_EQ(p.GetQuantidadeCodigo(), 256);
    Dados copia;
    std::memset(&copia, 0xEE, sizeof copia);
    EXPECT_THROW(p.CopiarPara(&copia), std::length_error);
    // After the refusal the pointers are null instead of 0xEE, so the record owns nothing and
    // needs no LiberaCopia.
    for (std::size_t offset = 232; offset <= 304; offset += 8) {
        EXPECT_EQ(Campo<void*>(copia, offset), nullptr) << offset;
    }
    EXPECT_EQ(Campo<uint32_t>(copia, 28), 0u);

    // Removing one code leaves 255, the largest count that fits, and the same record can be filled
    // again.
    p.DeletarCodigo(0);
    p.CopiarPara(&copia);
    EXPECT_EQ(Campo<uint8_t>(copia, 177), 255u);
    CQHDadosProdutoServico::LiberaCopia(copia);
}

// The name's 16-bit length counts its zero byte: a longer name is refused
// before anything is written; the longest that fits travels whole.
TEST(CQHDadosProdutoServico, NamePastTheSixteenBitLengthIsRefusedBeforeAnyWrite) {
    CQHDadosProdutoServico p = Produto();
    // With its zero byte this name needs a length of 65536, one more than 16 bits can express.
    p.SetNomeProdutoServico(std::string(65535, 'n'));
    Dados copia;
    std::memset(&copia, 0xEE, sizeof copia);
    EXPECT_THROW(p.CopiarPara(&copia), std::length_error);
    const auto* bytes = reinterpret_cast<const unsigned char*>(&copia);
    // Here the record keeps its 0xEE filling throughout, whereas the refusal for too many codes
    // leaves cleared pointers behind.
    for (std::size_t i = 0; i < sizeof copia; ++i) EXPECT_EQ(bytes[i], 0xEE) << i;

    // One character fewer gives 65534 + 1 = 65535, the highest length possible.
    p.SetNomeProdutoServico(std::string(65534, 'n'));
    p.CopiarPara(&copia);
    EXPECT_EQ(Campo<uint16_t>(copia, 70), 65535u);
    // Finding the zero exactly after 65534 characters shows that the name was neither cut nor left
    // unterminated.
    EXPECT_EQ(std::strlen(Campo<char*>(copia, 304)), 65534u);
    CQHDadosProdutoServico::LiberaCopia(copia);
    EXPECT_EQ(Campo<char*>(copia, 304), nullptr);
}

}  // namespace
