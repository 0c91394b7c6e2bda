/*
 * Drives load, in-place edit and save of the shortcut table against a fake back end. The fake
 * serves the records a test defines, can be told to fail or warn on a named call, and counts the
 * calls it gets. Each test compares the table in regra with what reached the fake. Since a
 * successful save loads again, the count of BuscaAtalhos calls tells whether the edited rows were
 * replaced.
 */
#include "vbnucleo/regras/QHTrataDadosAtalho.h"

#include <gtest/gtest.h>

#include <set>

#include "test/support/AcessoTeste.h"
#include "vbnucleo/regras/QHRotinasAuxiliares.h"

namespace {

CQHDadosAtalho Linha(uint32_t posicao, uint32_t tela, uint32_t comando, uint8_t tecla,
                     uint8_t modificador = 0) {
    CQHDadosAtalho a;
    a.SetPosicao(posicao);
    a.SetTela(tela);
    a.SetComando(comando);
    a.SetTecla(tecla);
    a.SetModificador(modificador);
    // The display flag follows the key, so a row built without a key is also one that is not
    // shown.
    a.SetMostraAtalho(tecla != 0 ? 1 : 0);
    return a;
}

class CQHTrataDadosAtalhoTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(regra.Inicializa("EMP01", 3, 1), 0); }
    // Hides the free function of the same name inside the tests, which is why they build rows with
    // ::Linha. The screen must be loaded, because its list is dereferenced without a null check.
    const CQHDadosAtalho& Linha(uint32_t tela, int indice) {
        return regra.GetAtalhosTela(tela)->GetRef(indice);
    }

    // Members are built in this order and destroyed in reverse: the fake has to be installed
    // before regra exists and outlive it, and dados refers into instala.
    CInstalaAcessoTeste instala;
    CDadosAcessoTeste& dados = instala.Dados();
    CQHTrataDadosAtalho regra;
};

TEST_F(CQHTrataDadosAtalhoTest, EmptyFileGivesBlankRowsAndWritesNothing) {
    EXPECT_EQ(regra.GetAtalhosTela(1), nullptr);
    EXPECT_GE(regra.CarregarTabelaAtalhos(), 0);
    EXPECT_EQ(dados.UltimosNumeros("BuscaAtalhos"), std::vector<uint64_t>{0});
    T_Lista<unsigned long> telas, comandos;
    CQHRotinasAuxiliares::GetListaTelas(&telas);
    for (int i = 0; i < telas.GetQuantidade(); ++i) {
        const auto tela = static_cast<uint32_t>(telas.Get(i));
        CQHRotinasAuxiliares::GetListaComandos(tela, &comandos);
        T_Lista<CQHDadosAtalho>* lista = regra.GetAtalhosTela(tela);
        ASSERT_NE(lista, nullptr);
        ASSERT_EQ(lista->GetQuantidade(), comandos.GetQuantidade());
        for (int c = 0; c < lista->GetQuantidade(); ++c) {
            EXPECT_EQ(lista->GetRef(c).GetTela(), tela);
            EXPECT_EQ(lista->GetRef(c).GetComando(), comandos.Get(c));
            EXPECT_EQ(lista->GetRef(c).GetTecla(), 0);
            EXPECT_EQ(lista->GetRef(c).GetMostraAtalho(), 0);
        }
    }
    EXPECT_EQ(regra.GetAtalhosTela(17), nullptr);
    // Blank rows have neither key nor position, so the write is still called once, but with an
    // empty list.
    EXPECT_GE(regra.GravarTabelaAtalhos(), 0);
    EXPECT_EQ(dados.Chamadas("GravaAtalhos"), 1);
    EXPECT_TRUE(dados.Gravados<CQHDadosAtalho>().empty());
}

