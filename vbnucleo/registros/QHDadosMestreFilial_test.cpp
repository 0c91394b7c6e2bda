/*
 * Checks how a branch record and its user limits behave when flattened, rebuilt, copied, cleared
 * and compared. Most cases start from one sample branch with three limits and follow it through
 * CopiarPara, CopiarDe and LiberaCopia. Count and pointer are read by byte offset, so these cases
 * also depend on the struct layout. Each flattened copy that holds an array is released within its
 * test.
 */
#include "vbnucleo/registros/QHDadosMestreFilial.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "vbnucleo/registros/InvalidArgException.h"
#include "vbnucleo/registros/Leiaute.h"

namespace {

// The value is in currency units of 1/10,000: 50000 with type 2 is 5 percent, and 120000 with type
// 1 is an amount of 12.00.
CQHDadosLimiteDesconto Limite(int64_t valor, uint32_t usuario, uint8_t tipo) {
    CQHDadosLimiteDesconto limite;
    limite.SetLimiteDesconto(CY{.int64 = valor});
    limite.SetPonteiroUsuario(usuario);
    limite.SetTipoLimiteDesconto(tipo);
    return limite;
}

// Users 1, 2 and 3 sit at indexes 0, 1 and 2, with differing values and types, so a lost or
// reordered element shows up. The branch's own limit, 100000, matches none of theirs.
CQHDadosMestreFilial FilialComLimites() {
    CQHDadosMestreFilial filial;
    filial.SetPonteiroFilial(7);
    filial.SetLimiteDesconto(CY{.int64 = 100000});
    filial.SetUFFilial("SC");
    filial.SetConfiguracaoPAF_ImprimirCodBarrasPV(1);
    filial.AdicionaLimiteDesconto(Limite(50000, 1, 2));
    filial.AdicionaLimiteDesconto(Limite(120000, 2, 1));
    filial.AdicionaLimiteDesconto(Limite(0, 3, 2));
    return filial;
}

// 56 and 256 are the offsets that the header lists for the count and the array pointer.
uint16_t Quantidade(const _REG_QH_MESTRE_FILIALPS& s) { return leiaute::Le<uint16_t>(s, 56); }
_REG_QH_LIMITE_DESCONTOPS* Lista(const _REG_QH_MESTRE_FILIALPS& s) {
    return leiaute::Le<_REG_QH_LIMITE_DESCONTOPS*>(s, 256);
}

TEST(CQHDadosMestreFilial, FlattensLimitsAsCountAndFreshArray) {
    const CQHDadosMestreFilial filial = FilialComLimites();
    _REG_QH_MESTRE_FILIALPS copia;
    // Non-zero filler makes a field that CopiarPara fails to write visible, where a zeroed struct
    // would hide it.
    std::memset(&copia, 0xAB, sizeof copia);
    filial.CopiarPara(&copia);

    ASSERT_EQ(Quantidade(copia), 3);
    const _REG_QH_LIMITE_DESCONTOPS* lista = Lista(copia);
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista[0].PonteiroUsuario, 1u);
    EXPECT_EQ(lista[1].LimiteDesconto.int64, 120000);
    EXPECT_EQ(lista[1].TipoLimiteDesconto, 1);
    EXPECT_EQ(lista[2].PonteiroUsuario, 3u);
    EXPECT_EQ(copia.PonteiroFilial, 7u);
    // The record's own struct keeps count and pointer at zero.
    EXPECT_EQ(Quantidade(filial.GetDados()), 0);
    // Flattening must leave the source alone, since it is a const operation on a record that may
    // be flattened again.
    EXPECT_EQ(Lista(filial.GetDados()), nullptr);

    CQHDadosMestreFilial::LiberaCopia(copia);
    EXPECT_EQ(Quantidade(copia), 0);
    EXPECT_EQ(Lista(copia), nullptr);
}

TEST(CQHDadosMestreFilial, EmptyListFlattensToZeroAndNull) {
    CQHDadosMestreFilial filial;
    _REG_QH_MESTRE_FILIALPS copia;
    // The filler matters most here: the expected 0 and null have to be written, not inherited from
    // the buffer.
    std::memset(&copia, 0xAB, sizeof copia);
    filial.CopiarPara(&copia);
    EXPECT_EQ(Quantidade(copia), 0);
    EXPECT_EQ(Lista(copia), nullptr);
}

