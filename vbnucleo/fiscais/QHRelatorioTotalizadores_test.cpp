/*
 * Checks the totals report built from cash movements and payment form values stored per ECF and
 * day. The two fixture helpers store the input records, and the tests then run the report and
 * compare its lines, their order, or the searches it made. The last test calls the key hash
 * directly, because that hash decides the order in which groups come out.
 */
#include "vbnucleo/fiscais/QHRelatorioTotalizadores.h"

#include "vbnucleo/base/QHTabelasCodigo.h"
#include "vbnucleo/fiscais/RelatorioTeste.h"
#include "vbnucleo/registros/QHDadosCupomMovimentoCaixa.h"
#include "vbnucleo/registros/QHDadosFiltroRelTotalizadores.h"
#include "vbnucleo/registros/QHDadosValorFormaPagamento.h"

namespace {

class TotalizadoresTeste : public RelatorioTeste {
protected:
    // Stores one cash movement of ECF 3. Amounts carry four implied decimals, so 12345000 is
    // printed as 1.234,5000. The kind picks the column: in the tests kind 4 shows up in 202 and
    // kind 1 in 203.
    void Movimento(uint32_t numero, uint32_t data, uint8_t tipo, int64_t valor) {
        CQHDadosCupomMovimentoCaixa m;
        m.SetPonteiroECF(3);
        m.SetData(data);
        m.SetTipo(tipo);
        m.SetVlrAcumulado(Cy(valor));
        Dados().DefineRegistro<CQHDadosCupomMovimentoCaixa>(numero, m);
    }
    // Stores the value of one payment form for ECF 3 on a day. The accumulated amount is expected
    // in 202 and the settled one in 203, except for form 0, whose accumulated amount is the change
    // and goes to 203.
    void ValorForma(uint32_t numero, uint32_t data, uint32_t forma, int64_t acumulado,
                    int64_t baixado) {
        CQHDadosValorFormaPagamento v;
        v.SetPonteiroECF(3);
        v.SetDataMovimento(data);
        v.SetPonteiroFormaPgto(forma);
        v.SetValorAcumulado(Cy(acumulado));
        v.SetValorBaixado(Cy(baixado));
        Dados().DefineRegistro<CQHDadosValorFormaPagamento>(numero, v);
    }
    CQHDadosFiltroRelTotalizadores filtro_;
};

TEST_F(TotalizadoresTeste, FieldTableWithTheChangeLine) {
    Movimento(1, 20260317, 4, 12345000);
    Movimento(2, 20260317, 1, 300000);
    ValorForma(1, 20260317, 6, 600000, 550000);
    ValorForma(2, 20260317, 0, 125000, 0);
    Gerador().campos = {101, 102, 103, 104, 105, 106, 107, 201, 202, 203, 200};
    CQHRelatorioTotalizadores relatorio;
    EXPECT_EQ(Executa(relatorio, filtro_), 0);
    const auto linhas = Linhas();
    ASSERT_EQ(linhas.size(), 4u);
    ConfereLinha(linhas[0], {{101, "17/03/2026", 14, 1},
                             {102, "001", 12, 1},
                             {103, "Loja Centro", 32, 1},
                             {104, "ECF01", 12, 1},
                             {105, "ZV", 24, 1},
                             {106, "ZV-1", 24, 1},
                             {107, "ZV2026ECF00000000001", 32, 1},
                             {201, GetNomeMovimentoCaixa(4), 32, 1},
                             {202, "1.234,5000", 20, 32},
                             {203, "0,0000", 20, 32},
                             {200, "", 1, 1}});
    // A withdrawal in the second column, a payment form in both, the change
    // as "Troco" in the second.
    auto valores = [&](size_t i) {
        // Skips the seven main fields and takes 201 to 203, leaving out the empty field 200 that
        // was chosen last.
        const auto t = Textos(linhas[i]);
        return std::vector<std::string>(t.begin() + 7, t.begin() + 10);
    };
    EXPECT_EQ(valores(1),
              (std::vector<std::string>{GetNomeMovimentoCaixa(1), "0,0000", "30,0000"}));
    EXPECT_EQ(valores(2), (std::vector<std::string>{"Dinheiro", "60,0000", "55,0000"}));
    EXPECT_EQ(valores(3), (std::vector<std::string>{"Troco", "0,0000", "12,5000"}));
    EXPECT_TRUE(linhas[3].subordinada);
    // A subordinate line leaves the main fields blank, here the date.
    EXPECT_EQ(Textos(linhas[3])[0], "");
}

TEST_F(TotalizadoresTeste, GroupsComeOutInTheMapsOrder) {
    // The 18th is listed first but its key falls in a later bucket.
    Movimento(1, 20260318, 2, 10000);
    Movimento(2, 20260317, 2, 20000);
    Gerador().campos = {101, 104, 202};
    CQHRelatorioTotalizadores relatorio;
    EXPECT_EQ(Executa(relatorio, filtro_), 0);
    const auto linhas = Linhas();
    ASSERT_EQ(linhas.size(), 2u);
    EXPECT_EQ(Textos(linhas[0])[0], "17/03/2026");
    EXPECT_EQ(Textos(linhas[1])[0], "18/03/2026");
}

TEST_F(TotalizadoresTeste, OnlyEcfFieldsReadNothingAndAnswerNoData) {
    Movimento(1, 20260317, 4, 10000);
    // A movement is stored, yet these fields ask for no date, branch or value, so the movement
    // search must not run at all and the answer is 99.
    Gerador().campos = {104, 105};
    CQHRelatorioTotalizadores relatorio;
    EXPECT_EQ(Executa(relatorio, filtro_), 99);
    EXPECT_EQ(Dados().Chamadas("BuscaListaMovimentoCaixa"), 0);
}

TEST(CQHRelatorioTotalizadores, KeyHash) {
    CQHRelatorioTotalizadores::KEY_FILIAL_ECF chave;
    chave.PonteiroECF = 3;
    chave.PonteiroFilial = 0x1234;
    chave.PonteiroFormaPagto = 0x56;
    chave.Data = 20260317;
    // ECF 3 fills the top byte, followed by the low byte of the branch (0x34 of 0x1234), the
    // payment form 0x56 and the low byte of the date (20260317 ends in 0xDD), which gives
    // 0x033456DD.
    EXPECT_EQ(CQHRelatorioTotalizadores::Hash(chave), 0x03345600u | (20260317u & 0xFF));
}

}  // namespace
