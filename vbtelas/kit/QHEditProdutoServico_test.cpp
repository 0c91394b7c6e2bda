/*
 * Exercises the product edit's model without a window, against the test data of ConsultaTeste.
 * Mestre changes the barcode layout in the middle of a test, and ProdutoEncontrado leaves the
 * model with a product already validated. Most cases reuse the barcode "2001230125007", so that a
 * different result comes from the settings and not from the text.
 */
#include "vbtelas/kit/QHEditProdutoServico.h"

#include "vbnucleo/registros/QHDadosTabelaPrecoValor.h"
#include "vbtelas/kit/ConsultaTeste.h"

namespace {

// CURRENCY counts ten-thousandths, so 12500 stands for 1.25 and 100000 for 10.00.
CURRENCY Cy(int64_t v) {
    CURRENCY c{};
    c.int64 = v;
    return c;
}

class ModeloEditProdutoServicoTest : public ConsultaTeste {
protected:
    void SetUp() override {
        ConsultaTeste::SetUp();
        // Runs before Inicializa, when the model may have no connections yet; Mestre therefore
        // checks the pointer before it empties the buffer. The layout has 3 decimals, drops
        // leading zeros from the code and carries a weight.
        Mestre("2", 3, 0, 0);
        ASSERT_EQ(m.Inicializa("EMP01", 1, 1), 0);
        m.SetUsaBalanca(true);
    }
    // Prefix, product code 5, information 5, check 2.
    void Mestre(const std::string& prefixo, int decimais, int tipoCodigo, int tipoInformacao,
                bool usa = true) {
        CQHDadosMestre mestre;
        mestre.SetUtilizaBalanca(usa ? 1 : 0);
        mestre.SetIdentificadorCodigoBarras(prefixo);
        mestre.SetQtdCodProdCodigoBarras(5);
        mestre.SetQtdInformacaoCodigoBarras(5);
        mestre.SetQtdVerificadorCodigoBarras(2);
        mestre.SetQtdDecimaisCodigoBarras(static_cast<uint8_t>(decimais));
        mestre.SetTipoCodProdCodigoBarras(static_cast<uint8_t>(tipoCodigo));
        mestre.SetTipoInformacaoCodigoBarras(static_cast<uint8_t>(tipoInformacao));
        dados.DefineRegistro(0u, mestre);
        // The master record changes through the base's update, which empties
        // the facade's caches.
        if (CQHBufferDados* conexoes = m.GetConexoes()) conexoes->LimparBuffer();
    }
    // The product with code 123 and key pointer 7, found by the shown code.
    void ProdutoEncontrado(int64_t precoUnitario) {
        CQHDadosProdutoServico p;
        p.SetPonteiroProdutoServicoChave(7);
        p.SetCodigoProdutoServico("123");
        dados.DefineRegistroCodigo("123", p);
        CQHDadosTabelaPrecoValor preco;
        preco.SetVlrUnitarioAplicado(Cy(precoUnitario));
        dados.DefineRegistro(0u, preco);
        // Read by the layout this is prefix 2, code 00123, information 01250 and check 07. The
        // validation that follows must find the product registered under "123", leading zeros
        // gone.
        m.SetTextoJanela("2001230125007");
        m.TextoAlterado();
        ASSERT_TRUE(m.ValidaValor());
    }

