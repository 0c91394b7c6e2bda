/*
 * Drives the shortcut map against a fake window held in memory, with records placed in a test data
 * access and the modifier reader replaced by a lambda. The order of calls matters: Atalho stores
 * records, Carrega loads them and empties the map, and AssociaComando then binds from what was
 * loaded. Tecla plays a key, and the window's counters and captions show what ran and what the
 * user would read.
 */
#include "vbtelas/kit/QHControleComandos.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "test/support/AcessoTeste.h"

namespace {

// Lives apart from the control object, because ControleComando builds a new wrapper on each call
// and a caption written through one must still be there for the next.
struct EstadoControle {
    std::string texto;
    bool ativo = true;
};

class JanelaFalsa {
public:
    std::unique_ptr<ControleDeComando> ControleComando(int id) {
        auto achado = controles.find(id);
        if (achado == controles.end()) return nullptr;
        // The wrapper refers to the map's own element, so SetTexto changes what the test later
        // reads from controles.
        return std::make_unique<Controle>(achado->second);
    }
    void Gravar() { ++gravou; }
    void Sair() { ++saiu; }

    std::map<int, EstadoControle> controles;
    int gravou = 0;
    int saiu = 0;

private:
    class Controle : public ControleDeComando {
    public:
        explicit Controle(EstadoControle& estado) : m_estado(estado) {}
        bool EhBotaoComando() const override { return true; }
        std::string GetTexto() const override { return m_estado.texto; }
        void SetTexto(const std::string& texto) override { m_estado.texto = texto; }
        bool AtivoEVisivel() const override { return m_estado.ativo; }

    private:
        EstadoControle& m_estado;
    };
};

class CQHControleComandosTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The reader is static and captures this fixture, so TearDown must clear it or it would
        // point to a destroyed object. Its counter shows how often the map asked for the
        // modifiers.
        CQHControleComandosBase::DefineLeitorModificadores([this] {
            ++leiturasModificadores;
            return modificadores;
        });
        janela.controles[100] = {"Gravar", true};
        // The caption starts with a key suffix already in it, for the test that expects binding to
        // strip it.
        janela.controles[101] = {"Sair (F3)", true};
    }
    void TearDown() override { CQHControleComandosBase::DefineLeitorModificadores({}); }

    // The screen code must match the 7 given to the map below. Records take positions from 1
    // upwards, and posicao stays at the last one written, so a test can write over that record.
    void Atalho(uint32_t comando, uint8_t tecla, uint8_t modificador) {
        CQHDadosAtalho a;
        a.SetTela(7);
        a.SetComando(comando);
        a.SetTecla(tecla);
        a.SetModificador(modificador);
        a.SetMostraAtalho(1);
        dados.DefineRegistro(++posicao, a);
    }
    bool Tecla(uint32_t tecla, uint8_t mods) {
        // Set before the call, since ProcessaTecla fetches the modifiers through the reader and
        // not from the message.
        modificadores = mods;
        return controle.ProcessaTecla(MensagemTecla{WM_KEYDOWN, tecla});
    }
    void Carrega() {
        ASSERT_EQ(controle.Inicializa("EMP01", 1, 1), 0);
        ASSERT_EQ(controle.CarregaAtalhos(), 0);
    }

    // Declaration order counts: dados refers into instala, and controle holds a pointer to janela,
    // so both owners are built first and destroyed last.
    CInstalaAcessoTeste instala;
    CDadosAcessoTeste& dados = instala.Dados();
    JanelaFalsa janela;
    CQHControleComandos<JanelaFalsa> controle{&janela, 7};
    uint8_t modificadores = 0;
    int leiturasModificadores = 0;
    uint32_t posicao = 0;
};

TEST_F(CQHControleComandosTest, DigitRunsFromTheNumericPadTooAndShowsItsKey) {
    Atalho(15, '5', MODIFICADOR_CTRL);
    Carrega();
    controle.AssociaComando(15, 100, &JanelaFalsa::Gravar);
    EXPECT_EQ(janela.controles[100].texto, "Gravar (Ctrl+5)");
    EXPECT_TRUE(Tecla('5', MODIFICADOR_CTRL));
    // Binding a digit adds a second entry 48 higher: '5' is 0x35, and 0x35 + 48 = 0x65.
    EXPECT_TRUE(Tecla(0x65, MODIFICADOR_CTRL));  // numeric-pad 5
    EXPECT_FALSE(Tecla('5', 0));
    // Modifiers must match exactly; Ctrl+Shift does not count as Ctrl.
    EXPECT_FALSE(Tecla('5', MODIFICADOR_CTRL | MODIFICADOR_SHIFT));
    EXPECT_EQ(janela.gravou, 2);
}

