/*
 * Checks the shortcut text, its adding to and removal from captions, the shared modifier reader
 * and the loading of a screen's shortcuts. The caption and modifier functions are static, so their
 * tests need no facade, only a fake button or a lambda. The loading tests use the scripted back
 * end and must initialise the object before CarregaAtalhos.
 */
#include "vbnucleo/acesso/QHControleComandosBase.h"

#include <gtest/gtest.h>

#include "test/support/AcessoTeste.h"

namespace {

// The smallest concrete class: it sets the protected screen code, as a derived constructor must,
// and handles no key.
class CControleTeste : public CQHControleComandosBase {
public:
    explicit CControleTeste(uint32_t tela) { m_tela = tela; }
    bool ProcessaTecla(const MensagemTecla&) override { return false; }
};

class BotaoFalso : public BotaoComando {
public:
    BotaoFalso(std::string texto, bool botao) : texto(std::move(texto)), botao(botao) {}
    bool EhBotaoComando() const override { return botao; }
    std::string GetTexto() const override { return texto; }
    void SetTexto(const std::string& t) override { texto = t; }
    std::string texto;
    bool botao;
};

CQHDadosAtalho Atalho(uint8_t tecla, uint8_t modificador, uint8_t mostra = 1) {
    CQHDadosAtalho a;
    a.SetTecla(tecla);
    a.SetModificador(modificador);
    a.SetMostraAtalho(mostra);
    return a;
}

// The output order is fixed as Ctrl, Shift, Alt whatever the bit values: 5 is 4 + 1 and gives
// "Ctrl+Shift+". Key 0x2E has no text of its own, so alone it gives an empty string, but with Alt
// the prefix remains.
TEST(CQHControleComandosBase, ShortcutTextTable) {
    struct Caso {
        uint8_t tecla, modificador;
        const char* texto;
    } casos[] = {
        {113, 0, "F2"},        {123, 0, "F12"},  {'A', MODIFICADOR_CTRL, "Ctrl+A"},
        {'7', 5, "Ctrl+Shift+7"}, {'X', 7, "Ctrl+Shift+Alt+X"}, {0x2E, 0, ""},
        {0x2E, MODIFICADOR_ALT, "Alt+"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(TextoAtalho(c.tecla, c.modificador), c.texto) << int(c.tecla);
}

TEST(CQHControleComandosBase, SuffixAddedThenRemovedRestoresTheCaption) {
    BotaoFalso gravar("Gravar", true);
    CQHControleComandosBase::SetStringAtalho(&gravar, Atalho(113, 0));
    EXPECT_EQ(gravar.texto, "Gravar (F2)");
    CQHControleComandosBase::RemoveStringAtalho(&gravar);
    EXPECT_EQ(gravar.texto, "Gravar");
}

// Each call stops at a different check: the record's show flag is 0, the shortcut text is empty,
// the control is not a push button, the pointer is null.
TEST(CQHControleComandosBase, CaptionLeftAloneWhenNotShownNotAButtonOrNoText) {
    BotaoFalso botao("Gravar", true);
    CQHControleComandosBase::SetStringAtalho(&botao, Atalho(113, 0, 0));
    CQHControleComandosBase::SetStringAtalho(&botao, Atalho(0x2E, 0));
    EXPECT_EQ(botao.texto, "Gravar");
    BotaoFalso marca("Ativo (sim)", false);
    CQHControleComandosBase::SetStringAtalho(&marca, Atalho(113, 0));
    CQHControleComandosBase::RemoveStringAtalho(&marca);
    EXPECT_EQ(marca.texto, "Ativo (sim)");
    CQHControleComandosBase::SetStringAtalho(nullptr, Atalho(113, 0));
    CQHControleComandosBase::RemoveStringAtalho(nullptr);
}

// The cut looks only for the last "(", not for a shortcut inside it, so a caption's own
// parenthesis is lost too. Without one the caption stays whole.
TEST(CQHControleComandosBase, RemovingCutsAtACaptionsOwnParenthesis) {
    BotaoFalso botao("Total (R$)", true);
    CQHControleComandosBase::RemoveStringAtalho(&botao);
    EXPECT_EQ(botao.texto, "Total");
    BotaoFalso semParentese("Sair", true);
    CQHControleComandosBase::RemoveStringAtalho(&semParentese);
    EXPECT_EQ(semParentese.texto, "Sair");
}

TEST(CQHControleComandosBase, ModifiersComeFromTheInstalledReader) {
    EXPECT_EQ(CQHControleComandosBase::GetModificadores(), 0);
    CQHControleComandosBase::DefineLeitorModificadores(
        [] { return uint8_t(MODIFICADOR_CTRL | MODIFICADOR_SHIFT); });
    EXPECT_EQ(CQHControleComandosBase::GetModificadores(), 5);
    // The reader is global to the process; an empty one puts back the initial state that other
    // tests may count on.
    CQHControleComandosBase::DefineLeitorModificadores({});
    EXPECT_EQ(CQHControleComandosBase::GetModificadores(), 0);
}

class CQHControleComandosBaseTest : public ::testing::Test {
protected:
    CInstalaAcessoTeste instala;
    CDadosAcessoTeste& dados = instala.Dados();
};

// Two old shortcuts are placed first, so a count of 1 proves that loading replaces rather than
// appends. The copy must carry both the screen code and the list.
TEST_F(CQHControleComandosBaseTest, LoadReplacesTheListWithTheScreensShortcuts) {
    CQHDadosAtalho a = Atalho(113, 0);
    a.SetTela(9);
    dados.DefineRegistro(1u, a);
    CControleTeste controle(9);
    ASSERT_EQ(controle.Inicializa("EMP01", 1, 1), 0);
    T_Lista<CQHDadosAtalho> velha;
    velha.Adiciona(Atalho('A', 0));
    velha.Adiciona(Atalho('B', 0));
    controle.SetAtalhos(velha);
    ASSERT_EQ(controle.CarregaAtalhos(), 0);
    ASSERT_EQ(controle.GetAtalhos().GetQuantidade(), 1);
    EXPECT_EQ(controle.GetAtalhos().Get(0).GetTecla(), 113);
    EXPECT_EQ(dados.UltimosNumeros("BuscaAtalhos").at(0), 9u);

    CControleTeste copia(controle);
    EXPECT_EQ(copia.GetTela(), 9u);
    EXPECT_EQ(copia.GetAtalhos().GetQuantidade(), 1);
}

TEST_F(CQHControleComandosBaseTest, LoadReturnsTheFacadesNegativeStatus) {
    // The cast through int32_t makes the value negative even where long has 64 bits;
    // CarregaAtalhos reports only negative statuses.
    const long falha = static_cast<int32_t>(0x80040000u | 16080u);
    dados.DefineFalha("BuscaAtalhos", falha);
    CControleTeste controle(8);
    ASSERT_EQ(controle.Inicializa("EMP01", 1, 1), 0);
    EXPECT_EQ(controle.CarregaAtalhos(), falha);
}

}  // namespace
