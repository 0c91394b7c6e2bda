/*
 * Checks that a fiscal printer and its list of tax rates survive the crossing to a plain record
 * and back, and that the rate count follows the list. Aliquota and Emissor build seeded objects,
 * which are sent with CopiarPara or set beside records filled by hand, then read with CopiarDe.
 * The last case compares the width of the lot date in two stock records.
 */
#include "vbnucleo/integracao/QHVQDadosEmissorECF.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "vbnucleo/integracao/PreenchimentoVelmo.h"
#include "vbnucleo/integracao/QHVQDadosLoteEstoque.h"
#include "vbnucleo/integracao/QHVQDadosSaldoEstoque.h"
#include "vbnucleo/integracao/VelmoTeste.h"
#include "vbnucleo/registros/InvalidArgException.h"

namespace {

using preenchimento_velmo::ConfereCampos;
using preenchimento_velmo::Preenche;
using velmo_teste::Campo;
using velmo_teste::Registro;

CQHVQDadosEmissorECFAliquota Aliquota(int semente) {
    CQHVQDadosEmissorECFAliquota aliquota;
    Preenche(aliquota, semente);
    return aliquota;
}

// The printer's own fields use seed 5 and its rates use 10 upwards, so Emissor(3) holds rates
// seeded 10, 11 and 12 in that order.
CQHVQDadosEmissorECF Emissor(int aliquotas) {
    CQHVQDadosEmissorECF emissor;
    Preenche(emissor, 5);
    for (int i = 0; i < aliquotas; ++i) emissor.AdicionaAliquota(Aliquota(10 + i));
    return emissor;
}

TEST(CQHVQDadosEmissorECF, RoundTripKeepsEveryFieldAndRateInOrder) {
    const CQHVQDadosEmissorECF original = Emissor(3);
    Registro<CQHVQDadosEmissorECF> enviado;
    original.CopiarPara(&enviado.r);
    // The rate count sits at byte 8 of the record and the array pointer at byte 144.
    EXPECT_EQ(Campo<uint32_t>(enviado.r, 8), 3u);
    ASSERT_NE(Campo<void*>(enviado.r, 144), nullptr);

    CQHVQDadosEmissorECF recebido;
    recebido.CopiarDe(&enviado.r);
    ConfereCampos(original, recebido);
    ASSERT_EQ(recebido.GetQuantidadeAliquota(), 3);
    EXPECT_EQ(recebido.GetQuantAliquotas(), 3u);
    for (int i = 0; i < 3; ++i) ConfereCampos(recebido.GetAliquota(i), original.GetAliquota(i));
    // The object must not hold on to the sender's array, which can be freed while the object lives
    // on.
    EXPECT_EQ(Campo<void*>(recebido.GetDados(), 144), nullptr);
    // With three rates the valid indexes are 0 to 2, so 3 is the first one refused.
    EXPECT_THROW(recebido.GetAliquota(3), CInvalidArgException);
}

TEST(CQHVQDadosEmissorECF, NullRateArrayGivesNoRatesAndCountZero) {
    REG_VQQH_EMISSOR_ECF_V03 r{};
    // Four rates are announced but the array pointer stays null; trusting the count would mean
    // reading through null.
    r.QuantAliquotas = 4;
    CQHVQDadosEmissorECF emissor;
    emissor.CopiarDe(&r);
    EXPECT_EQ(emissor.GetQuantidadeAliquota(), 0);
    EXPECT_EQ(emissor.GetQuantAliquotas(), 0u);
}

TEST(CQHVQDadosEmissorECF, FourRatesReceivedGiveFourInListAndCount) {
    Registro<CQHVQDadosEmissorECF> recebido;
    // The record is filled by hand, not by CopiarPara, so CopiarDe is tested apart from the code
    // that sends.
    recebido.r.QuantAliquotas = 4;
    recebido.r.ListaAliquota = velmo_teste::ArrayDe<REG_VQQH_EMISSOR_ECF_ALIQUOTA_V01>(
        {Aliquota(1), Aliquota(2), Aliquota(3), Aliquota(4)});
    CQHVQDadosEmissorECF emissor;
    emissor.CopiarDe(&recebido.r);
    EXPECT_EQ(emissor.GetQuantidadeAliquota(), 4);
    EXPECT_EQ(emissor.GetQuantAliquotas(), 4u);
    ConfereCampos(emissor.GetAliquota(3), Aliquota(4));
}

TEST(CQHVQDadosEmissorECF, SetQuantAliquotasChangesOnlyTheRecordCopy) {
    CQHVQDadosEmissorECF emissor = Emissor(2);
    // After this the record copy says 9 and the list has 2 rates; the sent record must say 2,
    // since its array has only two elements.
    emissor.SetQuantAliquotas(9);
    EXPECT_EQ(emissor.GetQuantidadeAliquota(), 2);
    Registro<CQHVQDadosEmissorECF> enviado;
    emissor.CopiarPara(&enviado.r);
    EXPECT_EQ(velmo_teste::Valor(enviado.r.QuantAliquotas), 2u);
    CQHVQDadosEmissorECF recebido;
    recebido.CopiarDe(&enviado.r);
    EXPECT_EQ(recebido.GetQuantidadeAliquota(), 2);
}

TEST(CQHVQDadosSaldoEstoque, LotDatesAreSixteenBitsHereAndThirtyTwoInTheLot) {
    CQHVQDadosSaldoEstoque saldo;
    // 45000 fits in 16 bits only when unsigned (the signed limit is 32767), so a signed field
    // would give back a negative date.
    saldo.SetLoteDataValidade(45000);
    EXPECT_EQ(Campo<uint16_t>(saldo.GetDados(), 52), 45000u);
    CQHVQDadosLoteEstoque lote;
    lote.SetLoteDataValidade(45000);
    EXPECT_EQ(Campo<uint32_t>(lote.GetDados(), 4), 45000u);
    EXPECT_EQ(static_cast<uint32_t>(saldo.GetLoteDataValidade()), lote.GetLoteDataValidade());
}

}  // namespace
