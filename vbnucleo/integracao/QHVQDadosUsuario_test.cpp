/*
 * Checks how a user and its branch list cross to the ERP record and back. Most tests build a user
 * with the helpers, send it with CopiarPara into a Registro and read it back with CopiarDe, or
 * hand CopiarDe a record made by hand. The others cover index checks, list ownership, the limit of
 * the 16-bit count and the place of single fields in the record.
 */
#include "vbnucleo/integracao/QHVQDadosUsuario.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>

#include "vbnucleo/integracao/PreenchimentoVelmo.h"
#include "vbnucleo/integracao/VelmoTeste.h"
#include "vbnucleo/registros/InvalidArgException.h"

namespace {

using preenchimento_velmo::ConfereCampos;
using preenchimento_velmo::Preenche;
using velmo_teste::Campo;
using velmo_teste::Registro;

// Only the branch number is set; the rest of the record stays zero from construction.
CQHVQDadosUsuarioFilial Filial(uint32_t ponteiro) {
    CQHVQDadosUsuarioFilial filial;
    filial.SetPonteiroFilial(ponteiro);
    return filial;
}

// The branches are added in the order given, because the tests look them up by index. Users that
// must differ take different seeds.
CQHVQDadosUsuario UsuarioComFiliais(int semente, std::initializer_list<uint32_t> filiais) {
    CQHVQDadosUsuario usuario;
    Preenche(usuario, semente);
    for (uint32_t f : filiais) usuario.AdicionaFilialAtiva(Filial(f));
    return usuario;
}

// Reading the count at byte 8 and the array pointer at byte 100 pins the record layout as well as
// the values, which access by field name alone would not do.
TEST(CQHVQDadosUsuario, RoundTripKeepsEveryFieldAndBranchInOrder) {
    const CQHVQDadosUsuario original = UsuarioComFiliais(3, {11, 22, 33});
    Registro<CQHVQDadosUsuario> enviado;
    original.CopiarPara(&enviado.r);
    EXPECT_EQ(Campo<uint16_t>(enviado.r, 8), 3u);
    const auto* filiais = Campo<REG_VQQH_USUARIO_FILIAL_V04*>(enviado.r, 100);
    ASSERT_NE(filiais, nullptr);
    EXPECT_EQ(filiais[0].PonteiroFilial, 11u);
    EXPECT_EQ(filiais[2].PonteiroFilial, 33u);

    CQHVQDadosUsuario recebido;
    recebido.CopiarDe(&enviado.r);
    ConfereCampos(original, recebido);
    ASSERT_EQ(recebido.GetQuantidadeFilialAtiva(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(recebido.GetFilialAtiva(i).GetPonteiroFilial(),
                  original.GetFilialAtiva(i).GetPonteiroFilial());
    }
    const auto listaOriginal = original.GetListaFilialAtiva();
    const auto listaRecebida = recebido.GetListaFilialAtiva();
    EXPECT_TRUE(T_Lista<CQHVQDadosUsuarioFilial>::Igual(&listaOriginal, &listaRecebida));
    EXPECT_EQ(Campo<uint16_t>(recebido.GetDados(), 8), 3u);
    // The array still belongs to enviado. A pointer kept in the object's record copy would dangle
    // once LiberaCopia frees the block below.
    EXPECT_EQ(Campo<void*>(recebido.GetDados(), 100), nullptr);
    CQHVQDadosUsuario::LiberaCopia(enviado.r);
    EXPECT_EQ(Campo<void*>(enviado.r, 100), nullptr);
    EXPECT_EQ(Campo<uint16_t>(enviado.r, 8), 0u);
}

// The whole record is compared, so one stray byte in the count, the array pointer or a reserved
// area fails the test. Only 5 and 7 characters are copied into esperado; the zeros after them come
// from its initialization.
TEST(CQHVQDadosUsuario, LoginRecordCarriesOnlyNameAndPassword) {
    CQHVQDadosUsuario login;
    login.SetApelido("MARIA");
    login.SetSenha("segredo");
    Registro<CQHVQDadosUsuario> enviado;
    login.CopiarPara(&enviado.r);
    REG_VQQH_USUARIO_V04 esperado{};
    std::memcpy(esperado.Apelido, "MARIA", 5);
    std::memcpy(esperado.Senha, "segredo", 7);
    EXPECT_EQ(std::memcmp(&enviado.r, &esperado, sizeof esperado), 0);
}

// The record claims 5 branches but has no array to read them from. The count in the record copy
// must drop to 0 as well, so that it agrees with the empty list.
TEST(CQHVQDadosUsuario, NullArrayGivesAnEmptyListWhateverTheCount) {
    REG_VQQH_USUARIO_V04 r{};
    r.QuantidadeFilialAtiva = 5;
    CQHVQDadosUsuario usuario;
    usuario.CopiarDe(&r);
    EXPECT_EQ(usuario.GetQuantidadeFilialAtiva(), 0);
    EXPECT_EQ(velmo_teste::Valor(usuario.GetDados().QuantidadeFilialAtiva), 0u);
}

// The opposite case: an array holding branch 7 with a count left at 0. The count decides how much
// is read, and the sender's pointer must not stay in the record copy.
TEST(CQHVQDadosUsuario, ArrayWithCountZeroGivesAnEmptyList) {
    Registro<CQHVQDadosUsuario> recebido;
    recebido.r.ListaFilialAtiva = velmo_teste::ArrayDe<REG_VQQH_USUARIO_FILIAL_V04>({Filial(7)});
    CQHVQDadosUsuario usuario;
    usuario.CopiarDe(&recebido.r);
    EXPECT_EQ(usuario.GetQuantidadeFilialAtiva(), 0);
    EXPECT_EQ(velmo_teste::Valor(usuario.GetDados().ListaFilialAtiva), nullptr);
}

// The object goes from three branches to one, so branches 1, 2 and 3 must all be gone. Comparing
// with an object filled from r2 alone shows up anything left over from r1, in the bytes or in the
// list.
TEST(CQHVQDadosUsuario, SecondCopiarDeReplacesEverything) {
    const CQHVQDadosUsuario primeiro = UsuarioComFiliais(1, {1, 2, 3});
    const CQHVQDadosUsuario segundo = UsuarioComFiliais(2, {9});
    Registro<CQHVQDadosUsuario> r1, r2;
    primeiro.CopiarPara(&r1.r);
    segundo.CopiarPara(&r2.r);
    CQHVQDadosUsuario usuario;
    usuario.CopiarDe(&r1.r);
    usuario.CopiarDe(&r2.r);
    CQHVQDadosUsuario esperado;
    esperado.CopiarDe(&r2.r);
    EXPECT_TRUE(usuario == esperado);
    ConfereCampos(usuario, segundo);
    ASSERT_EQ(usuario.GetQuantidadeFilialAtiva(), 1);
    EXPECT_EQ(usuario.GetFilialAtiva(0).GetPonteiroFilial(), 9u);
}

// With three branches the valid indexes are 0 to 2, so 3 and -1 are the nearest bad ones.
// TrocaFilialAtiva gets the bad index in each position, since both must be checked before anything
// moves.
TEST(CQHVQDadosUsuario, BadIndexRaisesAndLeavesTheListUnchanged) {
    CQHVQDadosUsuario usuario = UsuarioComFiliais(4, {5, 6, 7});
    const CQHVQDadosUsuario antes = usuario;
    EXPECT_THROW(usuario.GetFilialAtiva(3), CInvalidArgException);
    EXPECT_THROW(usuario.GetRefFilialAtiva(-1), CInvalidArgException);
    EXPECT_THROW(usuario.SetFilialAtiva(3, Filial(1)), CInvalidArgException);
    EXPECT_THROW(usuario.DeletarFilialAtiva(3), CInvalidArgException);
    EXPECT_THROW(usuario.TrocaFilialAtiva(0, 3), CInvalidArgException);
    EXPECT_THROW(usuario.TrocaFilialAtiva(3, 0), CInvalidArgException);
    EXPECT_TRUE(usuario == antes);
    usuario.TrocaFilialAtiva(1, 1);
    EXPECT_TRUE(usuario == antes);
    // Swapping the ends turns 5, 6, 7 into 7, 6, 5.
    usuario.TrocaFilialAtiva(0, 2);
    EXPECT_EQ(usuario.GetFilialAtiva(0).GetPonteiroFilial(), 7u);
    EXPECT_EQ(usuario.GetFilialAtiva(2).GetPonteiroFilial(), 5u);
}

// The deletion comes after both the copy construction and the assignment, so a list shared with
// original would show 1 branch instead of 2.
TEST(CQHVQDadosUsuario, CopiesOwnTheirListsAndClearingEmptiesThem) {
    CQHVQDadosUsuario original = UsuarioComFiliais(5, {1, 2});
    CQHVQDadosUsuario copia(original);
    CQHVQDadosUsuario atribuido;
    atribuido = original;
    original.DeletarFilialAtiva(0);
    EXPECT_EQ(copia.GetQuantidadeFilialAtiva(), 2);
    EXPECT_EQ(atribuido.GetQuantidadeFilialAtiva(), 2);
    EXPECT_TRUE(copia == atribuido);
    copia.Limpar();
    EXPECT_TRUE(copia == CQHVQDadosUsuario());
    EXPECT_EQ(copia.GetQuantidadeFilialAtiva(), 0);
}

TEST(CQHVQDadosUsuario, ListLongerThanItsCountFieldIsRefusedWithNothingAllocated) {
    CQHVQDadosUsuario usuario;
    // One more than a 16-bit count can hold: 65536 would be stored as 0.
    usuario.GetPtrListaFilialAtiva()->Dimensiona(65536);
    Registro<CQHVQDadosUsuario> enviado;
    EXPECT_THROW(usuario.CopiarPara(&enviado.r), std::length_error);
    EXPECT_EQ(velmo_teste::Valor(enviado.r.ListaFilialAtiva), nullptr);
    // One branch fewer gives 65535, the largest count that fits. Reusing enviado leaks nothing:
    // CopiarPara overwrites the destination without freeing it, but the refused call left its
    // pointer null.
    usuario.DeletarFilialAtiva(0);
    usuario.CopiarPara(&enviado.r);
    EXPECT_EQ(velmo_teste::Valor(enviado.r.QuantidadeFilialAtiva), 65535u);
}

// Byte 87 is checked too, so a mark written one byte early, over its neighbour, fails the test.
TEST(CQHVQDadosUsuario, DeletedMarkIsTheByteAfterTheSupervisorFlag) {
    CQHVQDadosUsuario usuario;
    usuario.SetExcluido(1);
    EXPECT_EQ(Campo<uint8_t>(usuario.GetDados(), 88), 1u);
    EXPECT_EQ(Campo<uint8_t>(usuario.GetDados(), 87), 0u);
}

}  // namespace
