/*
 * Runs the coupon report against the fixture's data and checks the lines it produces. A test
 * defines a coupon, sets the chosen field codes on Gerador, runs the report through Executa and
 * then looks at the lines, the recorded filters or the generator's journal. The expected-field
 * table supplies both the codes to choose and the results to compare. FormataNCM is static and is
 * tested without the fixture.
 */
#include "vbnucleo/fiscais/QHRelatorioCuponsEmitidos.h"

#include "vbnucleo/base/QHTabelasCodigo.h"
#include "vbnucleo/fiscais/RelatorioTeste.h"
#include "vbnucleo/registros/QHDadosFiltroRelCuponsEmitidos.h"

namespace {

class CuponsEmitidosTeste : public RelatorioTeste {
protected:
    CQHDadosFiltroRelCuponsEmitidos filtro_;
};

// The columns are the field code, its text, the last argument given to AdicionaString and the
// field type: 1 for text, 32 for kTipoValor, 34 for kTipoQuantidade. Field 122 checks the derived
// change, 70,00 - 77,00 = -7,00. The final entry, 199, has no case in AdicionaCampo and covers the
// AdicionaVazio path.
const std::vector<CampoEsperado> kCamposCFE = {
    {101, "000123", 8, 1},
    {102, "000045", 8, 1},
    {103, "17/03/2026", 12, 1},
    {104, "10:15:30", 12, 1},
    {105, "17/03/2026", 12, 1},
    {106, "V1", 26, 1},
    {107, "Vendedor Um", 200, 1},
    {108, "001", 26, 1},
    {109, "Loja Centro", 200, 1},
    // No client record: the consumer's data.
    {110, "", 26, 1},
    {111, "Maria Souza", 200, 1},
    {112, "123.456.789-09", 20, 1},
    {113, GetCodigoTipoPessoa('F'), 2, 1},
    {114, "Rua B", 42, 1},
    {115, "Olinda", 42, 1},
    {116, "T1", 26, 1},
    {117, "Tabela Varejo", 200, 1},
    {118, "", 26, 1},
    {120, "70,00", 16, 32},
    {121, "77,00", 16, 32},
    {122, "-7,00", 16, 32},
    {126, "77,00", 16, 32},
    {129, GetNomeSituacaoCupom(1), 12, 1},
    {130, "ECF01", 26, 1},
    {131, "ZV", 200, 1},
    {132, "ZV-1", 200, 1},
    {133, GetNomeOrigemDocumento(1), 12, 1},
    {134, "AV", 12, 1},
    {135, "A Vista", 52, 1},
    {201, "0001", 6, 1},
    {202, "7891000100103", 26, 1},
    {203, "Arroz", 200, 1},
    {204, "KG", 4, 1},
    {205, "1,000", 16, 34},
    {206, "10,00", 16, 32},
    {213, "18,00", 16, 32},
    {215, GetTextoCaractere('T'), 2, 1},
    {216, "T01", 6, 1},
    {217, GetNomeSituacaoItem(1), 12, 1},
    {218, "10,00", 16, 32},
    {221, "0,0000", 16, 34},
    {227, "1006.30.21", 16, 1},
    {228, "P11", 26, 1},
    {199, "", 1, 1},
};

TEST_F(CuponsEmitidosTeste, FieldTable) {
    DefineCupom(100, CupomExemplo());
    Gerador().campos = Codigos(kCamposCFE);
    CQHRelatorioCuponsEmitidos relatorio;
    EXPECT_EQ(Executa(relatorio, filtro_), 0);
    const auto linhas = Linhas();
    // The first item on the coupon's line, the other three subordinate.
    ASSERT_EQ(linhas.size(), 4u);
    // Only the first line can match the whole table, since the coupon's records are emptied for
    // the lines that follow.
    ConfereLinha(linhas[0], kCamposCFE);
    EXPECT_TRUE(linhas[3].subordinada);
    ASSERT_EQ(Dados().filtrosCupom.size(), 1u);
    // The filter object was passed as constructed, so these are the values an untouched filter
    // yields in the position search.
    EXPECT_EQ(Dados().filtrosCupom[0].TipoOrigem, 0x57);
    EXPECT_EQ(Dados().filtrosCupom[0].Situacao, 0);
}

TEST_F(CuponsEmitidosTeste, WithoutSubordinateLinesEveryItemRepeatsTheCoupon) {
    DefineCupom(100, CupomExemplo());
    Gerador().campos = {101, 201, 217};
    Gerador().utilizaLinhaSubordinada = false;
    CQHRelatorioCuponsEmitidos relatorio;
    EXPECT_EQ(Executa(relatorio, filtro_), 0);
    const auto linhas = Linhas();
    ASSERT_EQ(linhas.size(), 4u);
    // Index 2 is the third item: its own number and status stand beside the coupon number, which a
    // subordinate line would have left blank.
    EXPECT_EQ(Textos(linhas[2]),
              (std::vector<std::string>{"000123", "0003", GetNomeSituacaoItem(2)}));
}

TEST_F(CuponsEmitidosTeste, FailedCouponReadReturnsItsStatus) {
    DefineCupom(100, CupomExemplo());
    // A position whose coupon cannot be read.
    _REG_QH_POSICAO_CUPOMPS perdida{};
    // Position 101 is listed although no coupon was defined under it, so the read fails with a
    // negative status instead of being skipped.
    perdida.Posicao = 101;
    Dados().posicoesCupom.push_back(perdida);
    Gerador().campos = {101};
    CQHRelatorioCuponsEmitidos relatorio;
    EXPECT_EQ(Executa(relatorio, filtro_), CDadosAcessoTeste::kNaoEncontrado);
    // The generator is still finalised, but the cut report is not concluded.
    const auto diario = Gerador().SemPerguntas();
    EXPECT_EQ(diario.back(), "Comando 6");
    EXPECT_EQ(std::count(diario.begin(), diario.end(), "Comando 5"), 0);
}

// Covers a full code, the early return for empty text and a code shorter than both insert
// positions, where the two points end up side by side.
TEST(CQHRelatorioCuponsEmitidos, NcmGetsItsPoints) {
    EXPECT_EQ(CQHRelatorioCuponsEmitidos::FormataNCM("10063021"), "1006.30.21");
    EXPECT_EQ(CQHRelatorioCuponsEmitidos::FormataNCM(""), "");
    EXPECT_EQ(CQHRelatorioCuponsEmitidos::FormataNCM("123"), "123..");
}

}  // namespace