TEST_F(CQHControleComandosTest, OnlyAKeyOfSomeShortcutAsksForTheModifiers) {
    Atalho(15, '5', MODIFICADOR_CTRL);
    Atalho(16, 'S', 0);
    Carrega();
    controle.AssociaComando(15, 100, &JanelaFalsa::Gravar);
    controle.AssociaComando(16, 101, &JanelaFalsa::Sair);
    // Keys below, between and above those of the shortcuts, with modifiers held.
    for (const uint32_t tecla : {uint32_t{'4'}, uint32_t{'7'}, uint32_t{'R'}, uint32_t{'T'},
                                 uint32_t{0x0D}, uint32_t{0xFF}})
        EXPECT_FALSE(Tecla(tecla, MODIFICADOR_CTRL)) << tecla;
    // The map holds '5', 'S' and 0x65. A search for '4' lands on '5' and one for 0xFF on the end,
    // so each of these keys is refused before the reader is called.
    EXPECT_EQ(leiturasModificadores, 0);
    EXPECT_TRUE(Tecla('S', 0));
    EXPECT_FALSE(Tecla('S', MODIFICADOR_ALT));
    EXPECT_TRUE(Tecla(0x65, MODIFICADOR_CTRL));
    // One reading for each of the last three keys: Alt+S also counts, as S is a known key and only
    // its modifiers rule it out.
    EXPECT_EQ(leiturasModificadores, 3);
    EXPECT_EQ(janela.saiu, 1);
    EXPECT_EQ(janela.gravou, 1);
}

TEST_F(CQHControleComandosTest, CommandWithoutShortcutLosesAnOldSuffix) {
    Carrega();
    // The old suffix is removed before the records are searched, so it goes even though no record
    // gives the command a key.
    controle.AssociaComando(16, 101, &JanelaFalsa::Sair);
    EXPECT_EQ(janela.controles[101].texto, "Sair");
    EXPECT_FALSE(Tecla(114, 0));
}

TEST_F(CQHControleComandosTest, DisabledControlLeavesTheKeyUnhandled) {
    Atalho(16, 114, 0);
    Carrega();
    controle.AssociaComando(16, 101, &JanelaFalsa::Sair);
    // The control is looked up again at each key press, so greying or enabling it takes effect
    // without a new binding.
    janela.controles[101].ativo = false;
    EXPECT_FALSE(Tecla(114, 0));
    janela.controles[101].ativo = true;
    EXPECT_TRUE(Tecla(114, 0));
    EXPECT_EQ(janela.saiu, 1);
}

TEST_F(CQHControleComandosTest, CommandWhoseControlIsMissingStillRuns) {
    Atalho(16, 114, 0);
    Carrega();
    // No control has id 999, so there is no caption to change and no state to refuse the key; the
    // handler is called on the window itself.
    controle.AssociaComando(16, 999, &JanelaFalsa::Sair);
    EXPECT_TRUE(Tecla(114, 0));
    EXPECT_EQ(janela.saiu, 1);
}

TEST_F(CQHControleComandosTest, LaterBindingOfTheSameKeyWinsAndReloadEmptiesTheMap) {
    // Both commands use the same key and modifiers, so the second binding replaces the first entry
    // and Gravar can no longer be reached by key.
    Atalho(15, 113, 0);
    Atalho(16, 113, 0);
    Carrega();
    controle.AssociaComando(15, 100, &JanelaFalsa::Gravar);
    controle.AssociaComando(16, 101, &JanelaFalsa::Sair);
    EXPECT_TRUE(Tecla(113, 0));
    EXPECT_EQ(janela.gravou, 0);
    EXPECT_EQ(janela.saiu, 1);
    // Reloading clears the map, and nothing runs from a key until AssociaComando is called again.
    ASSERT_EQ(controle.CarregaAtalhos(), 0);
    EXPECT_FALSE(Tecla(113, 0));
}

// "Ir para Quantidade" moved to Ctrl+K in the settings dialog while the
// base held the command twice: the dialog showed and wrote the last record,
// the screen bound the first and kept Ctrl+Q. The screen takes the last
// record, and a reload after the key moved leaves the old key unbound.
TEST_F(CQHControleComandosTest, TheLastRecordOfACommandGivesItsKeyAsTheSettingsDialogShowsIt) {
    Atalho(47, 'Q', MODIFICADOR_CTRL);
    Atalho(47, 'K', MODIFICADOR_CTRL);
    Carrega();
    controle.AssociaComando(47, 100, &JanelaFalsa::Gravar);
    EXPECT_EQ(janela.controles[100].texto, "Gravar (Ctrl+K)");
    EXPECT_FALSE(Tecla('Q', MODIFICADOR_CTRL));
    EXPECT_TRUE(Tecla('K', MODIFICADOR_CTRL));
    EXPECT_EQ(janela.gravou, 1);

    CQHDadosAtalho movido;
    movido.SetTela(7);
    movido.SetComando(47);
    movido.SetTecla('J');
    movido.SetModificador(MODIFICADOR_CTRL);
    // posicao is still 2, so the Ctrl+K record is replaced while the Ctrl+Q one stays at position
    // 1.
    dados.DefineRegistro(posicao, movido);
    Carrega();
    controle.AssociaComando(47, 100, &JanelaFalsa::Gravar);
    EXPECT_FALSE(Tecla('K', MODIFICADOR_CTRL));
    EXPECT_TRUE(Tecla('J', MODIFICADOR_CTRL));
    // The count runs over both halves: once for Ctrl+K and once for Ctrl+J.
    EXPECT_EQ(janela.gravou, 2);
}

}  // namespace
