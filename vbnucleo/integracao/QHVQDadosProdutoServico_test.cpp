/*
 * Exercises products and grades in both directions: objects are written to a record with
 * CopiarPara and read back with CopiarDe, or a record is built by hand as if received. Elements
 * come from numbered seeds, so the expected value of any position can be built again for
 * comparison. The tests also pin the limits of the count and length fields, the release of blocks
 * after a refusal, and what the record copy shows: zero counts for a product, the real count for a
 * grade.
 */
#include "vbnucleo/integracao/QHVQDadosProdutoServico.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>

#include "vbnucleo/integracao/PreenchimentoVelmo.h"
#include "vbnucleo/integracao/QHVQDadosProdutoGrade.h"
#include "vbnucleo/integracao/VelmoTeste.h"
#include "vbnucleo/registros/RegistroTeste.h"

namespace {

using preenchimento_velmo::ConfereCampos;
using preenchimento_velmo::Preenche;
using velmo_teste::ArrayDe;
using velmo_teste::Campo;
using velmo_teste::Registro;

// Equal seeds give equal elements, which lets the tests compare a list position with a freshly
// built element.
template <class E>
E Elemento(int semente) {
    E elemento;
    Preenche(elemento, semente);
    return elemento;
}

// One to three elements per list, each list its own seeds.
CQHVQDadosProdutoServico ProdutoCompleto() {
    CQHVQDadosProdutoServico p;
    // Also sets the name, which the round-trip test needs to be non-empty.
    Preenche(p, 7);
    // Seeds 1 to 14 are each used once, so an element that lands in the wrong place or list does
    // not match. PIS gets one entry and COFINS two, which tells these lists of the same type
    // apart.
    p.AdicionaGrade(Elemento<CQHVQDadosProdutoServicoGrade>(1));
    p.AdicionaGrade(Elemento<CQHVQDadosProdutoServicoGrade>(2));
    p.AdicionaICMS(Elemento<CQHVQDadosProdutoServicoICMS>(3));
    p.AdicionaISS(Elemento<CQHVQDadosProdutoServicoISS>(4));
    p.AdicionaISS(Elemento<CQHVQDadosProdutoServicoISS>(5));
    p.AdicionaISS(Elemento<CQHVQDadosProdutoServicoISS>(6));
    p.AdicionaIPI(Elemento<CQHVQDadosProdutoServicoIPI>(7));
    p.AdicionaPIS(Elemento<CQHVQDadosProdutoServicoPisCofins>(8));
    p.AdicionaCOFINS(Elemento<CQHVQDadosProdutoServicoPisCofins>(9));
    p.AdicionaCOFINS(Elemento<CQHVQDadosProdutoServicoPisCofins>(10));
    p.AdicionaComposicao(Elemento<CQHVQDadosProdutoServicoComposicao>(11));
    p.AdicionaInfoFiscal(Elemento<CQHVQDadosProdutoServicoInfoFiscal>(12));
    p.AdicionaInfoExtra(Elemento<CQHVQDadosProdutoServicoInfoExtra>(13));
    p.AdicionaInfoExtra(Elemento<CQHVQDadosProdutoServicoInfoExtra>(14));
    return p;
}

template <class E>
void ConfereListas(const T_Lista<E>& a, const T_Lista<E>& b) {
    // Stops this helper before the loop if the sizes differ, as the index could otherwise run past
    // the end of b. The calling test still goes on with its next list.
    ASSERT_EQ(a.GetQuantidade(), b.GetQuantidade());
    for (int i = 0; i < a.GetQuantidade(); ++i) ConfereCampos(a.GetRef(i), b.GetRef(i));
}

TEST(CQHVQDadosProdutoServico, RoundTripKeepsFieldsNineListsAndName) {
    const CQHVQDadosProdutoServico original = ProdutoCompleto();
    Registro<CQHVQDadosProdutoServico> enviado;
    original.CopiarPara(&enviado.r);
    const auto& r = enviado.r;
    EXPECT_EQ(velmo_teste::Valor(r.QuantidadeGrade), 2u);
    EXPECT_EQ(velmo_teste::Valor(r.QuantidadeICMS), 1u);
    EXPECT_EQ(velmo_teste::Valor(r.QuantidadeISS), 3u);
    EXPECT_EQ(velmo_teste::Valor(r.QuantidadeIPI), 1u);
    EXPECT_EQ(velmo_teste::Valor(r.QuantidadePIS), 1u);
    EXPECT_EQ(velmo_teste::Valor(r.QuantidadeCOFINS), 2u);
    EXPECT_EQ(velmo_teste::Valor(r.QuantidadeComposicao), 1u);
    EXPECT_EQ(velmo_teste::Valor(r.QuantidadeInfoFiscal), 1u);
    EXPECT_EQ(velmo_teste::Valor(r.QuantidadeInfoExtra), 2u);
    const std::string nome = original.GetNomeProdutoServico();
    // The length sent counts the terminating null character.
    EXPECT_EQ(velmo_teste::Valor(r.TamanhoNomeProdutoServico), nome.size() + 1);
    ASSERT_NE(velmo_teste::Valor(r.NomeProdutoServico), nullptr);
    EXPECT_EQ(std::string(r.NomeProdutoServico), nome);

    CQHVQDadosProdutoServico recebido;
    recebido.CopiarDe(&r);
    ConfereCampos(original, recebido);
    ConfereListas(original.GetListaGrade(), recebido.GetListaGrade());
    ConfereListas(original.GetListaICMS(), recebido.GetListaICMS());
    ConfereListas(original.GetListaISS(), recebido.GetListaISS());
    ConfereListas(original.GetListaIPI(), recebido.GetListaIPI());
    ConfereListas(original.GetListaPIS(), recebido.GetListaPIS());
    ConfereListas(original.GetListaCOFINS(), recebido.GetListaCOFINS());
    ConfereListas(original.GetListaComposicao(), recebido.GetListaComposicao());
    ConfereListas(original.GetListaInfoFiscal(), recebido.GetListaInfoFiscal());
    ConfereListas(original.GetListaInfoExtra(), recebido.GetListaInfoExtra());
    // Its record copy keeps counts, name length and pointers at zero.
    EXPECT_TRUE(recebido == original);
    // Bytes 28 to 63 of the record copy must be zero even though the lists are filled: the sizes
    // live in the lists.
    EXPECT_TRUE(
        registro_teste::TudoZero(reinterpret_cast<const char*>(&recebido.GetDados()) + 28, 36));
    // Bytes 228 to 307, room for ten pointers of eight bytes: the nine lists and the name.
    EXPECT_TRUE(
        registro_teste::TudoZero(reinterpret_cast<const char*>(&recebido.GetDados()) + 228, 80));
}

TEST(CQHVQDadosProdutoServico, ReceivedIcmsOnlyGivesTwoRatesAndEightEmptyLists) {
    Registro<CQHVQDadosProdutoServico> recebido;
    recebido.r.QuantidadeICMS = 2;
    // Four grades are announced but ListaGrade stays null, so none may appear.
    recebido.r.QuantidadeGrade = 4;
    recebido.r.ListaICMS = ArrayDe<REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_ICMS_V05>(
        {Elemento<CQHVQDadosProdutoServicoICMS>(1), Elemento<CQHVQDadosProdutoServicoICMS>(2)});
    CQHVQDadosProdutoServico produto;
    produto.CopiarDe(&recebido.r);
    ASSERT_EQ(produto.GetQuantidadeICMS(), 2);
    // Index 1 is the second array element, built from seed 2.
    ConfereCampos(produto.GetICMS(1), Elemento<CQHVQDadosProdutoServicoICMS>(2));
    EXPECT_EQ(produto.GetQuantidadeGrade() + produto.GetQuantidadeISS() +
                  produto.GetQuantidadeIPI() + produto.GetQuantidadePIS() +
                  produto.GetQuantidadeCOFINS() + produto.GetQuantidadeComposicao() +
                  produto.GetQuantidadeInfoFiscal() + produto.GetQuantidadeInfoExtra(),
              0);
    // The list holds two entries while the record copy still says 0; a product's sizes must be
    // read through the getters, not from GetDados.
    EXPECT_EQ(velmo_teste::Valor(produto.GetDados().QuantidadeICMS), 0u);
    EXPECT_EQ(produto.GetNomeProdutoServico(), "");
}

TEST(CQHVQDadosProdutoServico, NameCrossesWithItsLengthPlusOneOrNotAtAll) {
    CQHVQDadosProdutoServico produto;
    Registro<CQHVQDadosProdutoServico> vazio;
    // An empty name is sent as length 0 and a null pointer, not as a buffer holding just a
    // terminator.
    produto.CopiarPara(&vazio.r);
    EXPECT_EQ(velmo_teste::Valor(vazio.r.TamanhoNomeProdutoServico), 0u);
    EXPECT_EQ(velmo_teste::Valor(vazio.r.NomeProdutoServico), nullptr);

    produto.SetNomeProdutoServico("ABCDEFGHIJ");
    Registro<CQHVQDadosProdutoServico> dez;
    produto.CopiarPara(&dez.r);
    EXPECT_EQ(velmo_teste::Valor(dez.r.TamanhoNomeProdutoServico), 11u);
    // Eleven bytes, so the terminator after the ten letters is compared too.
    EXPECT_EQ(std::memcmp(dez.r.NomeProdutoServico, "ABCDEFGHIJ", 11), 0);

    // 300 characters do not fit a one-byte length, so this also shows that the name is not cut at
    // 255.
    const std::string longo(300, 'N');
    produto.SetNomeProdutoServico(longo);
    Registro<CQHVQDadosProdutoServico> trezentos;
    produto.CopiarPara(&trezentos.r);
    CQHVQDadosProdutoServico recebido;
    recebido.CopiarDe(&trezentos.r);
    EXPECT_EQ(recebido.GetNomeProdutoServico(), longo);
    EXPECT_EQ(velmo_teste::Valor(recebido.GetDados().TamanhoNomeProdutoServico), 0u);
}

// Both lists take the same element type, so only the call used to add an entry decides its array.
// The same entry goes into both, and the counts 1 and 2 show which is which.
TEST(CQHVQDadosProdutoServico, SameEntryLandsInThePisOrCofinsArrayItWasAddedTo) {
    const auto entrada = Elemento<CQHVQDadosProdutoServicoPisCofins>(5);
    CQHVQDadosProdutoServico produto;
    produto.AdicionaPIS(entrada);
    produto.AdicionaCOFINS(entrada);
    produto.AdicionaCOFINS(Elemento<CQHVQDadosProdutoServicoPisCofins>(6));
    Registro<CQHVQDadosProdutoServico> enviado;
    produto.CopiarPara(&enviado.r);
    ASSERT_EQ(velmo_teste::Valor(enviado.r.QuantidadePIS), 1u);
    ASSERT_EQ(velmo_teste::Valor(enviado.r.QuantidadeCOFINS), 2u);
    // Compares 64 raw bytes: the array element must equal the entry's own record copy, not merely
    // give the same getter results.
    EXPECT_EQ(std::memcmp(&enviado.r.ListaPIS[0], &entrada.GetDados(), 64), 0);
    EXPECT_EQ(std::memcmp(&enviado.r.ListaCOFINS[0], &entrada.GetDados(), 64), 0);
}

// With its terminator the name would need a length of 65536, one more than the field can hold. The
// name is written after the nine lists, so the null pointers prove that arrays already allocated
// were released again.
TEST(CQHVQDadosProdutoServico, NameOf65535CharactersIsRefusedWithNothingAllocated) {
    CQHVQDadosProdutoServico produto = ProdutoCompleto();
    produto.SetNomeProdutoServico(std::string(65535, 'x'));
    Registro<CQHVQDadosProdutoServico> enviado;
    EXPECT_THROW(produto.CopiarPara(&enviado.r), std::length_error);
    EXPECT_EQ(velmo_teste::Valor(enviado.r.ListaGrade), nullptr);
    EXPECT_EQ(velmo_teste::Valor(enviado.r.ListaInfoExtra), nullptr);
    EXPECT_EQ(velmo_teste::Valor(enviado.r.NomeProdutoServico), nullptr);

    // One character less gives 65534 + 1 = 65535, the largest length accepted. The same record can
    // be filled again because the refusal left no blocks on it.
    produto.SetNomeProdutoServico(std::string(65534, 'x'));
    produto.CopiarPara(&enviado.r);
    EXPECT_EQ(velmo_teste::Valor(enviado.r.TamanhoNomeProdutoServico), 65535u);
}

TEST(CQHVQDadosProdutoServico, ExtraInformationBeyond65535IsRefused) {
    CQHVQDadosProdutoServico produto;
    produto.AdicionaGrade(Elemento<CQHVQDadosProdutoServicoGrade>(1));
    // Sets the size directly instead of adding 65536 elements one at a time.
    produto.GetPtrListaInfoExtra()->Dimensiona(65536);
    Registro<CQHVQDadosProdutoServico> enviado;
    EXPECT_THROW(produto.CopiarPara(&enviado.r), std::length_error);
    // The single grade was written before the oversized list was reached, so a null here means its
    // array was undone.
    EXPECT_EQ(velmo_teste::Valor(enviado.r.ListaGrade), nullptr);
}

TEST(CQHVQDadosProdutoServicoICMS, SubstitutionRateAndBaseReductionKeepTheirOwnFields) {
    CQHVQDadosProdutoServicoICMS icms;
    // The raw value 180000 means 18.0000, as CURRENCY counts ten-thousandths. The two rates differ
    // so that a setter writing to the other's offset would fail below.
    icms.SetAliquotaICMSST(preenchimento_velmo::Moeda(180000));
    icms.SetPercentualReducaoBC(preenchimento_velmo::Moeda(333300));
    EXPECT_EQ(icms.GetAliquotaICMSST().int64, 180000);
    EXPECT_EQ(icms.GetPercentualReducaoBC().int64, 333300);
    EXPECT_EQ(Campo<int64_t>(icms.GetDados(), 8), 180000);
    EXPECT_EQ(Campo<int64_t>(icms.GetDados(), 16), 333300);
}

// Unlike a product, a grade puts the number of items read into its own record copy, while the
// pointer is null there too.
TEST(CQHVQDadosProdutoGrade, ThreeItemsReceivedShowTheCountAndNoPointer) {
    Registro<CQHVQDadosProdutoGrade> recebido;
    recebido.r.QuantidadeItem = 3;
    recebido.r.ListaItem = ArrayDe<REG_VQQH_PRODUTO_GRADE_ITEM_V01>(
        {Elemento<CQHVQDadosProdutoGradeItem>(1), Elemento<CQHVQDadosProdutoGradeItem>(2),
         Elemento<CQHVQDadosProdutoGradeItem>(3)});
    CQHVQDadosProdutoGrade grade;
    grade.CopiarDe(&recebido.r);
    ASSERT_EQ(grade.GetQuantidadeItem(), 3);
    ConfereCampos(grade.GetItem(2), Elemento<CQHVQDadosProdutoGradeItem>(3));
    EXPECT_EQ(velmo_teste::Valor(grade.GetDados().QuantidadeItem), 3u);
    EXPECT_EQ(velmo_teste::Valor(grade.GetDados().ListaItem), nullptr);
}

// Two items with seeds other than the grade's own go out and come back in the same order.
TEST(CQHVQDadosProdutoGrade, RoundTripKeepsFieldsAndItems) {
    CQHVQDadosProdutoGrade original;
    Preenche(original, 3);
    original.AdicionaItem(Elemento<CQHVQDadosProdutoGradeItem>(4));
    original.AdicionaItem(Elemento<CQHVQDadosProdutoGradeItem>(5));
    Registro<CQHVQDadosProdutoGrade> enviado;
    original.CopiarPara(&enviado.r);
    CQHVQDadosProdutoGrade recebido;
    recebido.CopiarDe(&enviado.r);
    ConfereCampos(original, recebido);
    ConfereListas(original.GetListaItem(), recebido.GetListaItem());
}

}  // namespace
