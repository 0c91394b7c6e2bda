/*
 * Exercises the export rules: validation from a table of definitions, the split into chosen and
 * available fields for both catalogues, and the captions and kinds by field number. The fixture
 * installs the test access layer and initialises the rule object, and the validation test reads
 * results from the connection's last-error record. The caption test calls static methods and
 * therefore uses no fixture.
 */
#include "vbnucleo/regras/QHTrataDadosExportacao.h"

#include <gtest/gtest.h>

#include <vector>

#include "test/support/AcessoTeste.h"

namespace {

// Decimals are set to 2 so that a 0 read back later proves the available entry was built afresh
// and not copied from a chosen one.
CQHDadosExportacaoCampo Campo(uint32_t campo, uint16_t tamanho) {
    CQHDadosExportacaoCampo c;
    c.SetCampo(campo);
    c.SetTamanho(tamanho);
    c.SetDecimais(2);
    return c;
}

class CQHTrataDadosExportacaoTest : public ::testing::Test {
protected:
    // A fatal assertion here keeps the test body from running with an uninitialised rule object.
    void SetUp() override { ASSERT_EQ(regra.Inicializa("EMP01", 3, 1), 0); }
    CQHDadosErro* Erro() { return regra.GetConexoes()->GetUltimoErro(); }