TEST(CQHDadosMestreFilial, RebuildsEqualRecordFromFlattenedCopy) {
    const CQHDadosMestreFilial original = FilialComLimites();
    _REG_QH_MESTRE_FILIALPS copia{};
    original.CopiarPara(&copia);

    CQHDadosMestreFilial refeito;
    refeito.AdicionaLimiteDesconto(Limite(9, 9, 9));  // replaced, not appended to
    refeito.CopiarDe(&copia);
    // Freed before the comparison, so refeito passes only if it holds its own limits and no link
    // to the array.
    CQHDadosMestreFilial::LiberaCopia(copia);

    EXPECT_TRUE(refeito == original);
    ASSERT_EQ(refeito.GetQuantidadeLimiteDesconto(), 3);
    EXPECT_EQ(refeito.GetLimiteDesconto(1).GetPonteiroUsuario(), 2u);
    EXPECT_EQ(refeito.GetUFFilial(), "SC");
    EXPECT_EQ(Quantidade(refeito.GetDados()), 0);
    EXPECT_EQ(Lista(refeito.GetDados()), nullptr);
}

TEST(CQHDadosMestreFilial, NullArrayWithCountGivesEmptyListAndZeroFields) {
    _REG_QH_MESTRE_FILIALPS entrada{};
    // Count 5 with a null array: the count alone must not lead to reading any element.
    leiaute::Grava(entrada, 56, uint16_t{5});
    entrada.PonteiroFilial = 4;

    CQHDadosMestreFilial filial = FilialComLimites();
    filial.CopiarDe(&entrada);
    // The three sample limits must be gone too, not kept because the input brought none.
    EXPECT_EQ(filial.GetQuantidadeLimiteDesconto(), 0);
    EXPECT_EQ(filial.GetPonteiroFilial(), 4u);
    EXPECT_EQ(Quantidade(filial.GetDados()), 0);
    EXPECT_EQ(Lista(filial.GetDados()), nullptr);
}

TEST(CQHDadosMestreFilial, ListElementOutsideRangeRaises) {
    CQHDadosMestreFilial filial;
    // On an empty list even index 0 is out of range.
    EXPECT_THROW(filial.GetLimiteDesconto(0), CInvalidArgException);
    EXPECT_THROW(filial.SetLimiteDesconto(0, Limite(1, 1, 1)), CInvalidArgException);
    filial.AdicionaLimiteDesconto(Limite(1, 1, 1));
    // With one element only index 0 is valid, so 1, one past the end, must raise.
    EXPECT_THROW(filial.GetRefLimiteDesconto(1), CInvalidArgException);
    EXPECT_THROW(filial.DeletarLimiteDesconto(-1), CInvalidArgException);
    // The first index is valid and the second is not. The count checked below shows that failed
    // calls removed nothing.
    EXPECT_THROW(filial.TrocaLimiteDesconto(0, 1), CInvalidArgException);
    EXPECT_EQ(filial.GetQuantidadeLimiteDesconto(), 1);
}

TEST(CQHDadosMestreFilial, BranchLimitAndUserLimitsAreDistinctOverloads) {
    CQHDadosMestreFilial filial = FilialComLimites();
    EXPECT_EQ(filial.GetLimiteDesconto().int64, 100000);
    EXPECT_EQ(filial.GetLimiteDesconto(0).GetLimiteDesconto().int64, 50000);
    filial.SetLimiteDesconto(0, Limite(7, 8, 1));
    filial.SetLimiteDesconto(CY{.int64 = 3});
    EXPECT_EQ(filial.GetLimiteDesconto().int64, 3);
    EXPECT_EQ(filial.GetLimiteDesconto(0).GetPonteiroUsuario(), 8u);
}

TEST(CQHDadosMestreFilial, SameLimitsInOtherOrderCompareUnequal) {
    CQHDadosMestreFilial a = FilialComLimites();
    CQHDadosMestreFilial b = FilialComLimites();
    EXPECT_TRUE(a == b);
    // Users 1, 2, 3 become 3, 2, 1: same contents, other order.
    b.TrocaLimiteDesconto(0, 2);
    EXPECT_TRUE(a != b);
}

TEST(CQHDadosMestreFilial, CopyAssignmentAndClearCoverTheList) {
    const CQHDadosMestreFilial original = FilialComLimites();
    CQHDadosMestreFilial copia(original);
    EXPECT_TRUE(copia == original);

    CQHDadosMestreFilial atribuida;
    // Gives the target a limit of its own, so the count of 3 below proves replacement; appending
    // would give 4.
    atribuida.AdicionaLimiteDesconto(Limite(5, 5, 5));
    atribuida = original;
    EXPECT_TRUE(atribuida == original);
    EXPECT_EQ(atribuida.GetQuantidadeLimiteDesconto(), 3);

    T_Lista<CQHDadosLimiteDesconto> lista = original.GetListaLimiteDesconto();
    lista.Deletar(0);
    atribuida.SetListaLimiteDesconto(lista);
    EXPECT_EQ(atribuida.GetQuantidadeLimiteDesconto(), 2);
    EXPECT_EQ(original.GetQuantidadeLimiteDesconto(), 3);  // a copy, not the list itself

    atribuida.Limpar();
    EXPECT_EQ(atribuida.GetQuantidadeLimiteDesconto(), 0);
    EXPECT_TRUE(atribuida == CQHDadosMestreFilial());
}

}  // namespace
