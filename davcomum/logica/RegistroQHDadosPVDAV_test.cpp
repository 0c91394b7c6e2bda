/*
 * Runs the record cache against a test back end: the fixture stores documents there, and the tests
 * allocate slots by key, read them and reload them. The back end, the rule object that lends its
 * connection and the cache live for the whole test, so a document stored between two steps is what
 * the next reload meets. The checks cover what a slot holds and which numbers the recorded server
 * call was given.
 */
#include "davcomum/logica/RegistroQHDadosPVDAV.h"

#include <gtest/gtest.h>

#include "test/support/AcessoTeste.h"
#include "test/support/ApresentadorFalso.h"
#include "vbnucleo/regras/QHTrataDadosDAV.h"

namespace {

constexpr uint64_t kA = 0x0102030400000001ull;
constexpr uint64_t kB = 0x0102030400000002ull;
constexpr uint64_t kC = 0x0102030400000003ull;

class RegistroQHDadosPVDAVTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The cache borrows its connection from regras, so that object has to be initialised
        // first.
        ASSERT_EQ(regras.Inicializa("EMP01", 9, 1), 0);
        registro.SetConexao(regras.GetConexoes());
    }
    // A stored document the test back end serves (in number order).
    void Guarda(uint32_t numero, uint64_t chave, const char* mensagem) {
        CQHDadosPVDAV d;
        d.SetChaveCompostaPVDAV(chave);
        d.SetMensagem(mensagem);
        d.SetTipoPVDAV(2);
        dados.DefineRegistro(numero, d);
    }

    CInstalaAcessoTeste instala;
    // Refers into instala and so must stay declared after it; members are built in this order and
    // destroyed in reverse.
    CDadosAcessoTeste& dados = instala.Dados();
    CQHTrataDadosDAV regras;
    CRegistroQHDadosPVDAV registro{kProgramaDocVenda};
};

}  // namespace

// Records answered out of order, or not at all, used to land in the slots
// of other keys.
TEST_F(RegistroQHDadosPVDAVTest, CadaRegistroVaiParaOLugarDaSuaChave) {
    // Stored as C, A with no B, but asked for as A, B, C: filling slots by arrival order would put
    // "c" in slot 0.
    Guarda(1, kC, "c");
    Guarda(2, kA, "a");
    const uint64_t chaves[] = {kA, kB, kC};
    registro.AlocaRegistros(3, chaves);
    ASSERT_NE(registro.GetRegistro(0), nullptr);
    EXPECT_EQ(registro.GetRegistro(0)->GetMensagem(), "a");
    EXPECT_EQ(registro.GetRegistro(1)->GetChaveCompostaPVDAV(), 0u) << "not answered: left empty";
    EXPECT_EQ(registro.GetRegistro(2)->GetMensagem(), "c");
    EXPECT_EQ(dados.UltimosNumeros("LePonteirosPVDAV").back(), 1u) << "the list reads no parts";
}

TEST_F(RegistroQHDadosPVDAVTest, RecarregarTrocaACopiaPeloRegistroInteiro) {
    Guarda(1, kA, "lista");
    const uint64_t chaves[] = {kA};
    registro.AlocaRegistros(1, chaves);
    // Makes the cache hold "lista" before the stored document changes under it.
    ASSERT_EQ(registro.GetRegistro(0)->GetMensagem(), "lista");
    Guarda(1, kA, "inteiro");
    EXPECT_TRUE(registro.RecarregaRegistro(0));
    EXPECT_EQ(dados.UltimosNumeros("LePonteirosPVDAV").back(), 0xFFFFu);
    EXPECT_EQ(registro.GetRegistro(0)->GetMensagem(), "inteiro");
}

// A document removed meanwhile (no record, or one without key) used to
// replace the cached copy with an empty one.
TEST_F(RegistroQHDadosPVDAVTest, RecarregarSemRegistroGuardaACopia) {
    Guarda(1, kA, "lista");
    const uint64_t chaves[] = {kA};
    registro.AlocaRegistros(1, chaves);
    ASSERT_EQ(registro.GetRegistro(0)->GetMensagem(), "lista");
    dados.RemoveRegistros<CQHDadosPVDAV>();
    EXPECT_FALSE(registro.RecarregaRegistro(0));
    Guarda(1, 0, "sem chave");
    EXPECT_FALSE(registro.RecarregaRegistro(0));
    // Read after both failed reloads, so neither of them may have touched the slot.
    EXPECT_EQ(registro.GetRegistro(0)->GetMensagem(), "lista");
    EXPECT_FALSE(registro.RecarregaRegistro(5)) << "past the end: nothing read";
}

TEST_F(RegistroQHDadosPVDAVTest, UmaLeituraQueFalhaEOFatalDoPrograma) {
    ApresentadorFalso apresentador;
    dados.DefineFalha("LePonteirosPVDAV", -2147467259);
    const uint64_t chaves[] = {kA};
    // Stays outside the try: the failing read must surface in GetRegistro, not while the slots are
    // allocated.
    registro.AlocaRegistros(1, chaves);
    try {
        registro.GetRegistro(0);
        FAIL() << "no fatal report";
    } catch (const SaidaDoProcesso& saida) {
        EXPECT_EQ(saida.codigo, 3);
    }
    ASSERT_EQ(apresentador.fatais.size(), 1u);
    EXPECT_NE(apresentador.fatais[0].texto.find("382566"), std::string::npos)
        << apresentador.fatais[0].texto;
}
