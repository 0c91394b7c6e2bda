/*
 * Runs the payments report on a sample coupon and compares its lines with expected texts. Each
 * test registers the coupon or position it needs, chooses the field codes, runs the report through
 * Executa and then reads the lines. Between them they cover the formatting of fields, the sharing
 * of instalment amounts between forms, the line structure of several payments, and a failed read.
 */
#include "vbnucleo/fiscais/QHRelatorioPagamentosPorCupom.h"

#include "vbnucleo/base/QHTabelasCodigo.h"
#include "vbnucleo/fiscais/RelatorioTeste.h"
#include "vbnucleo/registros/QHDadosFiltroRelCuponsEmitidos.h"

namespace {

class PagamentosPorCupomTeste : public RelatorioTeste {
protected:
    CQHDadosFiltroRelCuponsEmitidos filtro_;
};

// Expected first line, giving code, text, size and kind, where kind 32 marks values and 1 text.
// The change of -7,00 follows from 70,00 received against 77,00 due.
const std::vector<CampoEsperado> kCamposPGT = {
    {101, "001", 6, 1},
    {103, "ECF01", 10, 1},
    {106, "000123", 8, 1},
    {109, "10:15:30", 12, 1},
    {115, "Maria Souza", 200, 1},
    {116, GetCodigoTipoPessoa('F'), 2, 1},
    {117, "123.456.789-09", 20, 1},
    {119, "Olinda", 42, 1},
    {124, "77,00", 16, 32},
    {126, "-7,00", 16, 32},
    {201, "77,00", 16, 32},
    {205, "AV", 12, 1},
    {206, "A Vista", 52, 1},
    {301, "30,00", 16, 32},
    {303, GetNomeTipoPagamento(1), 9, 1},
    {305, "01", 12, 1},
    {306, "Dinheiro", 52, 1},
    {401, "", 1, 32},
    {402, "30,00", 16, 32},
    {403, "17/04/2026", 12, 1},
    {404, "1", 10, 1},
    {501, "0,00", 16, 32},
    {512, "Física", 8, 1},
};

TEST_F(PagamentosPorCupomTeste, FieldTable) {
    DefineCupom(100, CupomExemplo());
    // The table serves both as the choice of fields and as the expectation, so a new row is tested
    // without further edits.
    Gerador().campos = Codigos(kCamposPGT);
    CQHRelatorioPagamentosPorCupom relatorio;
    EXPECT_EQ(Executa(relatorio, filtro_), 0);
    const auto linhas = Linhas();
    ASSERT_FALSE(linhas.empty());
    ConfereLinha(linhas[0], kCamposPGT);
}

TEST_F(PagamentosPorCupomTeste,
       EntriesApplyWhatIsOpenAndAnIndexOutsideTheListLeavesTheInstalmentCleared) {
    DefineCupom(100, CupomExemplo());
    Gerador().campos = {306, 402, 403, 404};
    CQHRelatorioPagamentosPorCupom relatorio;
    EXPECT_EQ(Executa(relatorio, filtro_), 0);
    std::vector<std::vector<std::string>> textos;
    // The last two rows have an empty form name because the card's form is cleared after its first
    // entry.
    for (const auto& linha : Linhas()) textos.push_back(Textos(linha));
    // Cash pays 30,00 of the first instalment; the card's first entry finds
    // 10,00 open, its second the whole second instalment, and its third names
    // no instalment: nothing applied, the instalment left cleared.
    EXPECT_EQ(textos, (std::vector<std::vector<std::string>>{
                          {"Dinheiro", "30,00", "17/04/2026", "1"},
                          {"Cartao Credito", "10,00", "17/04/2026", "1"},
                          {"", "37,00", "17/05/2026", "2"},
                          {"", "0,00", "00/00/0000", "0"},
                      }));
}

TEST_F(PagamentosPorCupomTeste, TwoPaymentsOfOneAndThreeFormsGiveFourLines) {
    CQHDadosCupom cupom = CupomExemplo();
    CQHDadosCupomPagamento segundo = cupom.GetPagamento(0);
    // Copied before either payment is changed, so both start from the sample's cash and card
    // forms. The first is then cut to cash alone, and the second gets cash again as its third
    // form.
    CQHDadosCupomPagamento primeiro = segundo;
    primeiro.RemoveTodosFormaPagamento();
    primeiro.AdicionaFormaPagamento(segundo.GetFormaPagamento(0));
    segundo.AdicionaFormaPagamento(segundo.GetFormaPagamento(0));
    cupom.RemoveTodosPagamento();
    cupom.AdicionaPagamento(primeiro);
    cupom.AdicionaPagamento(segundo);
    DefineCupom(100, cupom);
    // No instalment field is chosen, so the card's entries do not split its line: one form plus
    // three forms give four lines.
    Gerador().campos = {106, 201, 306};
    CQHRelatorioPagamentosPorCupom relatorio;
    EXPECT_EQ(Executa(relatorio, filtro_), 0);
    const auto linhas = Linhas();
    ASSERT_EQ(linhas.size(), 4u);
    EXPECT_FALSE(linhas[0].subordinada);
    EXPECT_EQ(Textos(linhas[1]), (std::vector<std::string>{"", "77,00", "Dinheiro"}));
    // The second form of the same payment no longer repeats the 77,00; its payment was cleared and
    // prints 0,00.
    EXPECT_EQ(Textos(linhas[2]), (std::vector<std::string>{"", "0,00", "Cartao Credito"}));
    EXPECT_TRUE(linhas[3].subordinada);
}

TEST_F(PagamentosPorCupomTeste, FailedCouponReadReturnsItsStatus) {
    // The position points at a coupon that was not registered, so the read fails and its status
    // must come back unchanged through BuscaDados.
    _REG_QH_POSICAO_CUPOMPS perdida{};
    perdida.Posicao = 101;
    Dados().posicoesCupom.push_back(perdida);
    Gerador().campos = {106};
    CQHRelatorioPagamentosPorCupom relatorio;
    EXPECT_EQ(Executa(relatorio, filtro_), CDadosAcessoTeste::kNaoEncontrado);
}

}  // namespace
