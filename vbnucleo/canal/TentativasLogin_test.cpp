/*
 * Tests the login attempt table against a fake clock: nickname filtering, locking and its end,
 * simultaneous checks, and eviction when the table is full. Tenta plays a whole check, while tests
 * of checks under way hold the CVez objects themselves.
 */
#include "vbnucleo/canal/TentativasLogin.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "test/support/RelogioFalso.h"

namespace {

using namespace std::string_literals;

// Five minutes in milliseconds.
constexpr uint32_t kEspera = 300 * 1000;

class TentativasLogin : public ::testing::Test {
protected:
    // The fake clock is put in before each test makes its table and taken out afterwards, so time
    // moves only when a test calls Avanca.
    void SetUp() override { Relogio::Define(&relogio); }
    void TearDown() override { Relogio::Define(nullptr); }

    // One finished check of the key: true when it could run.
    bool Tenta(CTentativasLogin& tabela, const std::string& chave, bool certa) {
        // The reservation dies on return, and that settles it: as a failure unless Aceita was
        // called.
        std::optional<CTentativasLogin::CVez> vez = tabela.Inicia(chave);
        if (!vez) return false;
        if (certa) vez->Aceita();
        return true;
    }

    RelogioFalso relogio;
};

TEST_F(TentativasLogin, SoOApelidoQueOArquivoDeUsuariosGuardaPassa) {
    struct Caso {
        std::string enviado;
        bool aceito;
    };
    // Lengths 17 and 18 sit on either side of the limit. The s suffix keeps the zero byte inside
    // the string, where a plain literal would end at it.
    const Caso casos[] = {
        {"ana", true},
        {"Caixa 01", true},
        {"jo\xe3o", true},
        {std::string(17, 'x'), true},
        {std::string(18, 'x'), false},
        {"", false},
        {"ana\0x"s, false},
        {"\0ana"s, false},
        {"ana\t", false},
        {"ana\n", false},
        {"ana\x7f", false},
        {"ana\x81", false},
        {"ana\x9d", false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(testing::PrintToString(caso.enviado));
        const std::optional<std::string> apelido = CTentativasLogin::Normaliza(caso.enviado);
        EXPECT_EQ(apelido.has_value(), caso.aceito);
        if (apelido) {
            EXPECT_EQ(*apelido, caso.enviado);
        }
    }
    // The accented byte 0xC9 stays as it is, since only ASCII letters are folded.
    EXPECT_EQ(CTentativasLogin::Chave("CaIxA 1\xc9"), "caixa 1\xc9");
}

TEST_F(TentativasLogin, CincoFalhasBloqueiamAteOFimDaEspera) {
    CTentativasLogin tabela(5, kEspera);
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(Tenta(tabela, "ana", false)) << i;
    EXPECT_FALSE(Tenta(tabela, "ana", true));
    EXPECT_TRUE(Tenta(tabela, "chefe", true)) << "another key is not held back";
    // One millisecond short of the cool-off still refuses; the next one lets the key through.
    relogio.Avanca(kEspera - 1);
    EXPECT_FALSE(Tenta(tabela, "ana", true));
    relogio.Avanca(1);
    EXPECT_TRUE(Tenta(tabela, "ana", false)) << "the lock has passed";
    // Fresh count after the lock: four more failures do not lock.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Tenta(tabela, "ana", false));
    EXPECT_TRUE(Tenta(tabela, "ana", true));
    EXPECT_EQ(tabela.Quantidade(), 0u) << "a success forgets the key";
}

TEST_F(TentativasLogin, ChecagensSimultaneasNaoPassamDoLimite) {
    CTentativasLogin tabela(5, kEspera);
    // Declared after the table, so any reservations left are destroyed before it.
    std::vector<CTentativasLogin::CVez> emCurso;
    for (int i = 0; i < 5; ++i) {
        auto vez = tabela.Inicia("ana");
        ASSERT_TRUE(vez.has_value()) << i;
        emCurso.push_back(std::move(*vez));
    }
    // No check has failed yet: the five under way fill the limit by themselves.
    EXPECT_FALSE(tabela.Inicia("ana").has_value());
    emCurso.clear();  // all five fail
    EXPECT_FALSE(Tenta(tabela, "ana", true));
}

TEST_F(TentativasLogin, ApelidosDesconhecidosNaoCrescemATabelaSemFim) {
    CTentativasLogin tabela(5, kEspera, 8);
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(Tenta(tabela, "ana", false));
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(Tenta(tabela, "chefe", false));
    // Once the eight places are taken, each new name pushes out the oldest unlocked entry. The
    // first to go is "chefe", whose four failures did not lock it.
    for (int i = 0; i < 1000; ++i) {
        ASSERT_TRUE(Tenta(tabela, "ninguem" + std::to_string(i), false)) << i;
        ASSERT_LE(tabela.Quantidade(), 8u);
    }
    EXPECT_FALSE(Tenta(tabela, "ana", true)) << "a locked key outlives the flood";
    // Failures older than a cool-off lapse and their entries go.
    relogio.Avanca(kEspera);
    EXPECT_TRUE(Tenta(tabela, "outro", false));
    EXPECT_EQ(tabela.Quantidade(), 1u);
}

TEST_F(TentativasLogin, TabelaCheiaDeBloqueadosCedeOMaisAntigo) {
    // With a limit of 1 a single failure locks, so "a" and "b" fill the table with locked entries
    // and "c" has to displace the older one.
    CTentativasLogin tabela(1, kEspera, 2);
    ASSERT_TRUE(Tenta(tabela, "a", false));
    relogio.Avanca(1);
    ASSERT_TRUE(Tenta(tabela, "b", false));
    EXPECT_TRUE(Tenta(tabela, "c", false));
    EXPECT_EQ(tabela.Quantidade(), 2u);
    EXPECT_FALSE(Tenta(tabela, "b", true)) << "the newer lock stays";
    // Checks under way are never evicted: with both places taken, none.
    CTentativasLogin cheia(5, kEspera, 2);
    // Both reservations live to the end of the test, so neither entry can make room for "z".
    auto x = cheia.Inicia("x");
    auto y = cheia.Inicia("y");
    EXPECT_FALSE(cheia.Inicia("z").has_value());
}

}  // namespace
