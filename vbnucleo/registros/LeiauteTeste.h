#pragma once
// Shared machinery of the layout tests: rows of sizes and offsets, text-field
// and cut cases with their checks, and the zeroed-record check. Each family's
// Leiaute<Family>_test.cpp keeps its own tables and its own suite names.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <functional>
#include <ostream>
#include <string>
#include <utility>

#include "vbnucleo/registros/RegistroTeste.h"

struct CasoLeiaute {
    const char* nome;
    std::size_t real;
    std::size_t esperado;
};

inline std::ostream& operator<<(std::ostream& os, const CasoLeiaute& caso) {
    return os << caso.nome;
}

#define VB_CASO_TAMANHO(Tipo, bytes) \
    CasoLeiaute { #Tipo, sizeof(Tipo), (bytes) }
#define VB_CASO_OFFSET(Tipo, Campo, bytes) \
    CasoLeiaute { #Tipo "::" #Campo, offsetof(Tipo, Campo), (bytes) }

// A family's layout suite: every row's real size or offset is the expected one.
#define VB_TESTE_LEIAUTE(Prefixo, Suite, casos)                  \
    class Suite : public testing::TestWithParam<CasoLeiaute> {}; \
    TEST_P(Suite, SizeOrOffsetMatchesTheInterface) {             \
        EXPECT_EQ(GetParam().real, GetParam().esperado);         \
    }                                                            \
    INSTANTIATE_TEST_SUITE_P(Prefixo, Suite, testing::ValuesIn(casos))

// One text field of a record: sets two texts in turn into a new record and
// gives back what the getter reads and the field's bytes in the struct.
struct CasoTextoCampo {
    const char* nome;
    std::size_t largura;
    std::function<std::pair<std::string, std::string>(const std::string&, const std::string&)>
        grava;
};

inline std::ostream& operator<<(std::ostream& os, const CasoTextoCampo& caso) {
    return os << caso.nome;
}

template <class R>
auto GravacaoDeTexto(void (R::*set)(const std::string&), std::string (R::*get)() const,
                     std::size_t offset, std::size_t largura) {
    return [=](const std::string& primeiro, const std::string& segundo) {
        R registro;
        (registro.*set)(primeiro);
        (registro.*set)(segundo);
        const auto* bytes = reinterpret_cast<const char*>(&registro.GetDados());
        return std::make_pair((registro.*get)(), std::string(bytes + offset, largura));
    };
}

// A case whose width is stated: the byte checks fail when the field's own
// width differs.
// clang-format off
#define VB_CASO_TEXTO_LARGURA(Classe, Campo, N)                                       \
    CasoTextoCampo{#Classe "::" #Campo, (N),                                          \
                   GravacaoDeTexto<Classe>(&Classe::Set##Campo, &Classe::Get##Campo,  \
                                           offsetof(Classe::Dados, Campo),            \
                                           sizeof(Classe::Dados::Campo))}
// clang-format on
// A case whose width is the field's own.
#define VB_CASO_TEXTO(Classe, Campo) \
    VB_CASO_TEXTO_LARGURA(Classe, Campo, sizeof(Classe::Dados::Campo))

// Distinct characters, so a cut in the wrong place shows.
inline std::string TextoDistinto(std::size_t n) {
    std::string texto;
    for (std::size_t i = 0; i < n; ++i) texto += static_cast<char>('A' + i % 26);
    return texto;
}

// A longer text is cut to width - 1 characters and the field's last byte is zero.
inline void ConfereCorteLongo(const CasoTextoCampo& caso) {
    const std::size_t n = caso.largura;
    const auto [lido, bytes] = caso.grava("", TextoDistinto(n + 9));
    EXPECT_EQ(lido, TextoDistinto(n - 1));
    EXPECT_EQ(bytes, TextoDistinto(n - 1) + std::string(1, '\0'));
}

// A text of width - 1 characters is kept whole.
inline void ConfereTextoInteiro(const CasoTextoCampo& caso) {
    const std::size_t n = caso.largura;
    EXPECT_EQ(caso.grava("", TextoDistinto(n - 1)).first, TextoDistinto(n - 1));
}

// A shorter text zero-fills what a longer one left in the field.
inline void ConfereCurtoAposLongo(const CasoTextoCampo& caso, const std::string& curto) {
    const std::size_t n = caso.largura;
    const auto [lido, bytes] = caso.grava(TextoDistinto(n + 1), curto);
    EXPECT_EQ(lido, curto);
    EXPECT_EQ(bytes, curto + std::string(n - curto.size(), '\0'));
}

// A family's text-field suite: the three checks above; `curto` must fit every
// field of the table.
#define VB_TESTES_TEXTO_CAMPO(Prefixo, Suite, casos, curto)                            \
    class Suite : public testing::TestWithParam<CasoTextoCampo> {};                    \
    TEST_P(Suite, LongerTextIsCutToWidthMinusOneWithZeroLastByte) {                    \
        ConfereCorteLongo(GetParam());                                                 \
    }                                                                                  \
    TEST_P(Suite, TextOfWidthMinusOneIsKeptWhole) { ConfereTextoInteiro(GetParam()); } \
    TEST_P(Suite, ShorterTextZeroFillsWhatALongerOneLeft) {                            \
        ConfereCurtoAposLongo(GetParam(), (curto));                                    \
    }                                                                                  \
    INSTANTIATE_TEST_SUITE_P(Prefixo, Suite, testing::ValuesIn(casos))

// A cut callers count on: of `entrada` distinct characters, `mantidos` are kept.
struct CasoCorte {
    const char* nome;
    std::size_t entrada;
    std::size_t mantidos;
    std::function<std::string(const std::string&)> gravaELe;
};

inline std::ostream& operator<<(std::ostream& os, const CasoCorte& caso) {
    return os << caso.nome << " <- " << caso.entrada;
}

// clang-format off
#define VB_CASO_CORTE(Classe, Campo, entrada, mantidos)                                   \
    CasoCorte{#Classe "::" #Campo, (entrada), (mantidos), [](const std::string& texto) {  \
                  Classe registro;                                                        \
                  registro.Set##Campo(texto);                                             \
                  return registro.Get##Campo();                                           \
              }}
// clang-format on

inline void ConfereCorte(const CasoCorte& caso) {
    const std::string entrada = TextoDistinto(caso.entrada);
    EXPECT_EQ(caso.gravaELe(entrada), entrada.substr(0, caso.mantidos));
}

// A new record is all zero, reserved bytes included; a used one comes back to
// all zero when cleared and then equals a new one.
template <class R>
void ConfereNovoELimpoZerados() {
    const R novo;
    EXPECT_TRUE(registro_teste::TudoZero(novo.GetDados()));
    R usado;
    std::memset(static_cast<void*>(&usado.GetDados()), 0x5A, sizeof(typename R::Dados));
    EXPECT_TRUE(usado != novo);
    usado.Limpar();
    EXPECT_TRUE(registro_teste::TudoZero(usado.GetDados()));
    EXPECT_TRUE(usado == novo);
}

// A family's zeroed-record suite over the types of `Tipos`.
#define VB_TESTE_REGISTRO_ZERADO(Suite, Tipos)                  \
    template <class R>                                          \
    class Suite : public testing::Test {};                      \
    TYPED_TEST_SUITE(Suite, Tipos);                             \
    TYPED_TEST(Suite, NewAndClearedRecordsAreAllZeroAndEqual) { \
        ConfereNovoELimpoZerados<TypeParam>();                  \
    }                                                           \
    static_assert(true, "ends with a semicolon")
