/*
 * Pins how the coupon filter is stored in the profile, when its indicator lights and how the edit
 * object holds changes back until they are confirmed. The profile tests redirect the registry
 * layer to a temporary folder through VB_REGISTRY, then compare what PerfilFiltroCupons writes or
 * reads with the raw texts under the same key. The remaining tests work in memory and need no
 * fixture.
 */
#include "vbnotas/logica/FiltroCupons.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "plataforma/Registro.h"
#include "test/support/PastaTemporaria.h"
#include "vbnotas/logica/EdicaoFiltroCupons.h"

namespace {

// The title given to perfil below is part of this path, so the two must change together.
constexpr const char* kChave = "Software\\ZV Revevuvo\\Documentos Emitidos\\Filtro";

class PerfilFiltro : public ::testing::Test {
protected:
    // The folder exists by now, because fixture members are built before SetUp; perfil only stores
    // its title when built, so it may come before the variable.
    void SetUp() override { setenv("VB_REGISTRY", pasta.Caminho().c_str(), 1); }
    void TearDown() override { unsetenv("VB_REGISTRY"); }
    std::string Valor(const char* nome) {
        return Registro::LeTexto(Colmeia::Usuario, kChave, nome).value_or("<none>");
    }
    PastaTemporaria pasta;
    PerfilFiltroCupons perfil{"Documentos Emitidos"};
};

FiltroCupons Cheio() {
    FiltroCupons f;
    f.DataEmissaoInicial = 20260101;
    f.DataEmissaoFinal = 20271231;
    f.NumeroCOOInicial = 1;
    f.NumeroCOOFinal = 999999;
    f.PonteiroEmissorECF = 2;
    f.PonteiroCliente = 3;
    f.PonteiroVendedor = 4;
    // Above 2147483647, so a conversion through a signed 32-bit number would show up in the round
    // trip.
    f.PonteiroFilial = 4000000000u;
    f.IntegracoesPendentes = 3;
    return f;
}

}  // namespace

TEST_F(PerfilFiltro, KeptFilterComesBackWithoutItsPendingBits) {
    FiltroCupons f = Cheio();
    f.ManterFiltro = 1;
    perfil.Grava(f);
    EXPECT_EQ(Valor("cMFA"), "1");
    EXPECT_EQ(Valor("ulPonteiroFilial"), "4000000000");
    const FiltroCupons lido = perfil.Le();
    FiltroCupons esperado = f;
    // The pending bits are never stored: 3 goes in and 0 comes back, while the other fields must
    // match.
    esperado.IntegracoesPendentes = 0;
    EXPECT_EQ(lido, esperado);
}

TEST_F(PerfilFiltro, UnkeptFilterWritesZerosAndStartsEmpty) {
    FiltroCupons f = Cheio();
    f.ManterFiltro = 0;
    perfil.Grava(f);
    for (const char* nome : {"ulDataEmissaoInicial", "ulDataEmissaoFinal", "ulNumeroCOOInicial",
                             "ulNumeroCOOFinal", "ulPonteiroEmissorECF", "ulPonteiroCliente",
                             "ulPonteiroVendedor", "ulPonteiroFilial", "cMFA"})
        EXPECT_EQ(Valor(nome), "0") << nome;
    const FiltroCupons lido = perfil.Le();
    EXPECT_EQ(lido, FiltroCupons());
    EXPECT_FALSE(lido.Ativo());
}

TEST_F(PerfilFiltro, KeepFlagIsNotReadButFollowsTheValues) {
    // A stored "1" with no values gives 0, and a stored "0" beside a COO of 12 gives 1: the flag
    // is derived from the values.
    Registro::GravaTexto(Colmeia::Usuario, kChave, "cMFA", "1");
    EXPECT_EQ(perfil.Le().ManterFiltro, 0);
    Registro::GravaTexto(Colmeia::Usuario, kChave, "cMFA", "0");
    Registro::GravaTexto(Colmeia::Usuario, kChave, "ulNumeroCOOFinal", "12");
    const FiltroCupons lido = perfil.Le();
    EXPECT_EQ(lido.ManterFiltro, 1);
    EXPECT_EQ(lido.NumeroCOOFinal, 12u);
}

TEST(FiltroCupons, IndicatorIsOnForAnyValueOrPendingBit) {
    EXPECT_FALSE(FiltroCupons().Ativo());
    FiltroCupons f;
    // Keeping the filter is not filtering, so this flag alone leaves the indicator off.
    f.ManterFiltro = 1;
    EXPECT_FALSE(f.Ativo());
    f.IntegracoesPendentes = 2;
    EXPECT_TRUE(f.Ativo());
    FiltroCupons g;
    g.PonteiroVendedor = 9;
    EXPECT_TRUE(g.Ativo());
}

TEST(CEdicaoFiltroCupons, WritesTheFilterOnlyOnOk) {
    FiltroCupons filtro = Cheio();
    filtro.ManterFiltro = 1;
    const FiltroCupons antes = filtro;
    {
        CEdicaoFiltroCupons edicao(filtro);
        EXPECT_EQ(edicao.Edicao(), antes);
        edicao.Edicao().NumeroCOOFinal = 5;
        edicao.Limpa();
        EXPECT_EQ(edicao.Edicao(), FiltroCupons());
        // Cancel: nothing confirmed.
    }
    EXPECT_EQ(filtro, antes);
    // Same clearing as above, but confirmed: only Confirma copies the edited filter over the
    // caller's.
    CEdicaoFiltroCupons edicao(filtro);
    edicao.Limpa();
    edicao.Confirma();
    EXPECT_EQ(filtro, FiltroCupons());
}

TEST(CEdicaoFiltroCupons, CooTakesAtMostSixDigits) {
    // The limit lies between 999999 and 1000000; empty text passes, while a sign, letter or comma
    // is refused.
    const struct {
        const char* texto;
        bool aceito;
    } casos[] = {{"", true},     {"1", true},   {"999999", true}, {"1000000", false},
                 {"12a", false}, {"-1", false}, {"1,5", false}};
    for (const auto& c : casos)
        EXPECT_EQ(CEdicaoFiltroCupons::AceitaCOO(c.texto), c.aceito) << c.texto;
}
