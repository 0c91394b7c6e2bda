/*
 * Checks who owns the connection of a CQHBaseParaRotinas object and when it is made, shared,
 * replaced or deleted. Ownership is read from the test back end's counters: an initialised
 * connection creates a back end and deleting it destroys that back end, so the counts show whether
 * a connection was really dropped or just no longer pointed to. The tests go through first use,
 * borrowing, handing back, a change of company, finalising and copying.
 */
#include "vbnucleo/acesso/QHBaseParaRotinas.h"

#include <gtest/gtest.h>

#include "test/support/AcessoTeste.h"

namespace {

class CRotinaTeste : public CQHBaseParaRotinas {};

class CQHBaseParaRotinasTest : public ::testing::Test {
protected:
    CInstalaAcessoTeste instala;
    CDadosAcessoTeste& dados = instala.Dados();
};

TEST_F(CQHBaseParaRotinasTest, FirstUseMakesAConnectionWithTheObjectsData) {
    CRotinaTeste rotina;
    // Flag and initialisation data are set before the first GetConexoes because they are read when
    // the connection is made; the second GetConexoes must return the same pointer without creating
    // another back end.
    rotina.SetBaseLocal(true);
    ASSERT_EQ(rotina.Inicializa("EMP01", 4, 11), 0);
    CQHBufferDados* conexoes = rotina.GetConexoes();
    ASSERT_NE(conexoes, nullptr);
    EXPECT_EQ(rotina.GetConexoes(), conexoes);
    EXPECT_EQ(dados.backEndsCriados, 1);
    EXPECT_EQ(dados.ultimaEmpresa, "EMP01");
    EXPECT_EQ(dados.ultimoUsuario, 4u);
    EXPECT_EQ(dados.ultimaSessao, 11);
    EXPECT_TRUE(dados.ultimoLocal);
    EXPECT_TRUE(conexoes->EhConexaoLocal());
}

TEST_F(CQHBaseParaRotinasTest, SharedConnectionServesBothAndOutlivesTheBorrower) {
    CRotinaTeste dono;
    ASSERT_EQ(dono.Inicializa("EMP01", 1, 1), 0);
    dados.DefineRegistro(6u, CQHDadosCliente());
    CQHDadosCliente cliente;
    {
        CRotinaTeste regra;
        regra.SetConexoes(dono.GetConexoes());
        EXPECT_EQ(regra.GetConexoes(), dono.GetConexoes());
        EXPECT_EQ(regra.GetConexoes()->LeBufferCliente(6, &cliente), 0);
    }
    // The borrower's end neither deleted nor emptied the owner's connection.
    EXPECT_EQ(dados.backEndsDestruidos, 0);
    EXPECT_EQ(dono.GetConexoes()->LeBufferCliente(6, &cliente), 0);
    // Two buffered reads but one back end call: the first, made through the borrower, filled the
    // cache that the owner's read then hit. Sharing a connection shares its buffer as well.
    EXPECT_EQ(dados.Chamadas("LeCliente"), 1);
}

TEST_F(CQHBaseParaRotinasTest, SetConexoesDropsAnOwnedConnection) {
    CRotinaTeste rotina;
    ASSERT_EQ(rotina.Inicializa("EMP01", 1, 1), 0);
    rotina.GetConexoes();
    // Not initialised, so it adds nothing to the back end counters: the single destruction below
    // is that of the owned connection.
    CQHBufferDados emprestada;
    rotina.SetConexoes(&emprestada);
    EXPECT_EQ(dados.backEndsDestruidos, 1);
    EXPECT_EQ(rotina.GetConexoes(), &emprestada);

    // Null only lets go of the borrowed connection, which lives on the stack and must not be
    // deleted. The next GetConexoes then makes the second back end.
    rotina.SetConexoes(nullptr);
    CQHBufferDados* nova = rotina.GetConexoes();
    EXPECT_NE(nova, &emprestada);
    EXPECT_EQ(dados.backEndsCriados, 2);
}

TEST_F(CQHBaseParaRotinasTest, OwnConnectionHandedBackIsKeptNotDeleted) {
    CRotinaTeste rotina;
    ASSERT_EQ(rotina.Inicializa("EMP01", 1, 1), 0);
    dados.DefineRegistro(6u, CQHDadosCliente());
    CQHBufferDados* conexoes = rotina.GetConexoes();
    rotina.SetConexoes(conexoes);
    EXPECT_EQ(dados.backEndsDestruidos, 0);
    ASSERT_EQ(rotina.GetConexoes(), conexoes);
    CQHDadosCliente cliente;
    EXPECT_EQ(rotina.GetConexoes()->LeBufferCliente(6, &cliente), 0);
    // Still owned: finalising the object deletes it.
    EXPECT_EQ(rotina.Finaliza(), 0);
    EXPECT_EQ(dados.backEndsDestruidos, 1);
}

TEST_F(CQHBaseParaRotinasTest, NewCompanyGetsANewConnection) {
    CRotinaTeste rotina;
    ASSERT_EQ(rotina.Inicializa("EMP01", 1, 1), 0);
    rotina.GetConexoes();
    ASSERT_EQ(rotina.Inicializa("EMP02", 1, 1), 0);
    // Already 1 before GetConexoes is called again: initialising anew finalises the object first,
    // and OnFinaliza drops the owned connection.
    EXPECT_EQ(dados.backEndsDestruidos, 1);
    rotina.GetConexoes();
    EXPECT_EQ(dados.ultimaEmpresa, "EMP02");
}

TEST_F(CQHBaseParaRotinasTest, FinalisingKeepsABorrowedConnection) {
    // Declared before rotina so that it is destroyed after it, as a lender has to outlive its
    // borrower.
    CQHBufferDados emprestada;
    CRotinaTeste rotina;
    ASSERT_EQ(rotina.Inicializa("EMP01", 1, 1), 0);
    rotina.SetConexoes(&emprestada);
    EXPECT_EQ(rotina.Finaliza(), 0);
    EXPECT_EQ(rotina.GetConexoes(), &emprestada);
}

TEST_F(CQHBaseParaRotinasTest, FailedConnectionStaysAndReportsOnFirstUse) {
    dados.statusInicializacao = static_cast<int32_t>(0x800407BFu);
    CRotinaTeste rotina;
    ASSERT_EQ(rotina.Inicializa("EMP01", 1, 1), 0);
    CQHBufferDados* conexoes = rotina.GetConexoes();
    ASSERT_NE(conexoes, nullptr);
    EXPECT_EQ(rotina.GetConexoes(), conexoes);
    // The failed connection is kept, not retried: the second GetConexoes returns the same pointer
    // and the count stays at 1.
    EXPECT_EQ(dados.backEndsCriados, 1);
}

}  // namespace

