/*
 * Checks the code-to-text tables against literal expectations. Numeric tables go through one
 * parameterized test in which each row carries its own function, so covering another table takes
 * only new rows. Separate tests cover the letter codes, the byte encoding, the developer
 * identification and the program file list. Texts are compared byte for byte, so the accented
 * literals here must compile to the same single-byte encoding the tables return.
 */
#include "vbnucleo/base/QHTabelasCodigo.h"

#include <gtest/gtest.h>

#include <functional>

#include "vbnucleo/base/QHMensagens.h"

namespace {

// One table lookup and its expected text. The function takes int so that tables with int16_t and
// uint8_t parameters fit the same type; the table name serves only the printed row.
struct Caso {
    const char* tabela;
    std::function<std::string(int)> funcao;
    int codigo;
    const char* esperado;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Caso. A
// failing row then reads like "GetNomeEventoECF(22)".
std::ostream& operator<<(std::ostream& os, const Caso& c) {
    return os << c.tabela << "(" << c.codigo << ")";
}

// Expands to the first two fields of a Caso, the name as text and a lambda that narrows the code.
// Rows of uint8_t tables must stay within 0 to 255: 256 would wrap and test code 0.
#define F(nome, tipo) #nome, [](int c) { return nome(static_cast<tipo>(c)); }

class CodigoParaTexto : public ::testing::TestWithParam<Caso> {};

// The left side is a std::string, so the expected pointer is compared by content, not by address.
TEST_P(CodigoParaTexto, GivesTheTextOfItsTable) {
    const Caso& c = GetParam();
    EXPECT_EQ(c.funcao(c.codigo), c.esperado);
}

// The rows sample known codes together with gaps and edges. For events these are the holes 22 and
// 23, 36 just past the last row, 0 and -1, each expected to give an empty text.
INSTANTIATE_TEST_SUITE_P(
    QHTabelasCodigo, CodigoParaTexto,
    ::testing::Values(
        Caso{F(GetNomeEventoECF, int16_t), 1, "Abertura do Dia"},
        Caso{F(GetNomeEventoECF, int16_t), 11, "Finalização CF"},
        Caso{F(GetNomeEventoECF, int16_t), 21, "Troca de Operador"},
        Caso{F(GetNomeEventoECF, int16_t), 22, ""}, Caso{F(GetNomeEventoECF, int16_t), 23, ""},
        Caso{F(GetNomeEventoECF, int16_t), 27, "Rel.Gerencial: Parâmetros Configuração"},
        Caso{F(GetNomeEventoECF, int16_t), 35, "Rel.Gerencial: Impressão de DAV-OS"},
        Caso{F(GetNomeEventoECF, int16_t), 36, ""}, Caso{F(GetNomeEventoECF, int16_t), 0, ""},
        Caso{F(GetNomeEventoECF, int16_t), -1, ""},
        Caso{F(GetNomeTipoPagamento, uint8_t), 4, "TEF"},
        Caso{F(GetNomeTipoPagamento, uint8_t), 8, "Outro"},
        Caso{F(GetNomeTipoPagamento, uint8_t), 3, ""},
        Caso{F(GetNomeOrigemDocumento, uint8_t), 1, "Caixa"},
        Caso{F(GetNomeOrigemDocumento, uint8_t), 16, "DAV-OS"},
        Caso{F(GetNomeOrigemDocumento, uint8_t), 128, "Tela Cupom"},
        Caso{F(GetNomeOrigemDocumento, uint8_t), 3, ""},
        Caso{F(GetNomeMovimentoCaixa, uint8_t), 8, "Sangria de Cheque"},
        Caso{F(GetNomeMovimentoCaixa, uint8_t), 0, ""},
        Caso{F(GetNomeSituacaoCupom, uint8_t), 0, "Não Gravado"},
        Caso{F(GetNomeSituacaoCupom, uint8_t), 6, "NF c/ CF Cancelado"},
        Caso{F(GetNomeSituacaoCupom, uint8_t), 3, ""},
        Caso{F(GetNomeSituacaoItem, uint8_t), 2, "Cancelado"},
        Caso{F(GetNomeSituacaoItem, uint8_t), 0, ""},
        Caso{F(GetNomeTotalizadorECF, uint8_t), 1, "Geral"},
        Caso{F(GetNomeTotalizadorECF, uint8_t), 17, "Desconto ISSNQ"},
        Caso{F(GetNomeTotalizadorECF, uint8_t), 18, "Acréscimo ISSNQ"},
        Caso{F(GetNomeTotalizadorECF, uint8_t), 19, "Cancelamento ISSQN"},
        Caso{F(GetNomeTotalizadorECF, uint8_t), 20, ""},
        Caso{F(GetNomeTipoTransacaoTEF, uint8_t), 0, "Outra operação administrativa"},
        Caso{F(GetNomeTipoTransacaoTEF, uint8_t), 13, "Pré-autorizacao com cartão de crédito"},
        Caso{F(GetNomeTipoTransacaoTEF, uint8_t), 99, "Não definido(a operação não foi concluída"},
        Caso{F(GetNomeTipoTransacaoTEF, uint8_t), 23, ""},
        Caso{F(GetNomeTipoParcelamentoTEF, uint8_t), 1, "Parcelado Emissor"},
        Caso{F(GetNomeTipoParcelamentoTEF, uint8_t), 2, ""},
        Caso{F(GetNomeSituacaoTransacaoTEF, uint8_t), 3, "Transação Cancelada"},
        Caso{F(GetNomeSituacaoTransacaoTEF, uint8_t), 4, ""},
        Caso{F(GetNomeModoReducao, uint8_t), 1, "Automatica"},
        Caso{F(GetNomeModoGeracao, uint8_t), 1, "Automatico"},
        Caso{F(GetNomeModoGeracao, uint8_t), 2, ""}, Caso{F(GetCodigoTipoParcela, uint8_t), 0, "P"},
        Caso{F(GetCodigoTipoParcela, uint8_t), 1, "E"},
        Caso{F(GetCodigoTipoParcela, uint8_t), 2, ""},
        Caso{F(GetPrefixoTipoMensagem, uint8_t), 0, "E \t\t"},
        Caso{F(GetPrefixoTipoMensagem, uint8_t), 1, "A \t"},
        Caso{F(GetPrefixoTipoMensagem, uint8_t), 2, "I "},
        Caso{F(GetPrefixoTipoMensagem, uint8_t), 3, "C \t\t\t"},
        Caso{F(GetPrefixoTipoMensagem, uint8_t), 4, ""}));

#undef F

// Sweeps -5 to 99, so an event added or lost between the sampled rows changes the count; the
// wording itself is not checked here.
TEST(QHTabelasCodigo, EventTableHasEveryRowOnce) {
    int conhecidos = 0;
    for (int c = -5; c < 100; ++c)
        if (!GetNomeEventoECF(static_cast<int16_t>(c)).empty()) ++conhecidos;
    EXPECT_EQ(conhecidos, 33);  // 1 to 35 without 22 and 23
}

TEST(QHTabelasCodigo, TextsAreWindows1252Bytes) {
    // "Não Gravado": the ã is one byte, 0xE3.
    const std::string t = GetNomeSituacaoCupom(0);
    // In UTF-8 the ã would take two bytes and the size would be 12. The assertion also stops the
    // test before t[1] is read from a shorter text.
    ASSERT_EQ(t.size(), 11u);
    // Without the cast, a signed char would hold -29 and never equal 0xE3.
    EXPECT_EQ(static_cast<unsigned char>(t[1]), 0xE3);
}

// Matching is case-sensitive, as 'p' shows, and each table has its own letters: 'A' is a rounding
// indicator but not a production one.
TEST(QHTabelasCodigo, LetterCodesKnowOnlyTheirLetters) {
    EXPECT_EQ(GetCodigoProdutoServico('P'), "P");
    EXPECT_EQ(GetCodigoProdutoServico('S'), "S");
    EXPECT_EQ(GetCodigoProdutoServico('p'), "");
    EXPECT_EQ(GetNomeProdutoServico('P'), "Produto");
    EXPECT_EQ(GetNomeProdutoServico('S'), "Serviço");
    EXPECT_EQ(GetNomeProdutoServico('X'), "");
    EXPECT_EQ(GetIndicadorProducao('P'), "P");
    EXPECT_EQ(GetIndicadorProducao('T'), "T");
    EXPECT_EQ(GetIndicadorProducao('A'), "");
    EXPECT_EQ(GetIndicadorArredondamento('A'), "A");
    EXPECT_EQ(GetIndicadorArredondamento('T'), "T");
    EXPECT_EQ(GetIndicadorArredondamento('P'), "");
    EXPECT_EQ(GetCodigoTipoPessoa('F'), "F");
    EXPECT_EQ(GetCodigoTipoPessoa('J'), "J");
    EXPECT_EQ(GetCodigoTipoPessoa(' '), "");
    EXPECT_EQ(GetTextoCaractere('x'), "x");
}

TEST(QHTabelasCodigo, DeveloperIdentificationIsFormatted) {
    // The build checks the raw values; the getters give the printed forms.
    EXPECT_EQ(GetCNPJDesenvolvedor().size(), 18u);
    // Positions follow "00.000.000/0000-00": the first dot at 2, the slash at 10, the hyphen at
    // 15, 18 characters in all.
    EXPECT_EQ(GetCNPJDesenvolvedor().substr(2, 1), ".");
    EXPECT_EQ(GetCNPJDesenvolvedor().substr(10, 1), "/");
    EXPECT_EQ(GetCNPJDesenvolvedor().substr(15, 1), "-");
    EXPECT_EQ(GetCEPDesenvolvedor().size(), 9u);
    EXPECT_EQ(GetCEPDesenvolvedor()[5], '-');
    EXPECT_EQ(GetUFDesenvolvedor().size(), 2u);
    EXPECT_EQ(GetNumeroLaudo().size(), 10u);
    const std::string req = GetVersaoRequisitosPAF();
    ASSERT_EQ(req.size(), 5u);
    EXPECT_EQ(req[2], '.');
    int a = -1, b = -1, c = -1;
    // sscanf returns the number of converted fields, so 3 means that all three version parts were
    // read as integers.
    EXPECT_EQ(std::sscanf(GetVersaoPAF().c_str(), "%d.%d.%d", &a, &b, &c), 3);
    EXPECT_EQ(GetNomeArquivoIdentificacao(), GetNomePAF() + ".TXT");
    EXPECT_FALSE(GetNomePAF().empty());
    EXPECT_FALSE(GetRazaoSocialDesenvolvedor().empty());
}

// The literal pins the product name itself: renaming the product changes the identification file's
// name and needs this expectation updated.
TEST(QHTabelasCodigo, ProgramNameIsTheProductNameOfTheMessageBoxes) {
    // One name in the identification file, its report and every box caption.
    EXPECT_EQ(GetNomePAF(), GetTituloMensagens());
    EXPECT_EQ(GetNomeArquivoIdentificacao(), "RE RUR.TXT");
}

TEST(QHTabelasCodigo, ProgramFileListIsFixedAndEmptiedFirst) {
    // The old entry proves the clearing: if it stayed, the size would be 24 and the front
    // "antigo".
    std::vector<std::string> lista = {"antigo"};
    GetListaArquivosPAF(lista);
    ASSERT_EQ(lista.size(), 23u);
    EXPECT_EQ(lista.front(), "VbPivo.EXE");
    EXPECT_EQ(lista[5], "VbVendaManual.EXE");
    EXPECT_EQ(lista[11], "VbTelas.DLL");
    EXPECT_EQ(lista[12], "BemaFI32.dll");
    EXPECT_EQ(lista.back(), "Swmfd.dll");
    // Searching for a substring rejects these two programs under any extension.
    for (const auto& nome : lista) {
        EXPECT_EQ(nome.find("VbResumo"), std::string::npos);
        EXPECT_EQ(nome.find("VbControle"), std::string::npos);
    }
}

}  // namespace
