/*
 * Checks the card payment report against the shared sample coupon. The tests cover the full set of
 * printed fields, the payment form filter, a choice of main fields alone and a coupon that cannot
 * be read.
 */
#include "vbnucleo/fiscais/QHRelatorioTransacoesTEF.h"

#include "vbnucleo/base/QHTabelasCodigo.h"
#include "vbnucleo/fiscais/RelatorioTeste.h"
#include "vbnucleo/registros/QHDadosFiltroRelTransacoesTEF.h"

namespace {

class TransacoesTEFTeste : public RelatorioTeste {
protected:
    CQHDadosFiltroRelTransacoesTEF filtro_;
};

// Each row holds a field code, its expected text, the column width and the field type, 32 for
// amounts and 1 for text. The table supplies both the chosen codes and the expected line, so the
// two stay in the same order.
const std::vector<CampoEsperado> kCamposTEF = {
    {101, "17/03/2026", 12, 1},
    {103, "10:15:30", 12, 1},
    {104, "77,00", 16, 32},
    {105, "ECF01", 10, 1},
    {108, "ZV2026ECF00000000001", 30, 1},
    {110, "Loja Centro Ltda", 150, 1},
    {113, "Vendedor Um", 52, 1},
    {115, "Maria Souza", 52, 1},
    {201, "03", 12, 1},
    {202, "Cartao Credito", 52, 1},
    {203, "CARTAO", 16, 1},
    {301, "47,00", 16, 32},
    {303, "0,00", 16, 32},
    {305, "17/03/2026", 12, 1},
    {306, "10:16:00", 12, 1},
    {308, "REDE", 10, 1},
    {309, "000123", 14, 1},
    {311, "AUT1", 8, 1},
    {313, "VISA", 14, 1},
    {314, "0", 3, 1},
    {316, "", 26, 1},
    {317, GetNomeSituacaoTransacaoTEF(0), 23, 1},
};

TEST_F(TransacoesTEFTeste, OnlyCardPaymentsGiveLines) {
    DefineCupom(100, CupomExemplo());
    Gerador().campos = Codigos(kCamposTEF);
    CQHRelatorioTransacoesTEF relatorio;
    EXPECT_EQ(Executa(relatorio, filtro_), 0);
    const auto linhas = Linhas();
    // The coupon totals 77,00 and its card payment is 47,00; whatever paid the rest must not add a
    // line.
    ASSERT_EQ(linhas.size(), 1u);
    ConfereLinha(linhas[0], kCamposTEF);
    ASSERT_EQ(Dados().filtrosCupom.size(), 1u);
    EXPECT_EQ(Dados().filtrosCupom[0].TipoOrigem, 0x17);
    EXPECT_EQ(Dados().filtrosCupom[0].Situacao, 5);
}

TEST_F(TransacoesTEFTeste, AnotherPaymentFormInTheFilterKeepsNoLine) {
    DefineCupom(100, CupomExemplo());
    Gerador().campos = {202};
    // The sample's card payment uses another form than 6, so the coupon is found but its payment
    // is filtered out.
    filtro_.SetPonteiroFormaPagto(6);
    CQHRelatorioTransacoesTEF relatorio;
    EXPECT_EQ(Executa(relatorio, filtro_), 99);
}

TEST_F(TransacoesTEFTeste, OnlyMainFieldsGiveNoData) {
    DefineCupom(100, CupomExemplo());
    // Neither code is above 200, so the payments are never visited and no record is added.
    Gerador().campos = {101, 115};
    CQHRelatorioTransacoesTEF relatorio;
    EXPECT_EQ(Executa(relatorio, filtro_), 99);
}

TEST_F(TransacoesTEFTeste, FailedCouponReadReturnsItsStatus) {
    DefineCupom(100, CupomExemplo());
    _REG_QH_POSICAO_CUPOMPS perdida{};
    // Nothing is stored for position 101, so its read fails and the status must replace the normal
    // result.
    perdida.Posicao = 101;
    Dados().posicoesCupom.push_back(perdida);
    Gerador().campos = {301};
    CQHRelatorioTransacoesTEF relatorio;
    EXPECT_EQ(Executa(relatorio, filtro_), CDadosAcessoTeste::kNaoEncontrado);
}

}  // namespace