TEST_F(CQHBaseParaRotinasTest, CopyBorrowsTheConnectionAndKeepsTheData) {
    CRotinaTeste dono;
    dono.SetBaseLocal(true);
    ASSERT_EQ(dono.Inicializa("EMP01", 2, 3), 0);
    CQHBufferDados* conexoes = dono.GetConexoes();
    {
        CRotinaTeste copia(dono);
        EXPECT_EQ(copia.GetConexoes(), conexoes);
        EXPECT_TRUE(copia.GetBaseLocal());
        EXPECT_EQ(copia.GetEmpresa(), "EMP01");
        CRotinaTeste atribuida;
        ASSERT_EQ(atribuida.Inicializa("EMP02", 1, 1), 0);
        // Makes the assignee own a connection for EMP02, so that the assignment has something to
        // drop. It is deleted there, giving the count of 1, and the owner's connection is borrowed
        // in its place.
        atribuida.GetConexoes();
        atribuida = dono;
        EXPECT_EQ(atribuida.GetConexoes(), conexoes);
        EXPECT_EQ(dados.backEndsDestruidos, 1);  // only the assignee's own one
    }
    // Neither copy deleted the owner's connection.
    EXPECT_EQ(dados.backEndsDestruidos, 1);
    EXPECT_EQ(dono.GetConexoes(), conexoes);
}
