/*
 * Checks how a user record and its list of branches move between object and raw struct. The object
 * owns the branches in a list; CopiarPara flattens them into an array hung from the raw copy,
 * CopiarDe rebuilds the list from such a copy, and LiberaCopia ends the copy's use. The other
 * tests cover copying, equality, index errors, list access and password clearing, each starting
 * from the two-branch user built by Usuario().
 */
#include "vbnucleo/registros/QHDadosUsuario.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "vbnucleo/registros/InvalidArgException.h"
#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/RegistroTeste.h"

namespace {

using registro_teste::TudoZero;

CQHDadosUsuarioFilial Filial(uint32_t ponteiro, uint16_t velmo) {
    CQHDadosUsuarioFilial filial;
    filial.SetPonteiroFilial(ponteiro);
    filial.SetPonteiroVelmoFilial(velmo);
    return filial;
}

// A made-up user with two branches; the password is a test value only.
CQHDadosUsuario Usuario() {
    CQHDadosUsuario usuario;
    usuario.SetPonteiroUsuario(12);
    usuario.SetPonteiroVelmoUsuario(3400);
    usuario.SetApelido("caixa1");
    usuario.SetNome("Operador de Teste");
    usuario.SetSenha("segredo-teste");
    usuario.SetUsuarioSupervisor(1);
    usuario.AdicionaFilialAtiva(Filial(1, 101));
    usuario.AdicionaFilialAtiva(Filial(2, 202));
    return usuario;
}

TEST(CQHDadosUsuario, CopiarParaFlattensBranchesAtTheirOffsets) {
    const CQHDadosUsuario usuario = Usuario();
    _REG_QH_USUARIOPS copia;
    // The non-zero fill shows that CopiarPara itself writes the count and pointer, instead of
    // relying on a zeroed destination.
    std::memset(&copia, 0xEE, sizeof copia);
    usuario.CopiarPara(&copia);

    // Reading by byte offset pins the layout as well: the count must stay at byte 16 and the array
    // pointer at byte 144.
    EXPECT_EQ(leiaute::Le<uint16_t>(copia, 16), 2u);
    auto* filiais = leiaute::Le<_REG_QH_USUARIO_FILIALPS*>(copia, 144);
    // ASSERT ends the test here on null, before the lines below dereference the array.
    ASSERT_NE(filiais, nullptr);
    EXPECT_EQ(filiais[0].PonteiroFilial, 1u);
    EXPECT_EQ(filiais[0].PonteiroVelmoFilial, 101u);
    EXPECT_EQ(filiais[1].PonteiroFilial, 2u);
    EXPECT_EQ(filiais[1].PonteiroVelmoFilial, 202u);
    EXPECT_TRUE(TudoZero(filiais[1].Reservado6, sizeof filiais[1].Reservado6));
    EXPECT_EQ(leiaute::LeTexto(copia.Apelido), "caixa1");

    // The object keeps its own count and pointer at 0.
    EXPECT_EQ(leiaute::Le<uint16_t>(usuario.GetDados(), 16), 0u);
    EXPECT_EQ(leiaute::Le<void*>(usuario.GetDados(), 144), nullptr);

    CQHDadosUsuario reconstruido;
    reconstruido.CopiarDe(&copia);
    EXPECT_TRUE(reconstruido == usuario);
    // The rebuilt object keeps no pointer to the copy's array, so releasing the copy next leaves
    // it unaffected.
    EXPECT_EQ(leiaute::Le<void*>(reconstruido.GetDados(), 144), nullptr);

    CQHDadosUsuario::LiberaCopia(copia);
    EXPECT_EQ(copia.QuantidadeFilialAtiva, 0u);
    EXPECT_EQ(leiaute::Le<void*>(copia, 144), nullptr);
}

TEST(CQHDadosUsuario, CopiarDeWithNullArrayYieldsNoBranches) {
    _REG_QH_USUARIOPS entrada{};
    // A count of 3 with no array behind it: the null pointer wins and the count is dropped to 0.
    entrada.QuantidadeFilialAtiva = 3;
    // Starting with two branches shows that CopiarDe also discards the old list.
    CQHDadosUsuario usuario = Usuario();
    usuario.CopiarDe(&entrada);
    EXPECT_EQ(usuario.GetQuantidadeFilialAtiva(), 0);
    EXPECT_EQ(usuario.GetDados().QuantidadeFilialAtiva, 0u);
}

TEST(CQHDadosUsuario, CopyHoldsItsOwnBranches) {
    const CQHDadosUsuario original = Usuario();
    CQHDadosUsuario copia(original);
    // Writes through the reference into the copy's list; the original's first branch must still
    // read 1.
    copia.GetRefFilialAtiva(0).SetPonteiroFilial(99);
    EXPECT_EQ(original.GetFilialAtiva(0).GetPonteiroFilial(), 1u);
    EXPECT_FALSE(copia == original);

    CQHDadosUsuario atribuido;
    // The target already holds a branch, so ending with 2 and not 3 proves that assignment
    // replaces the list.
    atribuido.AdicionaFilialAtiva(Filial(7, 7));
    atribuido = original;
    EXPECT_TRUE(atribuido == original);
    EXPECT_EQ(atribuido.GetQuantidadeFilialAtiva(), 2);
}

TEST(CQHDadosUsuario, BranchOrderMattersForEquality) {
    const CQHDadosUsuario a = Usuario();
    CQHDadosUsuario b = Usuario();
    b.TrocaFilialAtiva(0, 1);
    EXPECT_TRUE(a != b);
    // Swapping the same pair again restores the order 1, 2, and equality with it.
    b.TrocaFilialAtiva(1, 0);
    EXPECT_TRUE(a == b);
}

TEST(CQHDadosUsuario, BadBranchIndexRaisesAndChangesNothing) {
    CQHDadosUsuario usuario = Usuario();
    // With two branches the valid indexes are 0 and 1, so 2 is the first one past the end.
    EXPECT_THROW(usuario.GetFilialAtiva(2), CInvalidArgException);
    EXPECT_THROW(usuario.GetFilialAtiva(-1), CInvalidArgException);
    EXPECT_THROW(usuario.SetFilialAtiva(2, Filial(5, 5)), CInvalidArgException);
    EXPECT_THROW(usuario.DeletarFilialAtiva(2), CInvalidArgException);
    EXPECT_THROW(usuario.TrocaFilialAtiva(0, 2), CInvalidArgException);
    EXPECT_TRUE(usuario == Usuario());
}

TEST(CQHDadosUsuario, ListMembersReachTheOwnedList) {
    CQHDadosUsuario usuario = Usuario();
    T_Lista<CQHDadosUsuarioFilial> lista = usuario.GetListaFilialAtiva();
    lista.Adiciona(Filial(3, 303));
    EXPECT_EQ(usuario.GetQuantidadeFilialAtiva(), 2);  // a copy
    usuario.SetListaFilialAtiva(lista);
    EXPECT_EQ(usuario.GetQuantidadeFilialAtiva(), 3);
    // The list held 1, 2, 3; deleting index 0 shifts the rest down, so branch 2 is now first.
    usuario.GetPtrListaFilialAtiva()->Deletar(0);
    EXPECT_EQ(usuario.GetFilialAtiva(0).GetPonteiroFilial(), 2u);
    usuario.SetFilialAtiva(0, Filial(8, 808));
    EXPECT_EQ(usuario.GetRefFilialAtiva(0).GetPonteiroVelmoFilial(), 808u);
    usuario.RemoveTodosFilialAtiva();
    EXPECT_EQ(usuario.GetQuantidadeFilialAtiva(), 0);
}

// A user record handed out by a read must not carry the password: both the
// record and a flattened copy of it can be cleared, leaving the rest intact.
TEST(CQHDadosUsuario, CopiedOutRecordCanHaveItsPasswordCleared) {
    const CQHDadosUsuario usuario = Usuario();
    _REG_QH_USUARIOPS copia{};
    usuario.CopiarPara(&copia);
    CQHDadosUsuario::LimparSenha(copia);
    // The whole field must be zero, not just its first byte, so no tail of the text stays behind.
    EXPECT_TRUE(TudoZero(reinterpret_cast<const unsigned char*>(copia.Senha), sizeof copia.Senha));
    EXPECT_EQ(leiaute::LeTexto(copia.Apelido), "caixa1");
    EXPECT_EQ(copia.QuantidadeFilialAtiva, 2u);
    // Clearing the password leaves the branch array attached, so the copy still has to be
    // released.
    CQHDadosUsuario::LiberaCopia(copia);

    CQHDadosUsuario resposta(usuario);
    resposta.LimparSenha();
    EXPECT_EQ(resposta.GetSenha(), "");
    EXPECT_EQ(resposta.GetApelido(), "caixa1");
    EXPECT_EQ(resposta.GetQuantidadeFilialAtiva(), 2);
    EXPECT_EQ(usuario.GetSenha(), "segredo-teste");  // the login request keeps its own
}

}  // namespace
