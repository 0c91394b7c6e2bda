/*
 * Runs the rate report over sample coupons held in the test data and checks what reaches the test
 * generator. A test stores its coupons, if any, picks field codes, calls Executa with the
 * fixture's filter, then checks the status and, where they matter, the lines or the coupon search
 * that was made. The chosen codes shape the result: those above 200 split a day and ECF into its
 * rates.
 */
#include "vbnucleo/fiscais/QHRelatorioTotalizadoresAliquotas.h"

#include "vbnucleo/base/QHTabelasCodigo.h"
#include "vbnucleo/fiscais/RelatorioTeste.h"
#include "vbnucleo/registros/QHDadosFiltroRelTotalizadoresAliquotas.h"

namespace {

class TotalizadoresAliquotasTeste : public RelatorioTeste {
protected:
    CQHDadosFiltroRelTotalizadoresAliquotas filtro_;
};

TEST_F(TotalizadoresAliquotasTeste, SumsPerRateAndSituationWithoutCancelledItems) {
    DefineCupom(100, CupomExemplo());
    Gerador().campos = {101, 102, 103, 104, 105, 106, 107, 201, 202, 203};
    CQHRelatorioTotalizadoresAliquotas relatorio;
    EXPECT_EQ(Executa(relatorio, filtro_), 0);
    const auto linhas = Linhas();
    // 18% T (70,00) and 18% F (7,00); the cancelled 12% item is left out.
    ASSERT_EQ(linhas.size(), 2u);
    ConfereLinha(linhas[0], {{101, "001", 6, 1},
                             {102, "Loja Centro", 40, 1},
                             {103, "ECF01", 26, 1},
                             {104, "ZV", 30, 1},
                             {105, "ZV-1", 22, 1},
                             {106, "ZV2026ECF00000000001", 30, 1},
                             {107, "17/03/2026", 12, 1}});
    std::vector<std::vector<std::string>> taxas;
    for (const auto& linha : linhas) {
        const auto t = Textos(linha);
        // The first seven texts are the main fields 101 to 107, so what remains is 201 to 203:
        // situation, rate and total.
        taxas.push_back({t.begin() + 7, t.end()});
    }
    // Rate key hash (low rate word << 8 | situation) mod 17 orders them.
    const uint32_t baldeT = ((180000u << 8) | 'T') % 17, baldeF = ((180000u << 8) | 'F') % 17;
    // Here T gives 46080084 % 17 = 3 and F gives 46080070 % 17 = 6, so T is expected first; the
    // swap keeps the expectation tied to the hash.
    std::vector<std::vector<std::string>> esperado = {{GetTextoCaractere('T'), "18,00", "70,00"},
                                                      {GetTextoCaractere('F'), "18,00", "7,00"}};
    if (baldeF < baldeT) std::swap(esperado[0], esperado[1]);
    EXPECT_EQ(taxas, esperado);
    EXPECT_TRUE(linhas[1].subordinada);
    ASSERT_EQ(Dados().filtrosCupom.size(), 1u);
    EXPECT_EQ(Dados().filtrosCupom[0].Situacao, 5);
    EXPECT_EQ(Dados().filtrosCupom[0].TipoOrigem, 0x57);
}

TEST_F(TotalizadoresAliquotasTeste, WithoutRateFieldsOneLinePerDayAndEcf) {
    DefineCupom(100, CupomExemplo());
    CQHDadosCupom outro = CupomExemplo();
    // A different date alone makes a second group key. With no rate field chosen, the coupon's two
    // rates add no further lines.
    outro.SetDataMovimentacao(20260318);
    DefineCupom(101, outro);
    Gerador().campos = {107};
    CQHRelatorioTotalizadoresAliquotas relatorio;
    EXPECT_EQ(Executa(relatorio, filtro_), 0);
    EXPECT_EQ(Linhas().size(), 2u);
}

TEST_F(TotalizadoresAliquotasTeste, FailedCouponReadReturnsItsStatus) {
    DefineCupom(100, CupomExemplo());
    _REG_QH_POSICAO_CUPOMPS perdida{};
    perdida.Posicao = 101;
    // No coupon is stored for position 101, so its read fails, and that status must come out
    // although coupon 100 can be read.
    Dados().posicoesCupom.push_back(perdida);
    Gerador().campos = {203};
    CQHRelatorioTotalizadoresAliquotas relatorio;
    EXPECT_EQ(Executa(relatorio, filtro_), CDadosAcessoTeste::kNaoEncontrado);
}

TEST_F(TotalizadoresAliquotasTeste, NoCouponNoData) {
    Gerador().campos = {203};
    CQHRelatorioTotalizadoresAliquotas relatorio;
    EXPECT_EQ(Executa(relatorio, filtro_), 99);
}

}  // namespace
