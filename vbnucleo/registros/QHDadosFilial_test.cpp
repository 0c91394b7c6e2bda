/*
 * Checks the record classes through their accessors and then through the raw bytes behind
 * GetDados, so that a field moved to another offset or a text setter that overruns its array shows
 * up as a failure. Three record types are covered: branch, settings and company.
 */
#include "vbnucleo/registros/QHDadosFilial.h"

#include <gtest/gtest.h>

#include <string>

#include "vbnucleo/registros/QHDadosConfiguracoes.h"
#include "vbnucleo/registros/QHDadosEmpresa.h"

namespace {

// RazaoSocial covers bytes 38 to 187, so the closing zero must land on 187 and the trade name
// begins at 188. The trade name is set first, so an overrun by the long name would damage it.
TEST(CQHDadosFilial, LongLegalNameStopsBeforeTheTradeName) {
    CQHDadosFilial filial;
    filial.SetNomeFantasia("Fantasia");
    filial.SetRazaoSocial(std::string(160, 'R'));
    EXPECT_EQ(filial.GetRazaoSocial(), std::string(149, 'R'));
    const auto* bytes = reinterpret_cast<const unsigned char*>(&filial.GetDados());
    EXPECT_EQ(bytes[187], 0);
    EXPECT_EQ(filial.GetNomeFantasia(), "Fantasia");
}

TEST(CQHDadosFilial, NumbersAndFlagsKeepTheirValues) {
    CQHDadosFilial filial;
    filial.SetPonteiroVelmoClienteIntegracao(0xFFFFFFFFu);
    filial.SetPonteiroVelmoCFOPServico(5933);
    filial.SetOptanteSimples(2);
    EXPECT_EQ(filial.GetPonteiroVelmoClienteIntegracao(), 0xFFFFFFFFu);
    EXPECT_EQ(filial.GetPonteiroVelmoCFOPServico(), 5933);
    EXPECT_EQ(filial.GetOptanteSimples(), 2);
    EXPECT_EQ(filial.GetDados().PonteiroVelmoCFOPServico, 5933);
}

// The check reads raw bytes, so it covers the reserved bytes that have no getter.
TEST(CQHDadosConfiguracoes, NewRecordIsAllZero) {
    CQHDadosConfiguracoes configuracoes;
    const auto* bytes = reinterpret_cast<const unsigned char*>(&configuracoes.GetDados());
    for (std::size_t i = 0; i < sizeof(_REG_QH_CONFIGURACOESPS); ++i) {
        ASSERT_EQ(bytes[i], 0) << "byte " << i;
    }
    EXPECT_EQ(configuracoes.GetFonteVlrAproxTributos(), "");
}

TEST(CQHDadosConfiguracoes, LongSourceTextKeepsFiftyOneCharactersAndAZero) {
    CQHDadosConfiguracoes configuracoes;
    configuracoes.SetBloquearFaturamentoCreditoDisponivel(1);
    const std::string texto(60, 'x');
    configuracoes.SetFonteVlrAproxTributos(texto);
    EXPECT_EQ(configuracoes.GetFonteVlrAproxTributos(), texto.substr(0, 51));
    EXPECT_EQ(configuracoes.GetDados().FonteVlrAproxTributos[51], 0);
    EXPECT_EQ(configuracoes.GetBloquearFaturamentoCreditoDisponivel(), 1);
}

// Comparison and Copiar both take in the reserve: byte 4095 alone breaks equality, and copying
// restores it.
TEST(CQHDadosConfiguracoes, AReservedByteMakesTwoRecordsDiffer) {
    CQHDadosConfiguracoes a, b;
    EXPECT_TRUE(a == b);
    reinterpret_cast<unsigned char*>(&b.GetDados())[4095] = 1;
    EXPECT_FALSE(a == b);
    a.Copiar(&b);
    EXPECT_TRUE(a == b);
}

TEST(CQHDadosEmpresa, ModuleFlagsSitAtTheirOwnBytes) {
    CQHDadosEmpresa empresa;
    empresa.SetPossuiVelmoManuvel(1);
    empresa.SetPossuiNFeZV(1);
    empresa.SetVersaoVelmo(0x0102);
    const auto* bytes = reinterpret_cast<const unsigned char*>(&empresa.GetDados());
    EXPECT_EQ(bytes[170], 1);
    EXPECT_EQ(bytes[177], 1);
    // The low byte of 0x0102 comes first, as in little-endian storage.
    EXPECT_EQ(bytes[12], 0x02);
    EXPECT_EQ(bytes[13], 0x01);
    EXPECT_EQ(bytes[173], 0);
}

}  // namespace
