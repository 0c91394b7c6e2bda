/*
 * Checks the export frame and the product export through the text they produce. GeradorTeste
 * supplies the frame's virtual steps with values a test sets: Linha returns one line directly,
 * while GerarArquivo drives the same line building through loading and writing. The appender tests
 * need no company, whereas the fixture tests call Inicializa first and read the finished file back
 * from disk. The product tests register records in dados_ beforehand, then inspect the file or the
 * calls the generator made. Several failure tests also check that no file is left behind.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "vbnucleo/fiscais/ExportacaoTeste.h"
#include "vbnucleo/fiscais/QHGeradorArquivoExportacaoBase.h"
#include "vbnucleo/fiscais/QHGeradorArquivoExportacaoProduto.h"
#include "vbnucleo/registros/QHDadosFilial.h"
#include "vbnucleo/registros/QHDadosProdutoServico.h"
#include "vbnucleo/registros/QHDadosProdutoServicoCodigo.h"
#include "vbnucleo/registros/QHDadosProdutoServicoICMS.h"
#include "vbnucleo/registros/QHDadosProdutoServicoIPI.h"
#include "vbnucleo/registros/QHDadosProdutoServicoPisCofins.h"
#include "vbnucleo/registros/QHDadosTabelaPrecoValor.h"

namespace {

using Base = CQHGeradorArquivoExportacaoBase;
using Produto = CQHGeradorArquivoExportacaoProduto;

// Drives the frame: each configured field is appended with the appender its
// code names (1 value, 2 integer, 3 text, 4 char, 5 date/time) from the
// values the test sets.
class GeradorTeste : public Base {
public:
    // A CY counts ten-thousandths, so Valor(125000) is 12.5 and Valor(500) is 0.05; the expected
    // amounts in these tests follow from that scale.
    CY valor{};
    int64_t inteiro = 0;
    std::string texto;
    char caractere = 0;
    uint32_t dataHora = 0;
    // Counts the calls to CarregaDados, so that a test can prove a refusal came before anything
    // was read.
    int carregamentos = 0;
    // How many times GerarDados repeats the same line; 0 makes a successful export without
    // content.
    int linhas = 1;

    // Builds a line without a company or a file. Monta dereferences m_exportacao, which is
    // therefore set just for this call and cleared after it, as the pointer refers to the caller's
    // object.
    std::string Linha(const CQHDadosExportacao& exportacao) {
        m_exportacao = &exportacao;
        std::string linha = Monta();
        m_exportacao = nullptr;
        return linha;
    }

protected:
    std::unique_ptr<REG_LEITURA_BASE> CriaTipoLeitura() override {
        return std::make_unique<REG_LEITURA_BASE>();
    }
    bool CarregaDados(const REG_PARAMETROS_BASE&) override {
        ++carregamentos;
        return true;
    }
    bool GerarDados(Linhas& saida) override {
        for (int i = 0; i < linhas; ++i) saida.push_back(Monta());
        return true;
    }

private:
    // Needs m_exportacao set. A code outside 1 to 5 appends no content, though its separator is
    // still written when it is not the first field.
    std::string Monta() {
        std::string linha;
        for (int i = 0; i < m_exportacao->GetQuantidadeCampo(); ++i) {
            const CQHDadosExportacaoCampo& campo = m_exportacao->GetRefCampo(i);
            // The separator goes before each field except the first, which is why a line never
            // ends in one. The call is made for fixed-width layouts too, where the separator is 0
            // and the expected lines show nothing added.
            if (i > 0) AppendSeparador(linha);
            switch (campo.GetCampo()) {
                case 1:
                    AppendValor(linha, valor, campo);
                    break;
                case 2:
                    AppendInteiro(linha, inteiro, campo);
                    break;
                case 3:
                    AppendTexto(linha, texto, campo);
                    break;
                case 4:
                    AppendChar(linha, caractere, campo);
                    break;
                case 5:
                    AppendDataHora(linha, dataHora, campo);
                    break;
            }
        }
        return linha;
    }
};

// One field, its layout and the line it must give. Only the value the field's code selects
// matters, so the others stay empty or zero. Separator 0 asks for padded fixed width, ';' for
// delimited text.
struct CasoAppend {
    char separador;
    CQHDadosExportacaoCampo campo;
    CY valor;
    int64_t inteiro;
    std::string texto;
    char caractere;
    uint32_t dataHora;
    std::string esperado;
};

TEST(CQHGeradorArquivoExportacaoBase, AppendersByLayout) {
    // Longer than the 259 characters a text field can give. The delimited case with width 5 still
    // returns 259 of them, showing that the configured width does not cut delimited text and that
    // only the buffer limit does.
    const std::string longo(300, 'x');
    const CasoAppend casos[] = {
        // Twelve and a half in 8 with 2 decimals.
        {0, CampoExportacao(1, 8, 2), Valor(125000), 0, "", 0, 0, "00001250"},
        {0, CampoExportacao(1, 8, 2, 1), Valor(125000), 0, "", 0, 0, "00012,50"},
        {';', CampoExportacao(1, 8, 2), Valor(125000), 0, "", 0, 0, "1250"},
        {';', CampoExportacao(1, 8, 2, 1), Valor(125000), 0, "", 0, 0, "12,50"},
        {';', CampoExportacao(1, 8, 2), Valor(500), 0, "", 0, 0, "5"},
        {';', CampoExportacao(1, 8, 2), Valor(0), 0, "", 0, 0, "0"},
        // Sign lost, extra decimals dropped, never rounded.
        {0, CampoExportacao(1, 8, 2), Valor(-125999), 0, "", 0, 0, "00001259"},
        {0, CampoExportacao(2, 5), {}, 42, "", 0, 0, "00042"},
        {';', CampoExportacao(2, 5), {}, 42, "", 0, 0, "42"},
        {0, CampoExportacao(3, 5), {}, 0, "abc", 0, 0, "abc  "},
        {0, CampoExportacao(3, 5), {}, 0, "abcdefg", 0, 0, "abcde"},
        {';', CampoExportacao(3, 5), {}, 0, "  abc ", 0, 0, "abc"},
        {';', CampoExportacao(3, 5), {}, 0, longo, 0, 0, std::string(259, 'x')},
        // A width past the work buffer is held to it.
        {0, CampoExportacao(3, 300), {}, 0, "a", 0, 0, "a" + std::string(258, ' ')},
        {0, CampoExportacao(4, 3), {}, 0, "", 'S', 0, "S  "},
        {0, CampoExportacao(4, 2), {}, 0, "", 0, 0, "  "},
        {';', CampoExportacao(4, 2), {}, 0, "", 0, 0, ""},
        // Date and time formats 0 to 5, width ignored.
        {0, CampoExportacao(5, 2, 0, 0, 0), {}, 0, "", 0, 20261214, "141226"},
        {0, CampoExportacao(5, 2, 0, 0, 0, '/'), {}, 0, "", 0, 20261214, "14/12/26"},
        {0, CampoExportacao(5, 2, 0, 0, 1, '-'), {}, 0, "", 0, 20261214, "26-12-14"},
        {0, CampoExportacao(5, 2, 0, 0, 2, '/'), {}, 0, "", 0, 20260105, "05/01/2026"},
        {0, CampoExportacao(5, 2, 0, 0, 3, '-'), {}, 0, "", 0, 20261214, "2026-12-14"},
        {';', CampoExportacao(5, 2, 0, 0, 3), {}, 0, "", 0, 20261214, "20261214"},
        {0, CampoExportacao(5, 2, 0, 0, 4, ':'), {}, 0, "", 0, 93005, "09:30"},
        {0, CampoExportacao(5, 2, 0, 0, 5, ':'), {}, 0, "", 0, 93005, "09:30:05"},
        {0, CampoExportacao(5, 2, 0, 0, 5), {}, 0, "", 0, 235959, "235959"},
        {0, CampoExportacao(5, 2, 0, 0, 6, ':'), {}, 0, "", 0, 93005, ""},
    };
    for (const CasoAppend& c : casos) {
        // A new generator and configuration for each case, so no value or field carries over from
        // the one before.
        GeradorTeste g;
        g.valor = c.valor;
        g.inteiro = c.inteiro;
        g.texto = c.texto;
        g.caractere = c.caractere;
        g.dataHora = c.dataHora;
        CQHDadosExportacao e;
        e.SetSeparador(c.separador);
        e.AdicionaCampo(c.campo);
        EXPECT_EQ(g.Linha(e), c.esperado)
            << "field " << c.campo.GetCampo() << " width " << c.campo.GetTamanho();
    }
}

TEST(CQHGeradorArquivoExportacaoBase, DelimitedFieldsAreJoinedWithoutTrailingSeparator) {
    GeradorTeste g;
    g.valor = Valor(125000);
    g.texto = " Arroz ";
    g.inteiro = 7;
    CQHDadosExportacao e;
    e.SetSeparador(';');
    // Text, value, integer: the order of configuration decides the order in the line, not the
    // numeric order of the codes. All three share width 6, 2 decimals and the decimal comma.
    for (uint32_t codigo : {3u, 1u, 2u}) e.AdicionaCampo(CampoExportacao(codigo, 6, 2, 1));
    EXPECT_EQ(g.Linha(e), "Arroz;12,50;7");
    e.SetSeparador(0);
    // The same configuration in fixed width: the text keeps its leading space and is cut to \"
    // Arroz\", 12.5 fills six places as \"012,50\" and 7 becomes \"000007\", with nothing between
    // them.
    EXPECT_EQ(g.Linha(e), " Arroz012,50000007");
}

// Adds nothing to the shared fixture. GoogleTest takes the suite name from the fixture class and
// does not allow TEST and TEST_F in one suite, so these tests need a class of their own.
class ExportacaoBase : public ExportacaoTeste {};

TEST_F(ExportacaoBase, WritesCrLfLinesNamedByCodeDateAndTimeWithoutSignature) {
    GeradorTeste g;
    ASSERT_EQ(g.Inicializa("DEMO", 1, 1), 0);
    g.texto = "A";
    g.linhas = 2;
    const CQHDadosExportacao e = Configuracao("EX_1-a", 0, {CampoExportacao(3, 3)});
    ASSERT_TRUE(g.GerarArquivo({}, e));
    const std::string nome = g.GetNomeArquivo();
    // The code is followed by day, month, four-digit year and then the time: \"EX_1-a\",
    // \"14122026\", \"093005\".
    EXPECT_EQ(nome, Pasta() + "/EX_1-a14122026093005.txt");
    EXPECT_EQ(LeTudo(nome), "A  \r\nA  \r\n");
    // The name stays with the object.
    relogio_.Avanca(1000);
    EXPECT_EQ(g.GetNomeArquivo(), nome);
}

TEST_F(ExportacaoBase, AnEmptyExportWritesAnEmptyFile) {
    GeradorTeste g;
    ASSERT_EQ(g.Inicializa("DEMO", 1, 1), 0);
    // Having no lines is still a success in GerarDados, so the file must exist and be empty rather
    // than be missing.
    g.linhas = 0;
    ASSERT_TRUE(g.GerarArquivo({}, Configuracao("VAZIO", ';', {CampoExportacao(3, 3)})));
    EXPECT_EQ(LeTudo(g.GetNomeArquivo()), "");
}

// The code is an editable record and starts the file name.
TEST_F(ExportacaoBase, CodeThatCannotNameAFileIsRefusedBeforeReading) {
    // Covers the empty code, path separators of both kinds, a space and dots. The accepted code in
    // the first test of this suite shows that letters, digits, '_' and '-' pass.
    for (const std::string codigo : {"", "../x", "a/b", "a b", "..", "x.y", "a\\b"}) {
        GeradorTeste g;
        ASSERT_EQ(g.Inicializa("DEMO", 1, 1), 0);
        EXPECT_FALSE(g.GerarArquivo({}, Configuracao(codigo, 0, {CampoExportacao(3, 3)})))
            << codigo;
        EXPECT_EQ(Erro(g), Base::kMensagemCodigoInvalido) << codigo;
        // The refusal precedes CarregaDados, so a bad code costs no reading, and the object is
        // left without a file name.
        EXPECT_EQ(g.carregamentos, 0) << codigo;
        EXPECT_EQ(g.GetNomeArquivo(), "") << codigo;
    }
    EXPECT_TRUE(Arquivos().empty());
    EXPECT_FALSE(std::filesystem::exists(instalacao_ + "/x"));
}

TEST_F(ExportacaoBase, FileThatCannotBeMadeGives384) {
    std::filesystem::create_directories(instalacao_ + "/Arquivos-Eletronicos");
    // A file where the company's folder should be.
    Grava(Pasta(), "");
    GeradorTeste g;
    ASSERT_EQ(g.Inicializa("DEMO", 1, 1), 0);
    EXPECT_FALSE(g.GerarArquivo({}, Configuracao("EXP", 0, {CampoExportacao(3, 3)})));
    EXPECT_EQ(Erro(g), Base::kMensagemArquivo);
}

class ExportacaoProduto : public ExportacaoTeste {
protected:
    // The base fixture runs first, since dados_ is used right after it. Branch 3 in SP has to
    // agree with the branch and state put on the tax entries in Produto, and the price record
    // gives 12.5 to whichever product is priced.
    void SetUp() override {
        ExportacaoTeste::SetUp();
        CQHDadosFilial filial;
        filial.SetPonteiroFilial(3);
        filial.SetEstado("SP");
        dados_->DefineRegistro(3u, filial);
        CQHDadosTabelaPrecoValor preco;
        preco.SetVlrUnitarioAplicado(Valor(125000));
        dados_->DefineRegistro(3u, preco);
    }
    // A product with key 9 and tax entries for branch 3. COFINS is left out on purpose of the
    // expected lines, and comCodigo decides whether the product has any code entry, which gives
    // the two rows of the main test their difference.
    static CQHDadosProdutoServico Produto(const std::string& nome, bool comCodigo) {
        CQHDadosProdutoServico p;
        p.SetPonteiroProdutoServicoChave(9);
        p.SetNomeProdutoServico(nome);
        p.SetCodigoTIPI(12);
        p.SetIndicadorIAT('A');
        if (comCodigo) {
            CQHDadosProdutoServicoCodigo c;
            c.SetCodigoPadrao("789");
            c.SetCodigoBarras("7891234");
            p.AdicionaCodigo(c);
        }
        CQHDadosProdutoServicoICMS icms;
        icms.SetPonteiroFilial(3);
        icms.SetSiglaUF("SP");
        // 18 percent in CY scale; the PIS rate below, 16500, is 1.65 percent.
        icms.SetAliquotaICMS(Valor(180000));
        icms.SetSituacaoTributaria('T');
        p.AdicionaICMS(icms);
        CQHDadosProdutoServicoIPI ipi;
        ipi.SetPonteiroFilial(3);
        ipi.SetCodigoPeriodoApuracaoIPI(1);
        p.AdicionaIPI(ipi);
        CQHDadosProdutoServicoPisCofins pis;
        pis.SetPonteiroFilial(3);
        pis.SetDataInicioVigencia(20260101);
        pis.SetAliquota(Valor(16500));
        pis.SetCST(1);
        p.AdicionaPIS(pis);
        return p;
    }
    // Runs the export for branch 3 and price table 5. Inicializa is checked with EXPECT_EQ because
    // the ASSERT macros return without a value and do not compile in a function returning bool.
    bool Gera(CQHGeradorArquivoExportacaoProduto& g, const CQHDadosExportacao& e) {
        EXPECT_EQ(g.Inicializa("DEMO", 1, 1), 0);
        CQHGeradorArquivoExportacaoBase::REG_PARAMETROS_BASE p{};
        // Here Produto:: means the generator alias, although the fixture has a function of that
        // name: a name before :: is looked up among types and namespaces only.
        p.Parametro[Produto::kParametroFilial] = 3;
        p.Parametro[Produto::kParametroTabelaPreco] = 5;
        return g.GerarArquivo(p, e);
    }
};

TEST_F(ExportacaoProduto, FieldsByCodeWithTheReadsTheyAskFor) {
    dados_->DefineRegistro(1u, Produto("Arroz", true));
    dados_->DefineRegistro(2u, Produto("Feijao", false));
    // The fields are out of numeric order and fixed width, so the line can be cut by the widths: 7
    // gives \"Arroz \", 0 gives \"00001250\", 3 gives \"789 \", 5 gives \"7891234 \", 2 gives
    // \"0012\", 10 gives \"A\", 13 gives \"001,65\". Then 14 gives the date, 16 \"01\", 20
    // \"0000\", 28 \"D\", 30 \"18,00\" and 35 \"T\".
    CQHDadosExportacao e =
        Configuracao("PROD", 0,
                     {CampoExportacao(7, 6), CampoExportacao(0, 8, 2), CampoExportacao(3, 4),
                      CampoExportacao(5, 8), CampoExportacao(2, 4), CampoExportacao(10, 1),
                      CampoExportacao(13, 6, 2, 1), CampoExportacao(14, 0, 0, 0, 2, '/'),
                      CampoExportacao(16, 2), CampoExportacao(20, 4, 2), CampoExportacao(28, 1),
                      CampoExportacao(30, 5, 2, 1), CampoExportacao(35, 1)});
    CQHDadosExportacaoCategoria categoria;
    categoria.SetPonteiroCategoria(44);
    e.AdicionaCategoria(categoria);
    CQHGeradorArquivoExportacaoProduto g;
    ASSERT_TRUE(Gera(g, e));
    // Product record, ICMS, IPI, PIS, COFINS and codes for the search.
    EXPECT_EQ(dados_->UltimosNumeros("BuscaProdutoServicoPorCategoria"),
              (std::vector<uint64_t>{3, 0x0237}));
    // Branch, product key and price table, in that order; the 9 comes from the product record the
    // search returned.
    EXPECT_EQ(dados_->UltimosNumeros("GetPrecoUnitarioVenda"), (std::vector<uint64_t>{3, 9, 5}));
    const std::vector<std::string> linhas = Linhas(LeTudo(g.GetNomeArquivo()));
    ASSERT_EQ(linhas.size(), 2u);
    // The COFINS entry is missing: its fields stay cleared.
    EXPECT_EQ(linhas[0], "Arroz 00001250789 7891234 0012A001,6501/01/2026010000D18,00T");
    // Without a code entry, fields 3 and 5 become 4 + 8 = 12 blanks, so the columns after them
    // stay in place.
    EXPECT_EQ(linhas[1], "Feijao00001250            0012A001,6501/01/2026010000D18,00T");
}

TEST_F(ExportacaoProduto, WithoutPriceFieldsNoPriceIsRead) {
    dados_->DefineRegistro(1u, Produto("Arroz", true));
    CQHGeradorArquivoExportacaoProduto g;
    ASSERT_TRUE(Gera(g, Configuracao("PROD", ';', {CampoExportacao(7, 6), CampoExportacao(6, 4)})));
    EXPECT_EQ(dados_->Chamadas("GetPrecoUnitarioVenda"), 0);
    // Field 6 has no content for this product, yet its separator is kept, so the number of columns
    // does not depend on the data.
    EXPECT_EQ(Linhas(LeTudo(g.GetNomeArquivo())), (std::vector<std::string>{"Arroz;"}));
}

TEST_F(ExportacaoProduto, UnknownFieldCodeStopsWithItsMessageAndNoFile) {
    dados_->DefineRegistro(1u, Produto("Arroz", true));
    CQHGeradorArquivoExportacaoProduto g;
    // 36 is one past kUltimoCampo. The valid name field before it does not let a partial line
    // through.
    EXPECT_FALSE(Gera(g, Configuracao("PROD", 0, {CampoExportacao(7, 6), CampoExportacao(36, 4)})));
    EXPECT_EQ(Erro(g), Produto::kMensagemCampoInvalido);
    EXPECT_TRUE(Arquivos().empty());
}

TEST_F(ExportacaoProduto, FailedPriceOrSearchWritesNoFile) {
    dados_->DefineRegistro(1u, Produto("Arroz", true));
    dados_->DefineFalha("GetPrecoUnitarioVenda", -5);
    CQHGeradorArquivoExportacaoProduto g;
    EXPECT_FALSE(Gera(g, Configuracao("PROD", 0, {CampoExportacao(0, 8, 2)})));
    // Removes the scripted price failure before the search failure is set. The second export asks
    // for field 7 alone, which reads no price, so the search is what stops it.
    dados_->LimpaRoteiro();
    dados_->DefineFalha("BuscaProdutoServicoPorCategoria", -5);
    CQHGeradorArquivoExportacaoProduto h;
    EXPECT_FALSE(Gera(h, Configuracao("PROD", 0, {CampoExportacao(7, 8)})));
    EXPECT_TRUE(Arquivos().empty());
}

// A back end without the category search answers success with a warning:
// an empty file would be reported as made.
TEST_F(ExportacaoProduto, SearchNotOfferedIsNoSuccess) {
    // The search reports no error here, only warning 516, and the export must turn that into a
    // failure carrying the same number.
    dados_->DefineAviso("BuscaProdutoServicoPorCategoria", 516);
    CQHGeradorArquivoExportacaoProduto g;
    EXPECT_FALSE(Gera(g, Configuracao("PROD", 0, {CampoExportacao(7, 8)})));
    EXPECT_EQ(Erro(g), 516u);
    EXPECT_TRUE(Arquivos().empty());
}

}  // namespace
