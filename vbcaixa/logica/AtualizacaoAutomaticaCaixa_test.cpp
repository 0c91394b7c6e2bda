/*
 * Checks that the installed hook is the update function itself, and that the engine's step hands
 * its motor to the hook and returns the hook's answer. The hook is static state shared by the
 * tests, so each holds a Restaura, which empties it even when an ASSERT leaves early.
 */
#include "vbcaixa/logica/AtualizacaoAutomaticaCaixa.h"

#include <gtest/gtest.h>

#include "vbtelas/cadastros/AtualizacaoAutomaticaBaseLocal.h"
#include "vbtelas/venda/QHControleEmissaoCupomFiscal.h"
#include "vbtelas/venda/QHEtapasEmissaoPadrao.h"

namespace {

using Funcao = bool (*)(CQHControleEmissaoCupomFiscal&);

struct Restaura {
    ~Restaura() { CQHEtapasEmissaoPadrao::DefineAtualizacaoAutomatica({}); }
};

// The engine's step used to answer true without moving anything in.
TEST(InstalaAtualizacaoAutomaticaCaixa, EngineStepReachesTheController) {
    Restaura restaura;
    InstalaAtualizacaoAutomaticaCaixa();
    const auto& instalada = CQHEtapasEmissaoPadrao::GetAtualizacaoAutomatica();
    ASSERT_TRUE(instalada);
    // target gives null unless the stored callable has exactly this pointer type.
    const Funcao* alvo = instalada.target<Funcao>();
    ASSERT_NE(alvo, nullptr);
    EXPECT_EQ(*alvo, &atualizacao_automatica::VerificarAtualizacaoAutomaticaBaseLocal);
}

TEST(InstalaAtualizacaoAutomaticaCaixa, EngineStepAnswersWhatTheUpdateAnswers) {
    Restaura restaura;
    CQHControleEmissaoCupomFiscal motor;
    CQHEtapasEmissaoPadrao etapas;
    // With no hook set the step answers true, so the false below can only come from the hook.
    EXPECT_TRUE(etapas.VerificarAtualizacaoAutomaticaBaseLocal(motor));
    int chamadas = 0;
    CQHEtapasEmissaoPadrao::DefineAtualizacaoAutomatica([&](CQHControleEmissaoCupomFiscal& m) {
        EXPECT_EQ(&m, &motor);
        ++chamadas;
        return false;
    });
    EXPECT_FALSE(etapas.VerificarAtualizacaoAutomaticaBaseLocal(motor));
    EXPECT_EQ(chamadas, 1);
}

}  // namespace
