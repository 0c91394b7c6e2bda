/*
 * Checks the record's round trip through its flat form, the limit of the 8-bit accountant count,
 * equality and index errors. Most tests start from the same sample record, with one accountant and
 * three substitute taxpayers, and change one thing at a time. Tests that flatten successfully free
 * the copy themselves with LiberaCopia.
 */
#include "vbnucleo/registros/QHDadosAtoCotepe.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <stdexcept>

#include "vbnucleo/registros/InvalidArgException.h"
#include "vbnucleo/registros/Leiaute.h"

namespace {

// The date is the same for all, so the samples differ only in state and registration.
CQHDadosContribuinteSubstituto Substituto(const char* uf, const char* ie) {
    CQHDadosContribuinteSubstituto substituto;
    substituto.SetUF(uf);
    substituto.SetInscricaoEstadual(ie);
    substituto.SetDataInclusaoAlteracao(20230101);
    return substituto;
}

// One accountant and three substitute taxpayers.
CQHDadosAtoCotepe Contribuinte() {
    CQHDadosAtoCotepe ato;
    ato.SetNomeFantasia("Loja Centro");
    ato.SetCodigoICMS("12345");
    CQHDadosContabilista contabilista;
    contabilista.SetNome("Escritorio Contabil");
    contabilista.SetCNPJ("11.222.333/0001-81");
    contabilista.SetCodigoMunicipioIBGE(3550308);
    ato.AdicionaContabilista(contabilista);
    ato.AdicionaContribuinteSubstituto(Substituto("PR", "1234567890"));
    ato.AdicionaContribuinteSubstituto(Substituto("SC", "2345678901"));
    ato.AdicionaContribuinteSubstituto(Substituto("RS", "3456789012"));
    return ato;
}

TEST(CQHDadosAtoCotepe, FlattensBothCountsAndArraysAndRebuildsAnEqualRecord) {
    const CQHDadosAtoCotepe ato = Contribuinte();
    _REG_QH_DADOS_ATO_COTEPEPS copia;
    // Filling the target with 0xEE shows that CopiarPara sets the counts and pointers itself and
    // does not need a zeroed struct.
    std::memset(&copia, 0xEE, sizeof copia);
    ato.CopiarPara(&copia);

    // Counts and pointers are read by byte offset, not by member name, so a shifted layout would
    // show up here.
    const auto* bytes = reinterpret_cast<const unsigned char*>(&copia);
    EXPECT_EQ(bytes[4], 1);
    EXPECT_EQ(leiaute::Le<uint32_t>(copia, 0), 3u);
    auto* contabilistas = leiaute::Le<_REG_QH_CONTABILISTAPS*>(copia, 136);
    auto* substitutos = leiaute::Le<_REG_QH_CONTRIBUINTE_SUBSTITUTOPS*>(copia, 144);
    ASSERT_NE(contabilistas, nullptr);
    ASSERT_NE(substitutos, nullptr);
    EXPECT_STREQ(contabilistas[0].CNPJ, "11.222.333/0001-81");
    EXPECT_EQ(contabilistas[0].CodigoMunicipioIBGE, 3550308u);
    EXPECT_STREQ(substitutos[2].UF, "RS");

    // The rebuild must come before LiberaCopia, because CopiarDe reads the arrays that the flat
    // copy still owns.
    CQHDadosAtoCotepe reconstruido;
    reconstruido.CopiarDe(&copia);
    EXPECT_TRUE(reconstruido == ato);
    // The lists carry the data after a rebuild; the counts and pointer in the record's own struct
    // stay empty.
    EXPECT_EQ(reconstruido.GetDados().QuantidadeContribuinteSubstituto, 0u);
    EXPECT_EQ(reconstruido.GetDados().QuantidadeContabilista, 0);
    EXPECT_EQ(leiaute::Le<void*>(reconstruido.GetDados(), 136), nullptr);

    CQHDadosAtoCotepe::LiberaCopia(copia);
    EXPECT_EQ(copia.QuantidadeContabilista, 0);
    EXPECT_EQ(leiaute::Le<void*>(copia, 144), nullptr);
}

TEST(CQHDadosAtoCotepe, MoreAccountantsThanTheCountHoldsRaiseAndLeaveNoArray) {
    CQHDadosAtoCotepe ato;
    T_Lista<CQHDadosContabilista> contabilistas;
    // 256 is one more than an 8-bit count can hold and would wrap to 0.
    contabilistas.Dimensiona(256);
    ato.SetListaContabilista(contabilistas);
    // The second list is filled too, so the test shows that the failure leaves neither array
    // behind.
    ato.AdicionaContribuinteSubstituto(Substituto("PR", "1"));
    _REG_QH_DADOS_ATO_COTEPEPS copia{};
    EXPECT_THROW(ato.CopiarPara(&copia), std::length_error);
    EXPECT_EQ(leiaute::Le<void*>(copia, 136), nullptr);
    EXPECT_EQ(leiaute::Le<void*>(copia, 144), nullptr);

    // Index 255 is the last of the 256; removing it leaves 255, the largest count that fits, and
    // the same target can be filled again.
    ato.DeletarContabilista(255);
    ato.CopiarPara(&copia);
    EXPECT_EQ(copia.QuantidadeContabilista, 255);
    CQHDadosAtoCotepe::LiberaCopia(copia);
}

TEST(CQHDadosAtoCotepe, ListsCountInEqualityAndClearEmptiesThem) {
    const CQHDadosAtoCotepe a = Contribuinte();
    CQHDadosAtoCotepe b = Contribuinte();
    EXPECT_TRUE(a == b);
    // The swap keeps the same three elements, so only their order makes the records differ.
    b.TrocaContribuinteSubstituto(0, 1);
    EXPECT_TRUE(a != b);
    // Copying restores equality first, so the next difference can come only from the accountant
    // edited in place.
    b.Copiar(&a);
    EXPECT_TRUE(a == b);
    b.GetRefContabilista(0).SetCRC("SP-123456/O-7");
    EXPECT_TRUE(a != b);
    b.Limpar();
    EXPECT_EQ(b.GetQuantidadeContabilista(), 0);
    EXPECT_EQ(b.GetQuantidadeContribuinteSubstituto(), 0);
    EXPECT_TRUE(b == CQHDadosAtoCotepe());
}

TEST(CQHDadosAtoCotepe, BadIndexRaises) {
    CQHDadosAtoCotepe ato = Contribuinte();
    // Index 1 with one accountant and index 3 with three substitutes are the first past the end;
    // the last substitute is then read to show it is unchanged.
    EXPECT_THROW(ato.GetContabilista(1), CInvalidArgException);
    EXPECT_THROW(ato.SetContribuinteSubstituto(3, Substituto("MG", "9")), CInvalidArgException);
    EXPECT_EQ(ato.GetContribuinteSubstituto(2).GetUF(), "RS");
}

}  // namespace
