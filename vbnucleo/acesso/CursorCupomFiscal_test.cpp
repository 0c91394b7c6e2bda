/*
 * Checks the cursor through the real facade, CQHBufferDados, over a back end that answers by
 * position. The fixture stores 40 coupons numbered from COO 1001, so index i must always give 1001
 * + i, and the tests tell a held batch from a new read by the cursor's call count or by the coupon
 * returned. They cover a full walk, jumps, a replaced list, a failed call and a position without a
 * coupon.
 */
#include "vbnucleo/acesso/CursorCupomFiscal.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "test/support/AcessoPorPosicaoTeste.h"
#include "vbnucleo/acesso/QHBufferDados.h"

namespace {

class CCursorCupomFiscalTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The factory copies the shared pointer, so the back end it makes and the test look at the
        // same data and call counts.
        auto dados = dados_;
        CQHAcesso::DefineFabricaBackEnd([dados](bool) -> std::unique_ptr<CQHAcessoBase> {
            return std::make_unique<CAcessoPorPosicaoTeste>(dados);
        });
        CQHDadosInicializa inicializa;
        inicializa.SetEmpresa("EMP01");
        inicializa.SetUsuario(1);
        ASSERT_EQ(fachada_.Inicializa(inicializa, true), 0);
        // Some coupons weigh more than others, so batches differ in count.
        posicoes_ = GuardaCuponsPorPosicao(*dados_, kCupons, 1001, 20240105, [](CQHDadosCupom& c) {
            // Every third position carries a message of 600 characters and the others one of 10,
            // which makes the byte budget close batches at different counts.
            c.SetMensagem(std::string(c.GetPosicao() % 3 == 0 ? 600 : 10, 'M'));
        });
    }
    void TearDown() override {
        fachada_.Finaliza();
        // The factory is static and would otherwise go on serving this test's data to later ones.
        CQHAcesso::DefineFabricaBackEnd(nullptr);
    }

    static constexpr uint32_t kCupons = 40;
    std::shared_ptr<CDadosAcessoTeste> dados_ = std::make_shared<CDadosAcessoTeste>();
    CQHBufferDados fachada_;
    std::vector<_REG_QH_POSICAO_CUPOMPS> posicoes_;
};

TEST_F(CCursorCupomFiscalTest, AWalkReadsEveryCouponOnceInOrderAcrossBatches) {
    // A budget of a few coupons splits the day into many batches.
    CCursorCupomFiscal cursor(0x7, 2000);
    for (uint32_t i = 0; i < kCupons; ++i) {
        const CQHDadosCupom* cupom = nullptr;
        ASSERT_EQ(cursor.Le(&fachada_, kCupons, posicoes_.data(), i, &cupom), 0) << i;
        ASSERT_NE(cupom, nullptr);
        EXPECT_EQ(cupom->GetNumeroCOO(), 1001 + i);
    }
    // With 40 coupons the calls must number from 4 to 19: enough to prove that the walk was split,
    // few enough to prove that it was batched.
    EXPECT_GT(cursor.GetLeituras(), 3u);
    EXPECT_LT(cursor.GetLeituras(), kCupons / 2);
    // One back end read for each coupon: no coupon is fetched again when the walk passes from one
    // batch to the next.
    EXPECT_EQ(dados_->Chamadas("LePonteirosCupomFiscal"), static_cast<int>(kCupons));
    EXPECT_EQ(dados_->UltimosNumeros("LePonteirosCupomFiscal"), (std::vector<uint64_t>{1, 0x7}));
}

TEST_F(CCursorCupomFiscalTest, AnIndexOutsideTheBatchReadsFromThere) {
    CCursorCupomFiscal cursor(0x7, 2000);
    const CQHDadosCupom* cupom = nullptr;
    ASSERT_EQ(cursor.Le(&fachada_, kCupons, posicoes_.data(), 30, &cupom), 0);
    EXPECT_EQ(cupom->GetNumeroCOO(), 1031u);
    ASSERT_EQ(cursor.Le(&fachada_, kCupons, posicoes_.data(), 2, &cupom), 0);
    EXPECT_EQ(cupom->GetNumeroCOO(), 1003u);
    ASSERT_EQ(cursor.Le(&fachada_, kCupons, posicoes_.data(), 3, &cupom), 0);
    EXPECT_EQ(cupom->GetNumeroCOO(), 1004u);
    // Index 30 and index 2 each cost a call, while index 3 came from the batch that began at 2.
    EXPECT_EQ(cursor.GetLeituras(), 2u);
    // One past the last index is refused before any call is made, and the pointer left by the
    // previous read is set to null.
    EXPECT_EQ(cursor.Le(&fachada_, kCupons, posicoes_.data(), kCupons, &cupom),
              CCursorCupomFiscal::kSemCupom);
    EXPECT_EQ(cupom, nullptr);
}

TEST_F(CCursorCupomFiscalTest, OtherPositionsAreNeverAnsweredFromTheBatchHeld) {
    CCursorCupomFiscal cursor(0x7);
    const CQHDadosCupom* cupom = nullptr;
    ASSERT_EQ(cursor.Le(&fachada_, kCupons, posicoes_.data(), 0, &cupom), 0);
    // The reversed copy has the same size and is asked for the same index, so the address of the
    // list is all that tells it apart. Its first position is the last coupon, 1000 + 40 = 1040.
    std::vector<_REG_QH_POSICAO_CUPOMPS> outras(posicoes_.rbegin(), posicoes_.rend());
    ASSERT_EQ(cursor.Le(&fachada_, kCupons, outras.data(), 0, &cupom), 0);
    EXPECT_EQ(cupom->GetNumeroCOO(), 1000 + kCupons);
}

TEST_F(CCursorCupomFiscalTest, AFailedReadIsTheFacadesStatusAndNothingIsKept) {
    CCursorCupomFiscal cursor(0x7);
    dados_->DefineFalha("LePonteirosCupomFiscal", -7, 0, 1);
    const CQHDadosCupom* cupom = nullptr;
    EXPECT_EQ(cursor.Le(&fachada_, kCupons, posicoes_.data(), 0, &cupom), -7);
    EXPECT_EQ(cupom, nullptr);
    EXPECT_EQ(fachada_.GetUltimoErro()->GetHr(), -7);
    // The same index is asked again: the failed call left no batch behind, so this one reads
    // afresh and gets the first coupon.
    ASSERT_EQ(cursor.Le(&fachada_, kCupons, posicoes_.data(), 0, &cupom), 0);
    EXPECT_EQ(cupom->GetNumeroCOO(), 1001u);
}

TEST_F(CCursorCupomFiscalTest, APositionWithoutACouponIsSaidSo) {
    // The gap ends the batch that starts at index 4. Asking for 5 finds no coupon, and asking for
    // 6 starts a new batch there, so the coupons after the gap do not shift by one place.
    posicoes_[5].Posicao = 999;
    CCursorCupomFiscal cursor(0x7);
    const CQHDadosCupom* cupom = nullptr;
    ASSERT_EQ(cursor.Le(&fachada_, kCupons, posicoes_.data(), 4, &cupom), 0);
    EXPECT_EQ(cursor.Le(&fachada_, kCupons, posicoes_.data(), 5, &cupom),
              CCursorCupomFiscal::kSemCupom);
    EXPECT_EQ(cupom, nullptr);
    ASSERT_EQ(cursor.Le(&fachada_, kCupons, posicoes_.data(), 6, &cupom), 0);
    EXPECT_EQ(cupom->GetNumeroCOO(), 1007u);
}

}  // namespace
