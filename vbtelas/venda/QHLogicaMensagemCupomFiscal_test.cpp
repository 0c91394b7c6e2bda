/*
 * Tests the message lines and the timed mode on a fake clock, and also the input block. The block
 * is static state, so its fixture records what reaches the applier and resets both after each
 * test.
 */
#include "vbtelas/venda/QHLogicaMensagemCupomFiscal.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "test/support/RelogioFalso.h"
#include "vbtelas/venda/BloqueioEntrada.h"

namespace {

using Linhas = std::array<std::string, 5>;

TEST(CQHLogicaMensagemCupomFiscal, LinesOfTheText) {
    struct Caso {
        const char* texto;
        Linhas esperado;
    };
    const Caso casos[] = {
        {"Abrindo cupom fiscal...", {"", "", "Abrindo cupom fiscal...", "", ""}},
        {"um\ndois\ntres", {"um", "dois", "tres", "", ""}},
        {"1\n2\n3\n4\n5\n6\n7", {"1", "2", "3", "4", "5"}},
        // Empty pieces give no line: two lines left.
        {"a\n\nb\n", {"a", "b", "", "", ""}},
        // One piece between empty ones is still one line.
        {"\n\nso\n", {"", "", "so", "", ""}},
        {"", {"", "", "", "", ""}},
    };
    for (const Caso& c : casos) {
        CQHLogicaMensagemCupomFiscal m;
        // A first text fills three lines, so a line left over from it would show in the shorter
        // cases.
        m.SetMensagem("antes\nde tudo\nque fica?");
        m.SetMensagem(c.texto);
        EXPECT_EQ(m.GetLinhas(), c.esperado) << c.texto;
    }
}

TEST(CQHLogicaMensagemCupomFiscal, TimedModeEndsAfterOneSecondOfTheClockSeam) {
    RelogioFalso relogio({2026, 12, 14, 10, 0, 0}, 0xFFFFFF00u);  // wraps meanwhile
    Relogio::Define(&relogio);
    CQHLogicaMensagemCupomFiscal m;
    m.MensagemTemporizada = true;
    m.IniciaTemporizacao();
    EXPECT_FALSE(m.Venceu());
    relogio.Avanca(999);
    EXPECT_FALSE(m.Venceu());
    relogio.Avanca(1);
    // The count started 256 ticks before the wrap, so it now stands at 744; 744 - 0xFFFFFF00 in 32
    // bits is 1000, and the limit itself counts as over.
    EXPECT_TRUE(m.Venceu());
}

class CQHBloqueioEntradaTeste : public ::testing::Test {
protected:
    void SetUp() override {
        CQHBloqueioEntrada::DefineAplicador([this](bool b) { mudancas.push_back(b); });
    }
    void TearDown() override {
        // The block is released before the applier goes: the applier captures this fixture, and
        // the state would otherwise pass on to the next test.
        CQHBloqueioEntrada::Bloqueia(false);
        CQHBloqueioEntrada::DefineAplicador({});
    }
    std::vector<bool> mudancas;
};

TEST_F(CQHBloqueioEntradaTeste, OnlyChangesReachTheApplier) {
    CQHBloqueioEntrada::Bloqueia(true);
    CQHBloqueioEntrada::Bloqueia(true);
    CQHBloqueioEntrada::Bloqueia(false);
    CQHBloqueioEntrada::Bloqueia(false);
    EXPECT_EQ(mudancas, (std::vector<bool>{true, false}));
}

TEST_F(CQHBloqueioEntradaTeste, BlockLeftByAnExceptionIsReleased) {
    try {
        // Leaving the scope through the exception releases the block, and the applier sees it as
        // an ordinary change to false.
        CQHBloqueioEntrada::Escopo escopo;
        CQHBloqueioEntrada::Bloqueia(true);
        throw std::runtime_error("impressora");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(CQHBloqueioEntrada::Bloqueado());
    EXPECT_EQ(mudancas, (std::vector<bool>{true, false}));
    // A normal exit keeps what the code inside decided.
    {
        CQHBloqueioEntrada::Escopo escopo;
        CQHBloqueioEntrada::Bloqueia(true);
    }
    EXPECT_TRUE(CQHBloqueioEntrada::Bloqueado());
}

}  // namespace
