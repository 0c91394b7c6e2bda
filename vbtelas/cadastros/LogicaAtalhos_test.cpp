/*
 * Exercises the key capture on its own, then the edit, remove and write steps against a test data
 * access. The fixture opens a connection, loads the table and selects screen 8, so each of its
 * tests starts with rows to edit. Failures of the write are scripted by the name "GravaAtalhos",
 * which lets the tests check both the message chosen and that the edited rows survive.
 */
#include "vbtelas/cadastros/LogicaAtalhos.h"

#include <gtest/gtest.h>

#include "test/support/AcessoTeste.h"
#include "vbnucleo/regras/QHTrataDados.h"

namespace {

using L = LogicaAtalhos;

// The flags come in the order ctrl, shift, alt, which is not the order of the modifier bits:
// Tecla('K', true, true) gives 4 + 1 = 5. teclaPressionada keeps the struct's default, which the
// capture cases need to be true.
TeclaNavegacao Tecla(uint32_t vk, bool ctrl = false, bool shift = false, bool alt = false) {
    TeclaNavegacao t;
    t.tecla = vk;
    t.ctrl = ctrl;
    t.shift = shift;
    t.alt = alt;
    return t;
}

TEST(LogicaAtalhos, CapturaDaTecla) {
    struct Caso {
        const char* nome;
        TeclaNavegacao tecla;
        L::Captura captura;
        uint8_t tecla_, modificador;
    };
    const Caso casos[] = {
        {"Ctrl+Shift+K", Tecla('K', true, true), L::Captura::Capturada, 75, 5},
        {"keypad 3", Tecla(0x63), L::Captura::Capturada, 51, 0},
        {"Alt+F4", Tecla(0x73, false, false, true), L::Captura::Capturada, 0x73, 2},
        {"F1 is captured", Tecla(0x70), L::Captura::Capturada, 0x70, 0},
        {"Space clears", Tecla(0x20), L::Captura::Limpa, 0, 0},
        {"Backspace clears", Tecla(0x08), L::Captura::Limpa, 0, 0},
        {"an arrow clears", Tecla(0x25), L::Captura::Limpa, 0, 0},
        {"Tab navigates", Tecla(VK_TAB), L::Captura::Navegacao, 'Q', 4},
        {"Esc navigates", Tecla(VK_ESCAPE), L::Captura::Navegacao, 'Q', 4},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        CQHDadosAtalho atalho;
        // Starting from Ctrl+Q tells the two outcomes without a capture apart: a cleared record
        // reads 0 and 0, an untouched one still 'Q' and 4.
        atalho.SetTecla('Q');
        atalho.SetModificador(4);
        EXPECT_EQ(L::CapturaTecla(caso.tecla, &atalho), caso.captura);
        EXPECT_EQ(atalho.GetTecla(), caso.tecla_);
        EXPECT_EQ(atalho.GetModificador(), caso.modificador);
    }
    CQHDadosAtalho ctrlShiftK;
    L::CapturaTecla(Tecla('K', true, true), &ctrlShiftK);
    L logica;
    logica.EditAtalho() = ctrlShiftK;
    EXPECT_EQ(logica.TextoCaptura(), "Ctrl+Shift+K");
}

class LogicaAtalhosTest : public ::testing::Test {
protected:
    // The order matters: Carrega needs the connections that Inicializa sets up, and the list
    // exists only once a screen is selected. Two rows are required because the duplicate test
    // takes its key from row 1.
    void SetUp() override {
        ASSERT_EQ(conexao.Inicializa("EMP01", 1, 1), 0);
        ASSERT_GE(logica.Carrega(conexao.GetConexoes()), 0);
        logica.SelecionaTela(8);
        ASSERT_NE(logica.Lista(), nullptr);
        ASSERT_GE(logica.Lista()->GetQuantidade(), 2);
    }
    CDadosAcessoTeste& Dados() { return instala.Dados(); }
    // Selects the row and captures the key into the edit.
    void Captura(int linha, const TeclaNavegacao& tecla) {
        logica.SelecionaLinha(linha);
        L::CapturaTecla(tecla, &logica.EditAtalho());
    }

