/*
 * Checks the scramble as a reversible transform over awkward serials and keys, then the choice of
 * key from the settings. The first tests pass the key explicitly and need no settings; the last
 * one redirects the settings store through VB_REGISTRY, so that the key it writes stays out of the
 * store used otherwise.
 */
#include "plataforma/EmbaralhaSerie.h"

#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "plataforma/Registro.h"
#include "test/support/PastaTemporaria.h"

namespace {

// Points the settings store at a private folder for the test's lifetime.
class RegistroTemporario {
public:
    RegistroTemporario() {
        // The optional tells an unset variable from one set to an empty text, so the destructor
        // can restore either state exactly.
        if (const char* v = std::getenv("VB_REGISTRY")) anterior_ = v;
        setenv("VB_REGISTRY", pasta_.Caminho().c_str(), 1);
    }
    ~RegistroTemporario() {
        if (anterior_)
            setenv("VB_REGISTRY", anterior_->c_str(), 1);
        else
            unsetenv("VB_REGISTRY");
    }

private:
    // As a member it is built before the constructor body takes its path, and destroyed only after
    // the destructor body has put the variable back.
    PastaTemporaria pasta_;
    std::optional<std::string> anterior_;
};

}  // namespace

TEST(EmbaralhaSerie, RoundTripKeepsEverySerial) {
    // The entry holding a zero byte is given its length, since a plain literal would end at that
    // byte.
    const std::string seriais[] = {
        "",
        "BE091010100011223344",
        "ep11a9f00000000012345",
        "SW 0001 / X-99",
        std::string("A\0B", 3),
        "\x01\x1f\x7f\x80\xff\t\r\n",
        "S\xc9RIE-\xe7\xe3o",
        "!~ !~",
    };
    // Keys 0 and 94 both shift by 0, 93 is the largest shift, and 0xFFFFFFFF shifts by 41
    // (4294967295 % 94).
    for (uint32_t chave : {0u, 1u, 47u, 93u, 94u, 255u, 0xFFFFFFFFu}) {
        for (const std::string& s : seriais) {
            std::string guardado = EmbaralhaSerie::Embaralha(s, chave);
            EXPECT_EQ(guardado.size(), s.size());
            EXPECT_EQ(EmbaralhaSerie::Desembaralha(guardado, chave), s) << "chave " << chave;
        }
    }
}

TEST(EmbaralhaSerie, CharacterByCharacterMatchesWholeText) {
    const std::string s = "BE091010100011223344";
    std::string guardado = EmbaralhaSerie::Embaralha(s, 47);
    for (size_t i = 0; i < s.size(); ++i)
        EXPECT_EQ(EmbaralhaSerie::Desembaralha(guardado[i], 47), s[i]);
}

TEST(EmbaralhaSerie, PrintableSerialStaysPrintableWithoutBlanks) {
    std::string todos;
    for (int c = 0x21; c <= 0x7E; ++c) todos += static_cast<char>(c);
    std::string guardado = EmbaralhaSerie::Embaralha(todos, EmbaralhaSerie::kChavePadrao);
    EXPECT_NE(guardado, todos);
    for (char c : guardado) {
        EXPECT_GE(static_cast<unsigned char>(c), 0x21);
        EXPECT_LE(static_cast<unsigned char>(c), 0x7E);
    }
}

TEST(EmbaralhaSerie, NonPrintableBytesAreKeptAsTheyAre) {
    // The length of 8 is required: the first byte is zero, so without it the text would be empty
    // and the check would prove nothing.
    const std::string s("\0 \x01\x7f\x80\xff\r\n", 8);
    EXPECT_EQ(EmbaralhaSerie::Embaralha(s, 47), s);
}

TEST(EmbaralhaSerie, ChangedKeyChangesStoredForm) {
    const std::string s = "BE091010100011223344";
    std::string a = EmbaralhaSerie::Embaralha(s, 47);
    std::string b = EmbaralhaSerie::Embaralha(s, 48);
    EXPECT_NE(a, s);
    EXPECT_NE(a, b);
    // Read back with the wrong key the serial does not come out.
    EXPECT_NE(EmbaralhaSerie::Desembaralha(a, 48), s);
}

TEST(EmbaralhaSerie, KeyComesFromMachineSettingsWithDefault) {
    RegistroTemporario registro;
    EXPECT_EQ(EmbaralhaSerie::Chave(), EmbaralhaSerie::kChavePadrao);
    const std::string s = "DR0123456789";
    std::string padrao = EmbaralhaSerie::Embaralha(s);
    EXPECT_EQ(padrao, EmbaralhaSerie::Embaralha(s, EmbaralhaSerie::kChavePadrao));

    // Chave() reads the settings at each call, so the new key takes effect at once in the
    // overloads that take no key.
    ASSERT_TRUE(Registro::GravaNumero(Colmeia::Maquina, EmbaralhaSerie::kChaveRegistro,
                                      EmbaralhaSerie::kNomeValor, 11));
    EXPECT_EQ(EmbaralhaSerie::Chave(), 11u);
    std::string guardado = EmbaralhaSerie::Embaralha(s);
    EXPECT_NE(guardado, padrao);
    EXPECT_EQ(EmbaralhaSerie::Desembaralha(guardado), s);
}