TEST_F(CQHTrataDadosAtalhoTest, StoredRowsReplaceTheirCommandOnly) {
    dados.DefineRegistro(1u, ::Linha(1, 3, 12, 'X', 4));
    dados.DefineRegistro(2u, ::Linha(2, 17, 11, 'Y'));  // not a screen
    dados.DefineRegistro(3u, ::Linha(3, 3, 99, 'Z'));   // not a command of screen 3
    // A position without a key: the load must put this row in place too, since the save below has
    // to send it back.
    dados.DefineRegistro(4u, ::Linha(4, 21, 53, 0));
    EXPECT_GE(regra.CarregarTabelaAtalhos(), 0);
    // Screen 3: 38, 4, 12, ...
    EXPECT_EQ(Linha(3, 2).GetPosicao(), 1u);
    EXPECT_EQ(Linha(3, 2).GetTecla(), 'X');
    EXPECT_EQ(Linha(3, 2).GetModificador(), 4);
    EXPECT_EQ(regra.GetAtalhosTela(3)->GetQuantidade(), 8);
    EXPECT_EQ(Linha(3, 0).GetPosicao(), 0u);
    EXPECT_EQ(regra.GetAtalhosTela(17), nullptr);
    EXPECT_EQ(Linha(21, 1).GetPosicao(), 4u);

    // Edits in place; a stored row whose key is removed is written back.
    regra.GetAtalhosTela(3)->GetRef(2).SetTecla(0);
    // Never stored, so its position is 0; the key alone must be enough to have it written.
    regra.GetAtalhosTela(1)->GetRef(0).SetTecla('K');
    EXPECT_GE(regra.GravarTabelaAtalhos(), 0);
    const auto& gravados = dados.Gravados<CQHDadosAtalho>();
    // The new row {1, 13}, the row {3, 12} whose key was just removed, and {21, 53}, kept by its
    // position alone. The records for screen 17 and command 99 never entered the table, so they
    // are not sent.
    ASSERT_EQ(gravados.size(), 3u);
    std::set<std::pair<uint32_t, uint32_t>> chaves;
    for (const auto& g : gravados) chaves.insert({g.GetTela(), g.GetComando()});
    EXPECT_EQ(chaves, (std::set<std::pair<uint32_t, uint32_t>>{{1, 13}, {3, 12}, {21, 53}}));
    // Reloaded: the table now holds what the file holds.
    EXPECT_EQ(dados.Chamadas("BuscaAtalhos"), 2);
    // The fake does not feed written rows back into what it reads out, so the reload restores the
    // defined records: 'K' is gone and 'X' is back.
    EXPECT_EQ(Linha(1, 0).GetTecla(), 0);
    EXPECT_EQ(Linha(3, 2).GetTecla(), 'X');
}

TEST_F(CQHTrataDadosAtalhoTest, FailedReadKeepsBlankRows) {
    dados.DefineRegistro(1u, ::Linha(1, 3, 12, 'X'));
    dados.DefineFalha("BuscaAtalhos", static_cast<long>(0x80040155), 0, 1);
    const long status = regra.CarregarTabelaAtalhos();
    EXPECT_LT(status, 0);
    // The blank rows are built before the read, so the screen has its eight rows, without the
    // stored 'X'.
    ASSERT_NE(regra.GetAtalhosTela(3), nullptr);
    EXPECT_EQ(Linha(3, 2).GetTecla(), 0);
    EXPECT_EQ(regra.GetAtalhosTela(3)->GetQuantidade(), 8);
}

TEST_F(CQHTrataDadosAtalhoTest, FailedWriteKeepsTheEdits) {
    EXPECT_GE(regra.CarregarTabelaAtalhos(), 0);
    regra.GetAtalhosTela(2)->GetRef(0).SetTecla('K');
    dados.DefineFalha("GravaAtalhos", static_cast<long>(0x80040155), 0, 1);
    EXPECT_LT(regra.GravarTabelaAtalhos(), 0);
    EXPECT_EQ(Linha(2, 0).GetTecla(), 'K');
    // The single read is the load at the top: a failed save returns before the reload, which would
    // have thrown the edit away.
    EXPECT_EQ(dados.Chamadas("BuscaAtalhos"), 1);
}

TEST_F(CQHTrataDadosAtalhoTest, WriteNotOfferedAnswersNotImplementedAndKeepsTheEdits) {
    EXPECT_GE(regra.CarregarTabelaAtalhos(), 0);
    regra.GetAtalhosTela(2)->GetRef(0).SetTecla('K');
    dados.DefineAviso("GravaAtalhos", 507);
    EXPECT_EQ(regra.GravarTabelaAtalhos(), E_NOTIMPL);
    // The warning has to outlive the save, because E_NOTIMPL alone does not tell the caller the
    // reason.
    EXPECT_EQ(regra.GetConexoes()->GetUltimoErro()->GetCodigoErro(), 507u);
    EXPECT_EQ(regra.GetConexoes()->GetUltimoErro()->GetTipoErro(), CQHDadosErro::kAviso);
    EXPECT_EQ(Linha(2, 0).GetTecla(), 'K');
    EXPECT_EQ(dados.Chamadas("BuscaAtalhos"), 1);
}

TEST_F(CQHTrataDadosAtalhoTest, CopiesShareTheListsAndLimparEmpties) {
    EXPECT_GE(regra.CarregarTabelaAtalhos(), 0);
    CQHTrataDadosAtalho copia(regra);
    // Equal pointers: the copy holds the same lists, so an edit made through one object shows in
    // the other.
    EXPECT_EQ(copia.GetAtalhosTela(5), regra.GetAtalhosTela(5));
    // Clearing one object must only empty its own map; the copy's list has to stay alive with its
    // eight rows.
    regra.Limpar();
    EXPECT_EQ(regra.GetAtalhosTela(5), nullptr);
    ASSERT_NE(copia.GetAtalhosTela(5), nullptr);
    EXPECT_EQ(copia.GetAtalhosTela(5)->GetQuantidade(), 8);
}

}  // namespace
