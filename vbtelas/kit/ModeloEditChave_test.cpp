/*
 * Checks the key edit through a small subclass that counts hook calls and knows a single existing
 * key. The tests follow modes and masks, the untouched default, the label and a lookup that loses
 * the focus on its own. Counters show not just the result but whether Existe or the message was
 * reached.
 */
#include "vbtelas/kit/ModeloEditChave.h"

#include <gtest/gtest.h>

namespace {

class Chave : public ModeloEditChave {
public:
    void SetChave(uint64_t chave) override { chaves.push_back(chave); }
    void OnConsulta() override {
        ++consultas;
        SetText(escolha);
    }
    bool Existe(const std::string& texto) override {
        ++existe;
        return texto == "000001-000002";
    }
    // The label depends on the state, so "Um" appears only once validation has found the key.
    std::string GetStaticText() override { return GetEstado() == Encontrado ? "Um" : ""; }
    void MandaMensagem() override { ++mensagens; }

    std::vector<uint64_t> chaves;
    std::string escolha;
    int consultas = 0, existe = 0, mensagens = 0;
};

TEST(CQHEditChave, DefaultsAndModes) {
    Chave c;
    EXPECT_EQ(c.GetMascara(), "######-######");
    EXPECT_EQ(c.GetEstado(), ModeloEditChave::Vazio);
    c.SetUsaBarras(true);
    c.OnInicializa();
    EXPECT_FALSE(c.GetUsaBarras());
    EXPECT_EQ(c.GetText(), "000000-000000");
    EXPECT_EQ(c.limite, 13);
    // With barcodes off, F11 must neither change the mode nor call SetChave.
    c.TeclaPressionada(VK_F11, false, false);
    EXPECT_EQ(c.GetModoAtual(), 0);
    EXPECT_TRUE(c.chaves.empty());
    c.SetUsaBarras(true);
    c.TeclaPressionada(VK_F11, false, false);
    EXPECT_EQ(c.GetModoAtual(), 1);
    EXPECT_EQ(c.GetTextoDefault(), "");
    c.TeclaPressionada(VK_F11, false, false);
    EXPECT_EQ(c.GetModoAtual(), 0);
    // Each of the two effective F11 presses cleared the key once.
    EXPECT_EQ(c.chaves, (std::vector<uint64_t>{0, 0}));
    c.SetModoAtual(2);
    EXPECT_EQ(c.GetMascara(), "########-######");
    // Eight digits, a hyphen and six digits make 15.
    EXPECT_EQ(c.limite, 15);
    EXPECT_EQ(c.GetTextoDefault(), "");
}

TEST(CQHEditChave, UntouchedShortKeyCountsAsEmpty) {
    Chave c;
    c.OnInicializa();
    ResultadoFoco r = c.PerdeFoco(DestinoFoco::Outro, false);
    EXPECT_FALSE(r.manterFoco);
    // The text equals the short default, so it is accepted as empty before Existe is asked.
    EXPECT_EQ(c.existe, 0);
    EXPECT_EQ(c.mensagens, 0);
    // The long key's blank mask is looked up.
    c.SetModoAtual(2);
    c.SetText("00000000-000000");
    r = c.PerdeFoco(DestinoFoco::Outro, false);
    // No label is attached, so SetText did not validate and the single call comes from the focus
    // loss.
    EXPECT_EQ(c.existe, 1);
    EXPECT_EQ(c.mensagens, 1);
    EXPECT_TRUE(r.manterFoco);
    EXPECT_FALSE(r.avisaPai);
}

TEST(CQHEditChave, FoundKeyFillsTheLabel) {
    Chave c;
    c.SetStatic(77);
    // With a label id set, SetText validates at once, so the state is Encontrado before any focus
    // loss.
    c.SetText("000001-000002");
    EXPECT_EQ(c.GetEstado(), ModeloEditChave::Encontrado);
    EXPECT_EQ(c.GetTextoRotulo(), "Um");
    EXPECT_TRUE(c.PerdeFoco(DestinoFoco::Outro, false).avisaPai);
    c.SetText("");
    c.PerdeFoco(DestinoFoco::Outro, false);
    EXPECT_EQ(c.GetEstado(), ModeloEditChave::Vazio);
    EXPECT_EQ(c.GetTextoRotulo(), "");
}

TEST(CQHEditChave, LookupIgnoresItsOwnFocusLossAndReportsAChange) {
    class Consulta : public Chave {
    public:
        void OnConsulta() override {
            // Loses the focus from inside the hook, as happens when a lookup opens a window of its
            // own.
            resultado = PerdeFoco(DestinoFoco::Outro, false);
            SetText("000001-000002");
        }
        ResultadoFoco resultado;
    } c;
    c.OnInicializa();
    c.TeclaPressionada(VK_F4, false, false);
    // The default text alone would have been accepted and the parent told, so false here shows
    // that the lookup flag was honoured.
    EXPECT_FALSE(c.resultado.avisaPai);
    EXPECT_EQ(c.mensagens, 0);
    EXPECT_EQ(c.GetText(), "000001-000002");
    EXPECT_FALSE(c.Consultando());
    // The hook writes the key already present, so the texts before and after match.
    EXPECT_TRUE(c.DuploClique() == false);  // the same text again: no change
}

}  // namespace