    // Members are built in declaration order and destroyed in reverse, so the test access layer
    // exists before regra and outlives it.
    CInstalaAcessoTeste instala;
    CQHTrataDadosExportacao regra;
};

TEST_F(CQHTrataDadosExportacaoTest, ValidationFirstFailureWins) {
    struct Caso {
        const char* nome;
        std::string codigo, descricao;
        uint8_t tipo;
        int categorias;
        std::vector<uint16_t> larguras;
        char separador;
        uint32_t aviso;
        uint16_t campo;
    };
    // Warning 0 stands for a valid definition. The first rows leave the later data missing as
    // well, so they also pin the order: the blank code row has a blank name, no category and no
    // field, yet must give 637.
    const std::vector<Caso> casos = {
        {"blank code", " \t", "", 0, 0, {}, 0, 637, 0},
        {"blank name", "E1", "  ", 0, 0, {}, 0, 640, 3},
        {"no category", "E1", "Exp", 0, 0, {}, 0, 639, 2},
        {"no field", "E1", "Exp", 0, 1, {}, 0, 638, 1},
        {"kind 1 needs no category", "E1", "Exp", 1, 0, {}, 0, 638, 1},
        {"separated, width 0", "E1", "Exp", 1, 0, {0, 0}, ';', 0, 0},
        {"fixed, width 0", "E1", "Exp", 1, 0, {5, 0}, 0, 641, 5},
        {"fixed, widths set", "E1", "Exp", 0, 1, {5, 3}, 0, 0, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        CQHDadosExportacao e;
        e.SetCodigo(c.codigo);
        e.SetNome(c.descricao);
        e.SetTipoExportacao(c.tipo);
        e.SetSeparador(c.separador);
        for (int i = 0; i < c.categorias; ++i) e.AdicionaCategoria(CQHDadosExportacaoCategoria());
        // The fields share number 1, which validation accepts because it looks at widths and not
        // at duplicates.
        for (uint16_t l : c.larguras) e.AdicionaCampo(Campo(1, l));
        // Validation does not clear the record on success. Without this line the separated row
        // would still read 638 from the row before it.
        Erro()->Limpar();
        EXPECT_EQ(regra.ValidarGravacao(&e), c.aviso == 0);
        EXPECT_EQ(Erro()->GetCodigoErro(), c.aviso);
        EXPECT_EQ(Erro()->GetCampoErro(), c.campo);
    }
}

TEST_F(CQHTrataDadosExportacaoTest, FieldListsSplitChosenFromAvailable) {
    CQHDadosExportacao e;
    e.AdicionaCampo(Campo(3, 10));
    e.AdicionaCampo(Campo(0, 8));
    T_Lista<CQHDadosExportacaoCampo> disponiveis, escolhidos;
    // A leftover entry that the call must remove; otherwise the count below would be 67.
    disponiveis.Adiciona(Campo(50, 1));
    regra.GetListasCampos(&e, &disponiveis, &escolhidos, 1);
    ASSERT_EQ(escolhidos.GetQuantidade(), 2);
    EXPECT_EQ(escolhidos.GetRef(0).GetCampo(), 3u);
    EXPECT_EQ(escolhidos.GetRef(0).GetTamanho(), 10);
    EXPECT_EQ(escolhidos.GetRef(1).GetCampo(), 0u);
    // 68 coupon fields less the two chosen, 3 and 0.
    ASSERT_EQ(disponiveis.GetQuantidade(), 66);
    EXPECT_EQ(disponiveis.GetRef(0).GetCampo(), 1u);
    EXPECT_EQ(disponiveis.GetRef(1).GetCampo(), 2u);
    EXPECT_EQ(disponiveis.GetRef(2).GetCampo(), 4u);
    // Both chosen numbers lie below it, so position 65 holds field 65 + 2 = 67.
    EXPECT_EQ(disponiveis.GetRef(65).GetCampo(), 67u);
    EXPECT_EQ(disponiveis.GetRef(2).GetTamanho(), 0);
    EXPECT_EQ(disponiveis.GetRef(2).GetDecimais(), 0);

    // The same lists are filled again, now from the product fields: 36 - 2 = 34 entries, ending in
    // field 35.
    regra.GetListasCampos(&e, &disponiveis, &escolhidos, 0);
    EXPECT_EQ(disponiveis.GetQuantidade(), 34);
    EXPECT_EQ(disponiveis.GetRef(33).GetCampo(), 35u);
}

TEST(CQHTrataDadosExportacao, CaptionsAndKinds) {
    using R = CQHTrataDadosExportacao;
    // The enumerations name just their count, so field numbers are cast. Their fixed underlying
    // type makes values past the count, such as 99, well defined.
    auto p = [](uint32_t v) { return static_cast<ECamposProduto::CamposProduto>(v); };
    auto c = [](uint32_t v) { return static_cast<ECamposCupom::CamposCupom>(v); };
    // Windows-1252 bytes: "Valor unitário" ends in 0xE1 'r' 'i' 'o'.
    EXPECT_EQ(R::GetNomeCampo(p(0)), "Valor unit\xE1rio");
    // Each hex escape in these strings is followed by another escape or by a letter beyond f, so
    // it ends after two digits.
    EXPECT_EQ(R::GetNomeCampo(p(26)), "Perc. redu\xE7\xE3o base c\xE1lculo IPI");
    EXPECT_EQ(R::GetNomeCampo(p(35)), "Situa\xE7\xE3o tribut\xE1ria");
    EXPECT_EQ(R::GetNomeCampo(p(36)), "");
    EXPECT_EQ(R::GetNomeCampo(c(0)), "N\xFAmero COO");
    EXPECT_EQ(R::GetNomeCampo(c(6)), "Cancelado");
    EXPECT_EQ(R::GetNomeCampo(c(47)), "Cancelado");
    EXPECT_EQ(R::GetNomeCampo(c(67)), "Data Vencimento Parcela");
    EXPECT_EQ(R::GetNomeCampo(c(68)), "");

    // Expected kinds by product field number: 0 text, 1 number, 2 date.
    const std::vector<uint8_t> produto = {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 2, 2, 0, 0,
                                          1, 1, 1, 2, 2, 0, 0, 1, 1, 2, 0, 0, 1, 1, 1, 0, 0, 0};
    for (uint32_t v = 0; v < 36; ++v) EXPECT_EQ(R::GetTipoCampo(p(v)), produto[v]) << v;
    EXPECT_EQ(R::GetTipoCampo(p(99)), 0);
    // Runs two past the last coupon field, so 68 and 69 check the out-of-range answers: kind 0 and
    // an empty caption.
    for (uint32_t v = 0; v < 70; ++v) {
        uint8_t esperado = 0;
        if (v == 2 || v == 3 || v == 67) esperado = 2;
        if (v == 4) esperado = 3;
        if ((v >= 8 && v <= 15) || (v >= 31 && v <= 44) || (v >= 64 && v <= 66)) esperado = 1;
        EXPECT_EQ(R::GetTipoCampo(c(v)), esperado) << v;
        // Also proves that no row from 0 to 67 lacks a caption.
        EXPECT_EQ(R::GetNomeCampo(c(v)).empty(), v >= 68) << v;
    }
}

}  // namespace