    // Members are built in this order and destroyed in reverse, so the test access is in place
    // before the connection and the logic and outlasts both.
    CInstalaAcessoTeste instala;
    CQHTrataDados conexao;
    L logica;
};

TEST_F(LogicaAtalhosTest, AlterarRecusaF1ETeclaDeOutroComandoDaTela) {
    Captura(0, Tecla(0x70));
    EXPECT_EQ(logica.Alterar(), L::kTeclaInvalida);
    const CQHDadosAtalho segunda = logica.Lista()->GetRef(1);
    ASSERT_NE(segunda.GetTecla(), 0);
    // Masking each bit and converting to bool rebuilds the key press that yields row 1's exact key
    // and modifiers.
    Captura(0, Tecla(segunda.GetTecla(), segunda.GetModificador() & L::kCtrl,
                     segunda.GetModificador() & L::kShift, segunda.GetModificador() & L::kAlt));
    // Capturing changed only the edit record, so this copy still shows row 0 as it was before the
    // refused change.
    const CQHDadosAtalho antes = logica.Lista()->GetRef(0);
    EXPECT_EQ(logica.Alterar(), L::kTeclaUsada);
    EXPECT_EQ(logica.GetLinha(), 1) << "the selection moves to the row holding the key";
    EXPECT_EQ(logica.Lista()->GetRef(0).GetTecla(), antes.GetTecla());

    Captura(0, Tecla('K', true, true));
    // Set after Captura, because selecting the row loads the check box from the record and would
    // overwrite it.
    logica.mostraAtalho = true;
    EXPECT_EQ(logica.Alterar(), 0u);
    EXPECT_EQ(logica.Lista()->GetRef(0).GetTecla(), 75);
    EXPECT_EQ(logica.Lista()->GetRef(0).GetModificador(), 5);
    EXPECT_EQ(logica.Lista()->GetRef(0).GetMostraAtalho(), 1);
    EXPECT_EQ(logica.EditAtalho().GetTecla(), 0) << "the inputs are cleared";
}

TEST_F(LogicaAtalhosTest, RemoverEAplicarTrazemOPadraoDeVolta) {
    // A copy, not a reference, because Remover zeroes the row in place.
    const CQHDadosAtalho padrao = logica.Lista()->GetRef(0);
    ASSERT_NE(padrao.GetTecla(), 0);
    logica.SelecionaLinha(0);
    logica.Remover();
    EXPECT_EQ(logica.Lista()->GetRef(0).GetTecla(), 0);
    ASSERT_TRUE(logica.Gravar().gravou);
    // The default returns because a successful Gravar selects the screen again, which restores
    // rows with key 0.
    EXPECT_EQ(logica.Lista()->GetRef(0).GetTecla(), padrao.GetTecla());
    EXPECT_EQ(logica.Lista()->GetRef(0).GetModificador(), padrao.GetModificador());
}

// Regression: a failed write was not shown and OK closed the dialog.
TEST_F(LogicaAtalhosTest, GravacaoRecusadaMostraOErroEGuardaAsMudancas) {
    Captura(0, Tecla('K', true, true));
    ASSERT_EQ(logica.Alterar(), 0u);
    // This failure brings no usable text or code, so the number falls back to kNaoGravou.
    Dados().DefineFalha("GravaAtalhos", static_cast<int32_t>(0x80070005u));
    L::ResultadoGravacao r = logica.Gravar();
    EXPECT_FALSE(r.gravou);
    EXPECT_EQ(r.mensagem, L::kNaoGravou);
    EXPECT_EQ(logica.Lista()->GetRef(0).GetTecla(), 75) << "the edits are kept";

    // Clears the scripted failure first, so that the second write meets only the warning, whose
    // own code 507 is passed on.
    Dados().LimpaRoteiro();
    Dados().DefineAviso("GravaAtalhos", 507);
    r = logica.Gravar();
    EXPECT_FALSE(r.gravou);
    EXPECT_EQ(r.mensagem, 507u);
    EXPECT_EQ(logica.Lista()->GetRef(0).GetTecla(), 75);
}

}  // namespace
