#include "vbnucleo/canal/BloqueioLogin.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "test/support/RelogioFalso.h"

namespace {

constexpr uint32_t kEspera = 300 * 1000;
constexpr uint32_t kAtraso = 1000;

class BloqueioLogin : public ::testing::Test {
protected:
    void SetUp() override { Relogio::Define(&relogio); }
    void TearDown() override { Relogio::Define(nullptr); }

    static CBloqueioLogin::Limites Limites(uint32_t porOrigem = 5, uint32_t porApelido = 100) {
        CBloqueioLogin::Limites limites;
        limites.porOrigem = porOrigem;
        limites.porApelido = porApelido;
        limites.esperaMs = kEspera;
        limites.atrasoMs = kAtraso;
        return limites;
    }

    // One finished check: true when it could run.
    static bool Tenta(CBloqueioLogin& bloqueio, const std::string& apelido,
                      const std::string& origem, bool certa) {
        std::optional<CBloqueioLogin::CVez> vez = bloqueio.Inicia(apelido, origem);
        if (!vez) return false;
        if (certa) vez->Aceita();
        return true;
    }

    // Wrong guesses from one address, each once the slowing of the one
    // before has passed (the clock stops at the last); false when one could
    // not run.
    bool Erra(CBloqueioLogin& bloqueio, const std::string& apelido, const std::string& origem,
              int vezes) {
        for (int i = 0; i < vezes; ++i) {
            if (i > 0) relogio.Avanca(kAtraso << (i - 1));
            if (!Tenta(bloqueio, apelido, origem, false)) return false;
        }
        return true;
    }