    ModeloEditProdutoServico m;
};

TEST_F(ModeloEditProdutoServicoTest, RecognisesScaleBarcodesByPrefixAndLength) {
    struct Caso {
        const char* texto;
        bool balanca;
        const char* codigo;
    };
    // After the valid barcode come one that is a character too long, one a character short, one
    // with another prefix, and a plain code to be trimmed.
    const std::vector<Caso> casos = {
        {"2001230125007", true, "123"},
        {"20012301250071", false, "20012301250071"},
        {"200123012500", false, "200123012500"},
        {"3001230125007", false, "3001230125007"},
        {"  123 ", false, "123"},
    };
    for (const Caso& c : casos) {
        m.SetTextoJanela(c.texto);
        // Asked before GetCodigo, which may rewrite the text that is being tested.
        EXPECT_EQ(m.EhCodigoBalanca(), c.balanca) << c.texto;
        EXPECT_EQ(m.GetCodigo(), c.codigo) << c.texto;
    }
    // Trimming is written back into the edit.
    EXPECT_EQ(m.GetText(), "123");
    // Code type 1 keeps the leading zeros. The barcode is set again because the last case left
    // "123" in the edit.
    Mestre("2", 3, 1, 0);
    m.SetTextoJanela("2001230125007");
    EXPECT_EQ(m.GetCodigo(), "00123");
}

TEST_F(ModeloEditProdutoServicoTest, EmptyPrefixTakesEveryTextOfTheLength) {
    // Without a prefix the length is 5 + 5 + 2 = 12, so the 11 characters tried last are refused.
    Mestre("", 3, 0, 0);
    m.SetTextoJanela("001230125007");
    EXPECT_TRUE(m.EhCodigoBalanca());
    EXPECT_EQ(m.GetCodigo(), "123");
    m.SetTextoJanela("90012301250");
    EXPECT_FALSE(m.EhCodigoBalanca());
}

// One condition is broken at a time and the others put back, so each refusal has a single cause.
TEST_F(ModeloEditProdutoServicoTest, ServicesScaleOffOrCompanyWithoutScaleNeverMatch) {
    m.SetTextoJanela("2001230125007");
    m.SetUsaBalanca(false);
    EXPECT_FALSE(m.EhCodigoBalanca());
    m.SetUsaBalanca(true);
    Mestre("2", 3, 0, 0, false);
    EXPECT_FALSE(m.EhCodigoBalanca());
    Mestre("2", 3, 0, 0);
    m.SetTipoProdutoServico('S');
    // Set again because the change of type emptied the edit; without it the refusal would only
    // show that an empty text does not match.
    m.SetTextoJanela("2001230125007");
    EXPECT_FALSE(m.EhCodigoBalanca());
    // Starts at a value other than zero to show that a refusal clears the caller's quantity.
    CURRENCY q = Cy(5);
    EXPECT_FALSE(m.GetPesoCodigoBalanca(q, 0));
    EXPECT_EQ(q.int64, 0);
}

TEST_F(ModeloEditProdutoServicoTest, WeightIsTheInformationWithItsDecimals) {
    m.SetTextoJanela("2001230125007");
    CURRENCY q{};
    EXPECT_TRUE(m.GetPesoCodigoBalanca(q, 0));
    EXPECT_EQ(q.int64, 12500);  // 1.250
    m.SetTextoJanela("123");
    EXPECT_FALSE(m.GetPesoCodigoBalanca(q, 0));
    EXPECT_EQ(q.int64, 0);
}

TEST_F(ModeloEditProdutoServicoTest, PriceIsDividedByTheUnitPrice) {
    // Information type 1 makes "01250" a price, and 2 decimals make it 12.50.
    Mestre("2", 2, 0, 1);
    ProdutoEncontrado(100000);  // 10.00
    CURRENCY q{};
    EXPECT_TRUE(m.GetPesoCodigoBalanca(q, 4));
    EXPECT_EQ(q.int64, 12500);  // 12.50 / 10.00
    // The price is asked for branch 0, as none was set, for the product's pointer 7 and for the
    // table given by the caller.
    EXPECT_EQ(dados.UltimosNumeros("GetPrecoUnitarioVenda"), (std::vector<uint64_t>{0, 7, 4}));
}

TEST_F(ModeloEditProdutoServicoTest, ZeroUnitPriceOrFailedPriceGivesNoQuantity) {
    Mestre("2", 2, 0, 1);
    ProdutoEncontrado(0);
    CURRENCY q = Cy(3);
    EXPECT_FALSE(m.GetPesoCodigoBalanca(q, 0));
    EXPECT_EQ(q.int64, 0);
    // A failed price read is an ordinary refusal: unlike a failed master read, it must leave no
    // fatal report.
    dados.DefineFalha("GetPrecoUnitarioVenda", static_cast<int32_t>(0x80004005u));
    EXPECT_FALSE(m.GetPesoCodigoBalanca(q, 0));
    EXPECT_EQ(q.int64, 0);
    EXPECT_TRUE(apresentador.fatais.empty());
}

TEST_F(ModeloEditProdutoServicoTest, FailedMasterReadEndsInTheFatalReport) {
    // The cast makes the status negative, which is what LeMestre tests for.
    dados.DefineFalha("LeMestre", static_cast<int32_t>(0x80004005u));
    m.SetTextoJanela("2001230125007");
    EXPECT_THROW(m.EhCodigoBalanca(), SaidaDoProcesso);
    EXPECT_THROW(m.GetCodigo(), SaidaDoProcesso);
    CURRENCY q{};
    EXPECT_THROW(m.GetPesoCodigoBalanca(q, 0), SaidaDoProcesso);
    // One report for each call, told apart by the number its caller passed.
    ASSERT_EQ(apresentador.fatais.size(), 3u);
    EXPECT_NE(apresentador.fatais[0].texto.find("390330"), std::string::npos);
    EXPECT_NE(apresentador.fatais[1].texto.find("389242"), std::string::npos);
    EXPECT_NE(apresentador.fatais[2].texto.find("389251"), std::string::npos);
}

TEST_F(ModeloEditProdutoServicoTest, KindChangeEmptiesAndForgetsThePriceTable) {
    m.SetPonteiroTabelaPreco(9);
    m.SetTextoJanela("123");
    // The model starts with type 'P', so this is no change and must keep both the text and the
    // table.
    m.SetTipoProdutoServico('P');
    EXPECT_EQ(m.GetText(), "123");
    EXPECT_EQ(m.GetPonteiroTabelaPreco(), 9u);
    m.SetTipoProdutoServico('S');
    EXPECT_EQ(m.GetText(), "");
    EXPECT_EQ(m.GetPonteiroTabelaPreco(), 0u);
}

TEST_F(ModeloEditProdutoServicoTest, LookupGetsPointersBranchAndPriceTable) {
    m.SetPonteiroFilial(2);
    m.SetPonteiroTabelaPreco(3);
    // The dialog is cancelled, as only what it was handed matters here.
    RegistraDialogo(IDD_CONSULTA_PRODUTO_SERVICO, IDCANCEL);
    m.TeclaPressionada(VK_F4, false, false);
    EXPECT_EQ(aberturas, 1);
    EXPECT_EQ(consulta.ponteiroFilial, 2u);
    EXPECT_EQ(consulta.ponteiroTabelaPreco, 3u);
    // The cast throws if the list is of another type, so this also proves that pointers are passed
    // and not records.
    EXPECT_NE(std::any_cast<T_Lista<uint32_t>*>(consulta.lista), nullptr);
    // The scale code is looked up by the product code inside.
    CQHDadosProdutoServico p;
    p.SetPonteiroProdutoServicoChave(7);
    dados.DefineRegistroCodigo("123", p);
    m.SetTextoJanela("2001230125007");
    // The record is registered under "123" alone, so it is found only if the search uses the code
    // inside the barcode.
    EXPECT_TRUE(m.Existe(m.GetText()));
}

}  // namespace
