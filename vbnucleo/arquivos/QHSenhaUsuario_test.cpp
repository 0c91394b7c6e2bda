// The user password hashes: normalisation, check, salts, the setting.

#include "vbnucleo/arquivos/QHSenhaUsuario.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "plataforma/Registro.h"
#include "test/support/PastaTemporaria.h"

namespace {

// Points the registry at a file in a temporary folder, so the tests neither read nor change the
// machine's own settings. GoogleTest builds a new fixture for each test, so a setting written by
// one test does not reach the next.
class CQHSenhaUsuarioTeste : public ::testing::Test {
protected:
    void SetUp() override {
        // Must come before GravaNumero, which would otherwise write to whatever registry was in
        // effect.
        setenv("VB_REGISTRY", pasta_.Arquivo("registro").c_str(), 1);
        // The minimum keeps the tests fast; the default is checked apart.
        ASSERT_TRUE(Registro::GravaNumero(Colmeia::Maquina, CQHSenhaUsuario::kChaveRegistro,
                                          CQHSenhaUsuario::kNomeIteracoes, 1));
    }
    void TearDown() override { unsetenv("VB_REGISTRY"); }
    PastaTemporaria pasta_;
};

bool Confere(const std::string& senha, const REG_QH_USUARIO_HASH& r) {
    return CQHSenhaUsuario::ConfereSenha(senha.data(), senha.size(), r);
}

TEST_F(CQHSenhaUsuarioTeste, TheSamePasswordChecksAndOthersDoNot) {
    REG_QH_USUARIO_HASH r;
    const std::string senha = "abc123";
    ASSERT_TRUE(CQHSenhaUsuario::GeraHash(senha.data(), senha.size(), &r));
    // The fixture stores 1 and GetIteracoes raises it to 1000, the count that ends up in the
    // record.
    EXPECT_EQ(r.Iteracoes, CQHSenhaUsuario::kIteracoesMinimas);
    EXPECT_TRUE(Confere("abc123", r));
    EXPECT_TRUE(Confere("ABC123", r));  // letters fold to upper case
    // One character less and one more must both fail: the zero padding is hashed too, so a prefix
    // does not match.
    EXPECT_FALSE(Confere("abc12", r));
    EXPECT_FALSE(Confere("abc1234", r));
    EXPECT_FALSE(Confere("", r));
}

// The cases cover plain folding, accented letters, truncation, an embedded zero and the division
// sign. In the second case 0xE7, 0xE3, 'o', 0xFF and 0x9A become 0xC7, 0xC3, 'O', 0x9F and 0x8A,
// and 13 zeros fill the field to 18 bytes.
TEST_F(CQHSenhaUsuarioTeste, NormalisationIsTheSeventeenByteFieldInUpperCase) {
    struct Caso {
        std::string senha;
        std::string esperado;  // 18 bytes
    } casos[] = {
        {"ab", std::string("AB") + std::string(16, '\0')},
        {"\xE7\xE3o\xFF\x9A", std::string("\xC7\xC3O\x9F\x8A") + std::string(13, '\0')},
        {"abcdefghijklmnopqrstu", std::string("ABCDEFGHIJKLMNOPQ") + '\0'},
        {std::string("ab\0cd", 5), std::string("AB") + std::string(16, '\0')},
        {"1\xF7x", std::string("1\xF7X") + std::string(15, '\0')},
    };
    for (const Caso& c : casos) {
        uint8_t campo[18];
        CQHSenhaUsuario::NormalizaSenha(c.senha.data(), c.senha.size(), campo);
        // Built with an explicit length so that the padding zeros are compared as well.
        EXPECT_EQ(std::string(reinterpret_cast<char*>(campo), 18), c.esperado) << c.senha;
    }
    // Beyond 17 characters nothing counts, as in the field the check compares.
    REG_QH_USUARIO_HASH r;
    const std::string longa = "abcdefghijklmnopqXYZ";
    ASSERT_TRUE(CQHSenhaUsuario::GeraHash(longa.data(), longa.size(), &r));
    // The first 17 characters, up to 'q', fill the field, so dropping the trailing XYZ gives the
    // same hash.
    EXPECT_TRUE(Confere("abcdefghijklmnopq", r));
}

TEST_F(CQHSenhaUsuarioTeste, EveryHashHasItsOwnSalt) {
    REG_QH_USUARIO_HASH a;
    REG_QH_USUARIO_HASH b;
    ASSERT_TRUE(CQHSenhaUsuario::GeraHash("x", 1, &a));
    ASSERT_TRUE(CQHSenhaUsuario::GeraHash("x", 1, &b));
    // The password is the same both times, so the differing hashes can come only from the salts.
    EXPECT_NE(std::memcmp(a.Salt, b.Salt, sizeof a.Salt), 0);
    EXPECT_NE(std::memcmp(a.Hash, b.Hash, sizeof a.Hash), 0);
    for (uint8_t c : a.Reservado20) EXPECT_EQ(c, 0);
}

TEST_F(CQHSenhaUsuarioTeste, ARecordWithoutPasswordNeverChecks) {
    // Value initialisation zeroes Iteracoes, which makes ConfereSenha return false before it
    // derives anything; even the empty password is refused.
    REG_QH_USUARIO_HASH vazio{};
    EXPECT_FALSE(Confere("", vazio));
    EXPECT_FALSE(Confere("qualquer", vazio));
}

TEST_F(CQHSenhaUsuarioTeste, IterationsComeFromTheSettingWithDefaultAndFloor) {
    // The stored 1 lies below the floor, so 1000 comes back; 250000 further down lies above it and
    // is returned unchanged.
    EXPECT_EQ(CQHSenhaUsuario::GetIteracoes(), CQHSenhaUsuario::kIteracoesMinimas);
    ASSERT_TRUE(Registro::GravaNumero(Colmeia::Maquina, CQHSenhaUsuario::kChaveRegistro,
                                      CQHSenhaUsuario::kNomeIteracoes, 250000));
    EXPECT_EQ(CQHSenhaUsuario::GetIteracoes(), 250000u);
    unsetenv("VB_REGISTRY");
    // Switches to a registry file that was not written, so the setting is unset and the default of
    // 100000 applies rather than the floor.
    setenv("VB_REGISTRY", pasta_.Arquivo("vazio").c_str(), 1);
    EXPECT_EQ(CQHSenhaUsuario::GetIteracoes(), CQHSenhaUsuario::kIteracoesPadrao);
}

}  // namespace
