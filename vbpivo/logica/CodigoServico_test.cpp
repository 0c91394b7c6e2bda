#include "vbpivo/logica/CodigoServico.h"

#include <gtest/gtest.h>

#include "vbtelas/kit/RegistroTeste.h"

namespace {

TEST(CCodigoServico, SoOCodigoExatoAbreOModoDeServico) {
    // Few iterations: the test checks the rule, not the cost.
    const std::string guardado = CCodigoServico::GeraHash("A1B2C3D4", 1000);
    ASSERT_FALSE(guardado.empty());
    EXPECT_EQ(guardado.find("A1B2C3D4"), std::string::npos);
    struct Caso {
        std::string codigo;
        bool aceito;
    };
    const Caso casos[] = {
        {"A1B2C3D4", true},   {"a1b2c3d4", false},  // lower-case hexadecimal letters
        {"A1B2C3D45", false},                       // longer
        {"A1B2C3D", false},                         // shorter
        {"", false},                                // empty value
        {" A1B2C3D4", false},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(CCodigoServico::Confere(c.codigo, guardado), c.aceito) << "[" << c.codigo << "]";
}

TEST(CCodigoServico, SemHashGuardadoOuHashMalFormadoNadaEAceito) {
    const std::string bom = CCodigoServico::GeraHash("X", 1000);
    const std::string ruins[] = {
        "",
        "X",
        "pbkdf2-sha256$",
        "pbkdf2-sha256$0$00$00",
        "pbkdf2-sha256$1000$zz$" + std::string(64, '0'),
        bom.substr(0, bom.size() - 2),
        "sha1$1000$00$00",
    };
    for (const std::string& r : ruins) EXPECT_FALSE(CCodigoServico::Confere("X", r)) << r;
    EXPECT_TRUE(CCodigoServico::Confere("X", bom));
}

TEST(CCodigoServico, DuasGravacoesTemSaisDiferentesEAMaquinaGuardaSoOHash) {
    RegistroTeste registro;
    EXPECT_FALSE(CCodigoServico::Guardado().has_value());
    EXPECT_NE(CCodigoServico::GeraHash("X", 1000), CCodigoServico::GeraHash("X", 1000));
    ASSERT_TRUE(CCodigoServico::Grava("SEGREDO9"));
    const auto guardado = CCodigoServico::Guardado();
    ASSERT_TRUE(guardado.has_value());
    EXPECT_EQ(guardado->find("SEGREDO9"), std::string::npos);
    EXPECT_TRUE(CCodigoServico::Confere("SEGREDO9", *guardado));
}

}  // namespace