    RelogioFalso relogio;
};

TEST_F(BloqueioLogin, OrigemEOEnderecoDoClienteSemAPorta) {
    const struct {
        const char* peer;
        const char* origem;
    } casos[] = {
        {"ipv4:127.0.0.1:41115", "127.0.0.1"},
        {"ipv4:127.0.0.2:41116", "127.0.0.2"},
        {"ipv6:[::1]:5000", "::/64"},
        {"ipv6:%5B::1%5D:5000", "::/64"},
        // One host's /64 is one origin, whatever address it takes in it.
        {"ipv6:[2001:db8:1:2:aaaa::1]:5000", "2001:db8:1:2::/64"},
        {"ipv6:[2001:db8:1:2:bbbb::7]:6000", "2001:db8:1:2::/64"},
        {"ipv6:[2001:db8:1:3::1]:5000", "2001:db8:1:3::/64"},
        {"ipv6:[fe80::1%25eth0]:5000", "fe80::/64"},
        {"ipv6:[::ffff:10.0.0.9]:5000", "10.0.0.9"},
        {"unix:/tmp/canal", "unix:/tmp/canal"},
        {"", ""},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(CBloqueioLogin::Origem(c.peer), c.origem) << c.peer;
    }
}

// The fault: five wrong guesses from any client locked the nickname for
// everyone, the supervisor's included.
TEST_F(BloqueioLogin, UmEnderecoQueErraNaoBloqueiaOApelidoParaOsOutros) {
    CBloqueioLogin bloqueio(Limites());
    ASSERT_TRUE(Erra(bloqueio, "chefe", "10.0.0.66", 5));
    EXPECT_FALSE(Tenta(bloqueio, "chefe", "10.0.0.66", true));
    EXPECT_FALSE(Tenta(bloqueio, "CHEFE", "10.0.0.66", true))
        << "the nickname as the user file has it";
    EXPECT_TRUE(Tenta(bloqueio, "chefe", "10.0.0.5", true)) << "another address goes on";
    EXPECT_TRUE(Tenta(bloqueio, "ana", "10.0.0.66", true)) << "another nickname goes on";
    relogio.Avanca(kEspera - 1);
    EXPECT_FALSE(Tenta(bloqueio, "chefe", "10.0.0.66", true));
    relogio.Avanca(1);
    EXPECT_TRUE(Tenta(bloqueio, "chefe", "10.0.0.66", true)) << "the cool-off has passed";
}

TEST_F(BloqueioLogin, UmEnderecoQueErraEsperaUmAtrasoQueDobra) {
    CBloqueioLogin bloqueio(Limites());
    ASSERT_TRUE(Tenta(bloqueio, "ana", "10.0.0.66", false));
    ASSERT_TRUE(Tenta(bloqueio, "ana", "10.0.0.66", false)) << "one slip is retyped at once";
    EXPECT_FALSE(Tenta(bloqueio, "ana", "10.0.0.66", true)) << "at once after the second";
    EXPECT_TRUE(Tenta(bloqueio, "ana", "10.0.0.5", true)) << "another address is not slowed";
    relogio.Avanca(kAtraso);
    ASSERT_TRUE(Tenta(bloqueio, "ana", "10.0.0.66", false));
    relogio.Avanca(kAtraso);
    EXPECT_FALSE(Tenta(bloqueio, "ana", "10.0.0.66", true)) << "the third failure doubles it";
    relogio.Avanca(kAtraso);
    // Checks sent at once to a slowed address run one at a time.
    std::optional<CBloqueioLogin::CVez> primeira = bloqueio.Inicia("ana", "10.0.0.66");
    ASSERT_TRUE(primeira.has_value());
    EXPECT_FALSE(bloqueio.Inicia("ana", "10.0.0.66").has_value());
    primeira->Aceita();
    primeira.reset();
    // A success forgets the address's failures.
    EXPECT_TRUE(Tenta(bloqueio, "ana", "10.0.0.66", false));
    EXPECT_TRUE(Tenta(bloqueio, "ana", "10.0.0.66", true));
}

// A guess spread over many addresses meets the nickname's ceiling: past it
// every address that has not logged in with the nickname is slowed with the
// others, never locked, and the user's own success in between does not
// reset it. The faults: first it locked every address, the account's owner
// included; then an address that had failed was locked for one typing
// error, and a fresh one got a check of its own.
TEST_F(BloqueioLogin, OTetoDoApelidoParaUmPalpiteDeMuitosEnderecos) {
    CBloqueioLogin bloqueio(Limites(5, 20));
    ASSERT_TRUE(Tenta(bloqueio, "chefe", "10.0.0.5", true)) << "the owner's address";
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(Erra(bloqueio, "chefe", "10.0.1." + std::to_string(i), 5));
    ASSERT_TRUE(Erra(bloqueio, "chefe", "10.0.1.3", 4));
    EXPECT_TRUE(Tenta(bloqueio, "chefe", "10.0.1.4", false)) << "the twentieth failure";
    CBloqueioLogin::Recusa recusa;
    EXPECT_FALSE(bloqueio.Inicia("chefe", "10.0.1.4", &recusa).has_value())
        << "an address that failed";
    EXPECT_EQ(recusa.espera, CBloqueioLogin::Limites().intervaloTetoMs) << "slowed, not locked";
    EXPECT_FALSE(bloqueio.Inicia("chefe", "10.0.2.1", &recusa).has_value()) << "never seen";
    EXPECT_NE(recusa.espera, 0u);
    EXPECT_TRUE(Tenta(bloqueio, "ana", "10.0.1.0", true)) << "another nickname goes on";
    // The owner's address keeps its own count: a typing error, retyped.
    EXPECT_TRUE(Tenta(bloqueio, "chefe", "10.0.0.5", false));
    EXPECT_TRUE(Tenta(bloqueio, "chefe", "10.0.0.5", true));
    // The others' one check of the interval.
    relogio.Avanca(CBloqueioLogin::Limites().intervaloTetoMs);
    EXPECT_TRUE(Tenta(bloqueio, "chefe", "10.0.2.1", true));
    EXPECT_FALSE(Tenta(bloqueio, "chefe", "10.0.2.2", true)) << "the interval's check was had";
    // The slowing lapses a cool-off after the last failure.
    relogio.Avanca(kEspera);
    EXPECT_TRUE(Tenta(bloqueio, "chefe", "10.0.2.2", false));
    EXPECT_TRUE(Tenta(bloqueio, "chefe", "10.0.2.3", true));
}

// The figures of a guess spread over fresh addresses, one a second, past
// the ceiling: from its first check on, an hour (3600 s / 60 s) holds 60
// real checks, every other try answered "wait", none "locked"; the right
// password from an address whose turn it is not is not checked either.
TEST_F(BloqueioLogin, PassadoOTetoUmPalpiteEspalhadoTemSessentaTentativasPorHora) {
    constexpr uint32_t kPorHora = 60;
    const CBloqueioLogin::Limites limites = Limites(5, 100);
    ASSERT_EQ(3600u * 1000u / limites.intervaloTetoMs, kPorHora);
    CBloqueioLogin bloqueio(limites);
    for (int i = 0; i < 25; ++i)
        ASSERT_TRUE(Erra(bloqueio, "chefe", "10.1.0." + std::to_string(i), 4));
    uint32_t checadas = 0, esperas = 0, bloqueios = 0;
    int s = 0;
    const auto tenta = [&] {
        ++s;
        const std::string origem =
            "10.2." + std::to_string(s / 250) + "." + std::to_string(s % 250);
        CBloqueioLogin::Recusa recusa;
        const bool checada = bloqueio.Inicia("chefe", origem, &recusa).has_value();
        relogio.Avanca(1000);
        if (!checada) (recusa.espera != 0 ? esperas : bloqueios) += 1;
        return checada;
    };
    while (!tenta()) ASSERT_LT(s, 120) << "no check within two minutes";
    esperas = 0;
    checadas = 1;
    for (int i = 1; i < 3600; ++i) checadas += tenta() ? 1 : 0;
    EXPECT_EQ(checadas, kPorHora);
    EXPECT_EQ(esperas, 3600u - kPorHora);
    EXPECT_EQ(bloqueios, 0u) << "never locked";
    EXPECT_TRUE(tenta()) << "the next hour's first";
    EXPECT_FALSE(Tenta(bloqueio, "chefe", "10.3.0.1", true)) << "the right password, out of turn";
}

// A slowed address is told how long it has to wait; a locked one is not.
TEST_F(BloqueioLogin, EsperaEBloqueioSaoDuasRespostas) {
    CBloqueioLogin bloqueio(Limites());
    ASSERT_TRUE(Erra(bloqueio, "ana", "10.0.0.66", 2));
    relogio.Avanca(kAtraso / 4);
    CBloqueioLogin::Recusa recusa;
    EXPECT_FALSE(bloqueio.Inicia("ana", "10.0.0.66", &recusa).has_value());
    EXPECT_EQ(recusa.espera, kAtraso - kAtraso / 4);
    relogio.Avanca(kEspera);
    ASSERT_TRUE(Erra(bloqueio, "ana", "10.0.0.66", 5));
    relogio.Avanca(kAtraso << 4);
    EXPECT_FALSE(bloqueio.Inicia("ana", "10.0.0.66", &recusa).has_value());
    EXPECT_EQ(recusa.espera, 0u);
}

// A check refused by the nickname's ceiling is no failure of its address.
TEST_F(BloqueioLogin, RecusaPeloTetoNaoContaNoEndereco) {
    CBloqueioLogin bloqueio(Limites(5, 5));
    ASSERT_TRUE(Erra(bloqueio, "chefe", "10.0.1.1", 5));
    // Past the ceiling it waits for the interval's one check with the others.
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(Tenta(bloqueio, "chefe", "10.0.0.5", false));
    relogio.Avanca(kEspera);
    // The address that only met the ceiling has its five checks and no slowing.
    EXPECT_TRUE(Tenta(bloqueio, "chefe", "10.0.0.5", true));
    EXPECT_TRUE(Tenta(bloqueio, "chefe", "10.0.0.5", true));
}

}  // namespace
