/*
 * Checks the coupon registry against the data layer of the test fixture. The first tests convert
 * keys to coupons and back without a connection. The others load a list of keys, define or remove
 * the coupons the data layer will answer with, and then look at the returned value, the output
 * record and the cached copy. Marker COO numbers show whether a record was written or left alone.
 */
#include "vbnotas/logica/RegistroQHDadosCupom.h"

#include <gtest/gtest.h>

#include "vbnotas/logica/NotasTeste.h"

using namespace notas_teste;

// Position 16777215, which is (1u << 24) - 1, sets 24 bits at once, so a position cut short or
// spilling into the date would show up here.
TEST(CRegistroQHDadosCupom, KeyRoundTripsThroughTheCoupon) {
    const struct {
        uint32_t dia, posicao;
    } casos[] = {{20120101, 1}, {20261231, 999999}, {20270228, 42}, {20991231, (1u << 24) - 1}};
    for (const auto& c : casos) {
        const uint64_t chave = Chave(c.dia, c.posicao);
        CQHDadosCupom cupom;
        CRegistroQHDadosCupom::SetChaveCupom(cupom, chave);
        EXPECT_EQ(cupom.GetDataMovimentacao(), c.dia);
        EXPECT_EQ(cupom.GetPosicao(), c.posicao);
        EXPECT_EQ(CRegistroQHDadosCupom::GetChaveCupom(cupom), chave) << c.dia << "-" << c.posicao;
        EXPECT_EQ(CQHChaveComposta::GetModulo(chave), 514);
        EXPECT_EQ(CQHChaveComposta::GetTipo(chave), TipoChaveDiaria);
    }
}

// The second half starts from a coupon that already has a date and applies key 0, which must again
// leave it without a key.
TEST(CRegistroQHDadosCupom, CouponWithoutPositionHasKeyZeroEvenWithADate) {
    CQHDadosCupom cupom;
    cupom.SetDataMovimentacao(20261215);
    EXPECT_EQ(CRegistroQHDadosCupom::GetChaveCupom(cupom), 0u);
    CRegistroQHDadosCupom::SetChaveCupom(cupom, 0);
    EXPECT_EQ(cupom.GetPosicao(), 0u);
    EXPECT_EQ(CRegistroQHDadosCupom::GetChaveCupom(cupom), 0u);
}

class RegistroCupons : public NotasTeste {
protected:
    // Lists positions 1 to `quantidade` of 1 December 2026, so list index 0 holds position 1. The
    // connection is set before the keys are allocated, and allocating them reads no coupon.
    void Carrega(int quantidade) {
        std::vector<uint64_t> chaves;
        for (int i = 1; i <= quantidade; ++i) chaves.push_back(Chave(20261201, i));
        registro.SetConexao(logica.GetRegras().GetConexoes());
        registro.AlocaRegistros(quantidade, chaves.data());
    }
};

// One coupon is defined while three are asked for, so the markers 555 and 666 must survive in the
// records beyond the answer.
TEST_F(RegistroCupons, BatchReadsHeadersOnlyAndAShortAnswerLeavesTheRest) {
    Carrega(3);
    CQHDadosCupom unico = Cupom(20261201, 1);
    unico.SetNumeroCOO(77);
    dados.DefineRegistro(1u, unico);
    const uint64_t chaves[3] = {Chave(20261201, 1), Chave(20261201, 2), Chave(20261201, 3)};
    CMyQHDadosCupom registros[3];
    registros[1].SetNumeroCOO(555);
    registros[2].SetNumeroCOO(666);
    EXPECT_EQ(registro.LeRegistros(3, chaves, registros), 1);
    EXPECT_EQ(registros[0].GetNumeroCOO(), 77u);
    EXPECT_EQ(registros[1].GetNumeroCOO(), 555u);
    EXPECT_EQ(registros[2].GetNumeroCOO(), 666u);
    // quantidade 3, detail 1 (the header).
    EXPECT_EQ(dados.UltimosNumeros("LePonteirosCupomFiscal"), (std::vector<uint64_t>{3, 1}));
}

TEST_F(RegistroCupons, ReloadWithAnEmptyAnswerKeepsTheCachedCoupon) {
    Carrega(2);
    CQHDadosCupom c = Cupom(20261201, 1);
    c.SetNumeroCOO(10);
    dados.DefineRegistro(1u, c);
    // GetRegistro reads the coupon into the cache; without this step there would be no cached copy
    // for the failed reload to preserve.
    ASSERT_NE(registro.GetRegistro(0), nullptr);
    ASSERT_EQ(registro.GetRegistro(0)->GetNumeroCOO(), 10u);
    // From here the data layer has no coupon to return, which stands for one removed after it was
    // cached.
    dados.RemoveRegistros<CQHDadosCupom>();
    CMyQHDadosCupom lido;
    lido.SetNumeroCOO(99);
    EXPECT_FALSE(registro.RecarregaRegistro(0, &lido));
    EXPECT_EQ(lido.GetNumeroCOO(), 99u);
    EXPECT_EQ(registro.GetRegistro(0)->GetNumeroCOO(), 10u);
}

// The data layer answers the request for position 1 with the coupon of position 2. Taking it would
// put COO 31 under the wrong key, so the cached COO must stay 0.
TEST_F(RegistroCupons, ReloadIgnoresAnAnswerForAnotherPosition) {
    Carrega(2);
    dados.DefineRegistro(1u, Cupom(20261201, 1));
    ASSERT_NE(registro.GetRegistro(0), nullptr);
    CQHDadosCupom outro = Cupom(20261201, 2);
    outro.SetNumeroCOO(31);
    dados.RemoveRegistros<CQHDadosCupom>();
    dados.DefineRegistro(1u, outro);
    EXPECT_FALSE(registro.RecarregaRegistro(0));
    EXPECT_EQ(registro.GetRegistro(0)->GetNumeroCOO(), 0u);
}

TEST_F(RegistroCupons, ReloadReadsTheWholeCouponIntoItsCacheEntry) {
    Carrega(2);
    dados.DefineRegistro(1u, Cupom(20261201, 2));
    // Caches the coupon before it changes, so the last check proves the cached copy was replaced
    // and not just read for the first time.
    ASSERT_NE(registro.GetRegistro(1), nullptr);
    CQHDadosCupom novo = Cupom(20261201, 2, 4);
    dados.DefineRegistro(1u, novo);
    CMyQHDadosCupom lido;
    EXPECT_TRUE(registro.RecarregaRegistro(1, &lido));
    EXPECT_EQ(dados.UltimosNumeros("LePonteirosCupomFiscal"),
              (std::vector<uint64_t>{1, 0xFFFFFFFFu}));
    EXPECT_EQ(lido.GetSituacao(), 4);
    EXPECT_EQ(registro.GetRegistro(1)->GetSituacao(), 4);
}

// Index 2 is the first one past a list of two. The call count of 0 shows that the range check
// comes before the read.
TEST_F(RegistroCupons, ReloadOutsideTheListReadsNothing) {
    Carrega(2);
    for (int posicao : {-1, 2, 50}) EXPECT_FALSE(registro.RecarregaRegistro(posicao));
    EXPECT_EQ(dados.Chamadas("LePonteirosCupomFiscal"), 0);
}
