/*
 * Tests the operator change report by storing one change record, choosing field codes on the
 * recording generator, running the report through the shared fixture and reading back the recorded
 * lines. The cases cover the field table with one line per payment total, referenced records that
 * cannot be read, a change without payment totals, and a run with no change stored. Widths are
 * compared as well as texts, because a column that loses its text must still keep its width.
 */
#include "vbnucleo/fiscais/QHRelatorioTrocaOperador.h"

#include "vbnucleo/fiscais/RelatorioTeste.h"
#include "vbnucleo/registros/QHDadosFiltroRelTrocaOperador.h"

namespace {

class TrocaOperadorTeste : public RelatorioTeste {
protected:
    // Amounts are in ten-thousandths, so 12345600 reads 1.234,56 and 12500 reads 1,25. Form 6 is
    // in the fixture's data set and form 99 is not, which gives the change one payment with a
    // description and one without.
    CQHDadosTrocaOperador Troca(uint32_t anterior) {
        CQHDadosTrocaOperador troca;
        troca.SetPonteiroECF(3);
        troca.SetDataTroca(20260317);
        troca.SetHoraTroca(143005);
        troca.SetPonteiroUsuarioAnterior(anterior);
        troca.SetPonteiroUsuarioAtual(9);
        troca.SetGrandeTotal(Cy(12345600));
        troca.SetNumeroCOO(57);
        troca.SetVendaBrutaAtual(Cy(2500000));
        troca.SetVendaLiquidaAtual(Cy(2400000));
        troca.SetSuprimento(Cy(1000000));
        troca.SetSangria(Cy(300000));
        troca.SetTroco(Cy(12500));
        for (auto [forma, valor] : {std::pair{6u, 1000000}, std::pair{99u, 500000}}) {
            CQHDadosTrocaOperadorPagto pagamento;
            pagamento.SetPonteiroFormaPagto(forma);
            pagamento.SetValor(Cy(valor));
            troca.AdicionaFormaPagto(pagamento);
        }
        return troca;
    }
    CQHDadosFiltroRelTrocaOperador filtro_;
};

// Every field it lists goes out as kind 32, the texts included.
const std::vector<CampoEsperado> kCamposTRO = {
    {101, "001", 6, 32},         {102, "Loja Centro", 40, 32},
    {103, "ECF01", 26, 32},      {104, "ZV", 30, 32},
    {105, "ZV-1", 22, 32},       {106, "ZV2026ECF00000000001", 30, 32},
    {107, "17/03/2026", 12, 32}, {108, "14:30:05", 12, 32},
    {109, "Supervisor", 52, 32}, {110, "Caixa", 52, 32},
    {111, "1.234,56", 16, 32},   {112, "57", 8, 32},
    {113, "250,00", 16, 32},     {114, "240,00", 16, 32},
    {115, "100,00", 16, 32},     {116, "30,00", 16, 32},
    {117, "1,25", 16, 32},       {201, "Dinheiro", 200, 32},
    {202, "100,00", 16, 32},     {150, "", 1, 1},
};

TEST_F(TrocaOperadorTeste, FieldTable) {
    Dados().DefineRegistro<CQHDadosTrocaOperador>(1, Troca(7));
    // The expected table also supplies the codes to print. Code 150 comes back as an empty field
    // of width 1 and kind 1, unlike the others.
    Gerador().campos = Codigos(kCamposTRO);
    CQHRelatorioTrocaOperador relatorio;
    EXPECT_EQ(Executa(relatorio, filtro_), 0);
    const auto linhas = Linhas();
    ASSERT_EQ(linhas.size(), 2u);
    ConfereLinha(linhas[0], kCamposTRO);
    // The second payment total, on a subordinate line with its own fields only.
    EXPECT_TRUE(linhas[1].subordinada);
    // Code 101 belongs to the change, not to the payment, so here it shrinks to an empty field of
    // width 1.
    EXPECT_EQ(linhas[1].campos[0].texto, "");
    EXPECT_EQ(linhas[1].campos[0].largura, 1);
}

TEST_F(TrocaOperadorTeste, FailedReadOfFields109110And201KeepsTheColumns) {
    // Previous operator 98 and payment form 99 cannot be read.
    Dados().DefineRegistro<CQHDadosTrocaOperador>(1, Troca(98));
    Gerador().campos = {109, 110, 201, 202};
    // Without subordinate lines the second payment repeats the change's own fields, so Caixa is
    // expected on both lines.
    Gerador().utilizaLinhaSubordinada = false;
    CQHRelatorioTrocaOperador relatorio;
    EXPECT_EQ(Executa(relatorio, filtro_), 0);
    const auto linhas = Linhas();
    ASSERT_EQ(linhas.size(), 2u);
    EXPECT_EQ(Textos(linhas[0]), (std::vector<std::string>{"", "Caixa", "Dinheiro", "100,00"}));
    EXPECT_EQ(linhas[0].campos[0].largura, 52);
    EXPECT_EQ(Textos(linhas[1]), (std::vector<std::string>{"", "Caixa", "", "50,00"}));
    EXPECT_EQ(linhas[1].campos[2].largura, 200);
}

TEST_F(TrocaOperadorTeste, ChangeWithoutPaymentTotalsStillGivesALine) {
    CQHDadosTrocaOperador troca = Troca(7);
    troca.RemoveTodosFormaPagto();
    Dados().DefineRegistro<CQHDadosTrocaOperador>(1, troca);
    Gerador().campos = {110, 202};
    CQHRelatorioTrocaOperador relatorio;
    EXPECT_EQ(Executa(relatorio, filtro_), 0);
    ASSERT_EQ(Linhas().size(), 1u);
    EXPECT_EQ(Textos(Linhas()[0]), (std::vector<std::string>{"Caixa", "0,00"}));
}

TEST_F(TrocaOperadorTeste, NoChangeAnswersNoData) {
    // The base records are stored but no change is, and 99 is the no-data answer.
    Gerador().campos = {110};
    CQHRelatorioTrocaOperador relatorio;
    EXPECT_EQ(Executa(relatorio, filtro_), 99);
}

}  // namespace
