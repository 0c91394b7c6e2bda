/*
 * Checks the static rules of CQHRegrasControle, mostly at the borders of their ranges. Key codes
 * are tried at both ends and just outside, and message kinds against literal texts and colour
 * values. The synchronisation tests build a notice, apply it to a fresh monitoring record and read
 * back the stamps, first bit by bit through a parameter table, then for the fields that must stay
 * untouched. The last test covers the ERP document kinds.
 */
#include "vbnucleo/registros/QHRegrasControle.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "vbnucleo/registros/QHRegrasMestre.h"

namespace {

// 96 and 105 are the ends of the keypad range and map to 48 and 57. 106 lies just past it and must
// come back unchanged, as must the plain digit 53 and F1 (112).
TEST(CQHRegrasControle, KeypadDigitsAreStoredAsDigits) {
    EXPECT_EQ(CQHRegrasControle::TeclaGravada(96), 48);
    EXPECT_EQ(CQHRegrasControle::TeclaGravada(105), 57);
    EXPECT_EQ(CQHRegrasControle::TeclaGravada(53), 53);
    EXPECT_EQ(CQHRegrasControle::TeclaGravada(112), 112);
    EXPECT_EQ(CQHRegrasControle::TeclaGravada(106), 106);
}

// The accepted keys are the two ends of each range; 96 and 105 pass because they are turned into
// digits first.
TEST(CQHRegrasControle, ShortcutsTakeDigitsLettersAndFunctionKeys) {
    for (int tecla : {48, 57, 65, 90, 96, 105, 112, 123}) {
        EXPECT_TRUE(CQHRegrasControle::TeclaPermitida(static_cast<uint8_t>(tecla))) << tecla;
    }
    // Mostly the neighbours of the accepted ranges: 47 and 58 around the digits, 64 and 91 around
    // the letters, 111 and 124 around F1 to F12. The expression 97 + 9 is 106, the code after the
    // last keypad digit.
    for (int tecla : {0, 13, 27, 47, 58, 64, 91, 97 + 9, 111, 124}) {
        EXPECT_FALSE(CQHRegrasControle::TeclaPermitida(static_cast<uint8_t>(tecla))) << tecla;
    }
}

// Expected colours are written as 0x00BBGGRR, so red appears in the lowest byte and blue in the
// highest one used. Kind 4 is the first without a text.
TEST(CQHRegrasControle, CheckMessageKindsTextsAndColours) {
    EXPECT_EQ(CQHRegrasControle::TextoTipoMensagem(0), "Erro");
    EXPECT_EQ(CQHRegrasControle::TextoTipoMensagem(1), "Aviso");
    EXPECT_EQ(CQHRegrasControle::TextoTipoMensagem(2), "Informação");
    EXPECT_EQ(CQHRegrasControle::TextoTipoMensagem(3), "Cabeçalho");
    EXPECT_EQ(CQHRegrasControle::TextoTipoMensagem(4), "");
    EXPECT_EQ(CQHRegrasControle::CorTipoMensagem(0), 0x0000FFu);  // red
    EXPECT_EQ(CQHRegrasControle::CorTipoMensagem(1), 0x00C8C8u);  // olive 200,200,0
    EXPECT_EQ(CQHRegrasControle::CorTipoMensagem(2), 0xFF0000u);  // blue
    EXPECT_EQ(CQHRegrasControle::CorTipoMensagem(3), 0x00C800u);  // green 0,200,0
}

using M = CQHDadosMonitoramentoSincronizacao;
using R = CQHRegrasMestre;

// One notice bit and the getters of the pair it must stamp, held as member pointers so that one
// test body reads any pair.
struct CasoSincronizacao {
    uint32_t flags;
    uint32_t (M::*data)() const;
    uint32_t (M::*hora)() const;
};

class InfoSincronizacao : public testing::TestWithParam<CasoSincronizacao> {};

// Date and hour have different values, so swapped setters would show. The notice carries no
// movement date, so that field must remain 0 in the fresh record.
TEST_P(InfoSincronizacao, BitsStampTheirPair) {
    CQHDadosInfoSincronizacao info;
    info.SetFlagsAtualizacao(GetParam().flags);
    CQHDadosMonitoramentoSincronizacao monitoramento;
    CQHRegrasControle::AplicaInfoSincronizacao(monitoramento, info, 20250301, 101010);
    EXPECT_EQ((monitoramento.*GetParam().data)(), 20250301u);
    EXPECT_EQ((monitoramento.*GetParam().hora)(), 101010u);
    EXPECT_EQ(monitoramento.GetDataUltimoMovimento(), 0u);
}

// Products and units of measure each have a case although they share a pair, and so do branches,
// users and messages. This proves that a single bit of a combined mask is enough to stamp it.
INSTANTIATE_TEST_SUITE_P(
    CQHRegrasControle, InfoSincronizacao,
    testing::Values(CasoSincronizacao{R::kTabelaClientes, &M::GetDataAtualizacaoCliente,
                                      &M::GetHoraAtualizacaoCliente},
                    CasoSincronizacao{R::kTabelaVendedores, &M::GetDataAtualizacaoVendedor,
                                      &M::GetHoraAtualizacaoVendedor},
                    CasoSincronizacao{R::kTabelaFormasPagamento, &M::GetDataAtualizacaoFormaPagto,
                                      &M::GetHoraAtualizacaoFormaPagto},
                    CasoSincronizacao{R::kTabelaCondicoesPagamento,
                                      &M::GetDataAtualizacaoCondicaoPagto,
                                      &M::GetHoraAtualizacaoCondicaoPagto},
                    CasoSincronizacao{R::kTabelaTabPrecos, &M::GetDataAtualizacaoTabPrecos,
                                      &M::GetHoraAtualizacaoTabPrecos},
                    CasoSincronizacao{R::kTabelaProdutosServicos, &M::GetDataAtualizacaoProdServ,
                                      &M::GetHoraAtualizacaoProdServ},
                    CasoSincronizacao{R::kTabelaUnidadesMedida, &M::GetDataAtualizacaoProdServ,
                                      &M::GetHoraAtualizacaoProdServ},
                    CasoSincronizacao{R::kTabelaEmissoresECF, &M::GetDataAtualizacaoECF,
                                      &M::GetHoraAtualizacaoECF},
                    CasoSincronizacao{R::kTabelaEstoqueProdutos, &M::GetDataAtualizacaoEstoque,
                                      &M::GetHoraAtualizacaoEstoque},
                    CasoSincronizacao{R::kTabelaFiliais, &M::GetDataAtualizacaoControle,
                                      &M::GetHoraAtualizacaoControle},
                    CasoSincronizacao{R::kTabelaUsuarios, &M::GetDataAtualizacaoControle,
                                      &M::GetHoraAtualizacaoControle},
                    CasoSincronizacao{R::kTabelaMensagens, &M::GetDataAtualizacaoControle,
                                      &M::GetHoraAtualizacaoControle},
                    CasoSincronizacao{CQHRegrasControle::kSincronizacaoBaseCentral,
                                      &M::GetDataAtualizacaoBaseCentral,
                                      &M::GetHoraAtualizacaoBaseCentral}));

// Compares the whole record with an expected one, so a stamp in any field that the record's
// equality covers would fail, not just in the fields named here.
TEST(CQHRegrasControle, UploadNoticeStampsOnlyTheCentralBaseAndMovementDate) {
    CQHDadosInfoSincronizacao info;
    info.SetFlagsAtualizacao(CQHRegrasControle::kSincronizacaoBaseCentral);
    info.SetDataUltimoMovimento(20250228);
    CQHDadosMonitoramentoSincronizacao monitoramento;
    // A value set beforehand, repeated in the expected record, shows that applying a notice leaves
    // the station's pointer alone.
    monitoramento.SetPonteiroECF(3);
    CQHRegrasControle::AplicaInfoSincronizacao(monitoramento, info, 20250301, 101010);

    CQHDadosMonitoramentoSincronizacao esperado;
    esperado.SetPonteiroECF(3);
    esperado.SetDataAtualizacaoBaseCentral(20250301);
    esperado.SetHoraAtualizacaoBaseCentral(101010);
    esperado.SetDataUltimoMovimento(20250228);
    EXPECT_TRUE(monitoramento == esperado);
}

// The client bit makes the notice do real work, yet its movement date is 0, so the stored 20240101
// must survive. The central-base date stays 0 because its bit is not set.
TEST(CQHRegrasControle, ZeroMovementDateKeepsTheStoredOne) {
    CQHDadosInfoSincronizacao info;
    info.SetFlagsAtualizacao(R::kTabelaClientes);
    CQHDadosMonitoramentoSincronizacao monitoramento;
    monitoramento.SetDataUltimoMovimento(20240101);
    CQHRegrasControle::AplicaInfoSincronizacao(monitoramento, info, 20250301, 101010);
    EXPECT_EQ(monitoramento.GetDataUltimoMovimento(), 20240101u);
    EXPECT_EQ(monitoramento.GetDataAtualizacaoBaseCentral(), 0u);
}

// Origin 32 is tried with both coupon operations: it changes the invoice from '7' to '9' but
// leaves the plain coupon at '7'. Operation 0 is unknown and gives the number 0.
TEST(CQHRegrasControle, ErpDocumentKindOfEachIntegration) {
    EXPECT_EQ(CQHRegrasControle::OperacaoVelmo(CQHRegrasControle::kIntegracaoCupom, 1), '7');
    EXPECT_EQ(CQHRegrasControle::OperacaoVelmo(CQHRegrasControle::kIntegracaoNotaDeCupom, 1), '7');
    EXPECT_EQ(CQHRegrasControle::OperacaoVelmo(CQHRegrasControle::kIntegracaoNotaDeCupom, 32), '9');
    EXPECT_EQ(CQHRegrasControle::OperacaoVelmo(CQHRegrasControle::kIntegracaoCupom, 32), '7');
    EXPECT_EQ(CQHRegrasControle::OperacaoVelmo(CQHRegrasControle::kIntegracaoMapaResumo, 0), '8');
    EXPECT_EQ(CQHRegrasControle::OperacaoVelmo(0, 0), 0);
}

}  // namespace
