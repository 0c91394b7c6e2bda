/*
 * Checks the item rules against a fake presenter that gives the prepared answers and records the
 * boxes and fatal reports. The fixture holds one error record and a document with a single product
 * item; Recusa fills the error the way refusing rules would, and each test then calls
 * TrataRecusaItem directly or reaches it through AlteraItemPVDAV. The rules are lambdas, so a test
 * can see which document they were given and how often they ran.
 */
#include "davcomum/logica/LogicaItemPVDAV.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "plataforma/Registro.h"
#include "plataforma/TiposWin.h"
#include "test/support/ApresentadorFalso.h"
#include "test/support/PastaTemporaria.h"
#include "vbnucleo/base/VarMoeda.h"

namespace {

// GoogleTest builds a new fixture for each test, so changes to the document, the error or the
// recorded boxes do not carry over.
class LogicaItemPVDAVTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("VB_REGISTRY", pasta.Caminho().c_str(), 1);
        // The stream is a temporary and closes with the statement, so the file is complete before
        // a message is read from it.
        std::ofstream(pasta.Arquivo("zvqhmens.txt"), std::ios::binary)
            << "000132 Saldo insuficiente. Incluir assim mesmo?\r\n"
               "000133 Produto sem preco na tabela. Usar a tabela 1?\r\n"
               "000134 Quantidade invalida\r\n";
        ASSERT_TRUE(Registro::GravaTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo", "Mensagens",
                                         pasta.Caminho()));
        // One product at table 5, quantity 1.0000 and total 1.5000 (currency counts
        // ten-thousandths). Starting from a table other than 1 is what makes a switch visible.
        CQHDadosPVDAVItem item;
        item.SetPonteiroProdutoServicoChave(100);
        item.SetTipoProdutoServico('P');
        item.SetQuantidade(CyDe(10000));
        documento.SetPonteiroTabelaPrecoProduto(5);
        documento.SetVlrTotalItens(CyDe(15000));
        documento.AdicionaItem(item);
    }
    void TearDown() override { unsetenv("VB_REGISTRY"); }

    // The status is always 0x80004005 (E_FAIL) as a signed number; only the kErro kind makes use
    // of it.
    void Recusa(uint8_t tipo, uint32_t mensagem, uint16_t campo) {
        erro.SetTipoErro(tipo);
        erro.SetCodigoErro(mensagem);
        erro.SetCampoErro(campo);
        erro.SetHr(-2147467259);
    }
    // Message numbers in the order shown, so that one comparison covers both which boxes appeared
    // and how many.
    std::vector<int32_t> Caixas() const {
        std::vector<int32_t> n;
        for (const auto& c : apresentador.caixas) n.push_back(c.numero);
        return n;
    }

    PastaTemporaria pasta;
    ApresentadorFalso apresentador;
    CQHDadosErro erro;
    CQHDadosPVDAV documento;
};

}  // namespace

TEST(FocoDoCampo, CampoDoErroParaOControle) {
    const struct {
        uint16_t campo;
        FocoItem foco;
    } casos[] = {{10, FocoItem::Quantidade}, {12, FocoItem::Desconto}, {13, FocoItem::Desconto},
                 {8, FocoItem::Codigo},      {9, FocoItem::Codigo},    {11, FocoItem::Codigo},
                 {2, FocoItem::Nenhum},      {0, FocoItem::Nenhum}};
    for (const auto& c : casos) EXPECT_EQ(FocoDoCampo(c.campo), c.foco) << c.campo;
}

// Field 11 leads to the table switch in both programs, while field 10 leads to SemEstoque only
// where the program checks the stock: the same Yes gives Nada in the DAV program. Declining gives
// Nada as well.
TEST_F(LogicaItemPVDAVTest, RecusaPorTipoCampoEResposta) {
    const struct {
        const ProgramaPVDAV* programa;
        uint8_t tipo;
        uint16_t campo;
        int resposta;
        AcaoItem acao;
    } casos[] = {
        {&kProgramaPreVenda, CQHDadosErro::kAviso, 10, IDOK, AcaoItem::Nada},
        {&kProgramaPreVenda, CQHDadosErro::kQuestionamento, 11, IDYES, AcaoItem::TrocaTabelaUm},
        {&kProgramaDocVenda, CQHDadosErro::kQuestionamento, 11, IDYES, AcaoItem::TrocaTabelaUm},
        {&kProgramaPreVenda, CQHDadosErro::kQuestionamento, 11, IDNO, AcaoItem::Nada},
        {&kProgramaPreVenda, CQHDadosErro::kQuestionamento, 10, IDYES, AcaoItem::SemEstoque},
        {&kProgramaDocVenda, CQHDadosErro::kQuestionamento, 10, IDYES, AcaoItem::Nada},
    };
    for (const auto& c : casos) {
        apresentador.caixas.clear();
        // The answer has to be in place before the call, which asks its question at once.
        apresentador.respostas = {c.resposta};
        Recusa(c.tipo, 132, c.campo);
        const RespostaItem r = TrataRecusaItem(*c.programa, erro, c.programa->insereItem);
        EXPECT_EQ(r.acao, c.acao) << int(c.tipo) << "/" << c.campo << "/" << c.resposta;
        // The focus depends on the field alone, whatever the kind or the answer.
        EXPECT_EQ(r.foco, FocoDoCampo(c.campo));
        EXPECT_EQ(Caixas(), std::vector<int32_t>{132});
        if (c.tipo == CQHDadosErro::kQuestionamento) {
            // No is the default button, so that a hasty Enter does not confirm the question.
            EXPECT_EQ(apresentador.caixas[0].estilo, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2);
        }
    }
}

// The report names the program's number and the item entry's source: the
// service order's items page, the form elsewhere.
TEST_F(LogicaItemPVDAVTest, UmErroDasRegrasEOFatalDoPrograma) {
    const struct {
        const ProgramaPVDAV* programa;
        const char* fonte;
    } casos[] = {{&kProgramaDocVenda, "VbDocVendaFormView"},
                 {&kProgramaOficina, "VbOficinaTabItens"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.fonte);
        // Emptied for each program, since the checks below expect exactly one report.
        apresentador.fatais.clear();
        Recusa(CQHDadosErro::kErro, 132, 0);
        // Under test the fatal report ends in this exception, which lets the test go on and read
        // what was reported.
        EXPECT_THROW(TrataRecusaItem(*c.programa, erro, c.programa->insereItem),
                     SaidaDoProcesso);
        ASSERT_EQ(apresentador.fatais.size(), 1u);
        const std::string numero = std::to_string(c.programa->insereItem.numero);
        EXPECT_NE(apresentador.fatais[0].texto.find(numero), std::string::npos);
        EXPECT_NE(apresentador.fatais[0].texto.find(c.fonte), std::string::npos);
    }
}

// A confirmed price-table question while changing an item used to run
// "Adicionar Item" and add a second item; it switches to table 1 and
// repeats the change.
TEST_F(LogicaItemPVDAVTest, PerguntaDeTabelaAoAlterarTrocaParaUmERepeteAAlteracao) {
    // The error stays the same for both attempts; it is read only after the first, because the
    // second succeeds.
    Recusa(CQHDadosErro::kQuestionamento, 133, 11);
    apresentador.respostas = {IDYES};
    std::vector<uint32_t> tabelas;
    // Refuses until the document is at table 1, and notes the table seen on each call. The
    // expected {5, 1} proves that the second attempt got the switched document.
    const AlteraItemRegras regras = [&](CQHDadosPVDAV* d, CQHDadosPVDAVItem*,
                                        CQHDadosPVDAVItem* novo) {
        tabelas.push_back(d->GetPonteiroTabelaPrecoProduto());
        if (d->GetPonteiroTabelaPrecoProduto() != 1) return false;
        // Same unit price as in the fixture, 1.5: 30000 * 3 / 2 = 45000. Multiplying first keeps
        // the integer division exact.
        d->SetVlrTotalItens(CyDe(novo->GetQuantidade().int64 * 3 / 2));
        return true;
    };
    std::vector<uint8_t> trocas;
    FocoItem foco = FocoItem::Nenhum;
    EXPECT_TRUE(AlteraItemPVDAV(
        kProgramaDocVenda, regras, erro, &documento, 0, CyDe(30000),
        [&](uint8_t tipo) { trocas.push_back(tipo); }, &foco));
    EXPECT_EQ(tabelas, (std::vector<uint32_t>{5, 1}));
    // The form is told once, with the item's kind, for the single switch.
    EXPECT_EQ(trocas, std::vector<uint8_t>{'P'});
    ASSERT_EQ(documento.GetQuantidadeItem(), 1) << "no second item";
    EXPECT_EQ(documento.GetRefItem(0).GetQuantidade().int64, 30000);
    EXPECT_EQ(documento.GetVlrTotalItens().int64, 45000);
    EXPECT_EQ(documento.GetPonteiroTabelaPrecoProduto(), 1u);
}

TEST_F(LogicaItemPVDAVTest, UmaAlteracaoRecusadaDeixaODocumentoComoEstava) {
    Recusa(CQHDadosErro::kAviso, 134, 10);
    // A full copy, so that the comparison at the end covers every field that the record's equality
    // looks at.
    const CQHDadosPVDAV antes = documento;
    // The rules take the old values out before checking the new ones.
    const AlteraItemRegras regras = [](CQHDadosPVDAV* d, CQHDadosPVDAVItem*, CQHDadosPVDAVItem*) {
        d->SetVlrTotalItens(CyDe(0));
        return false;
    };
    // An empty function is passed for trocouTabela below; it is tested before being called, so a
    // caller with nothing to show may leave it out.
    FocoItem foco = FocoItem::Nenhum;
    EXPECT_FALSE(
        AlteraItemPVDAV(kProgramaDocVenda, regras, erro, &documento, 0, CyDe(30000), {}, &foco));
    EXPECT_TRUE(documento == antes);
    // Field 10 of the refusal reaches the caller as the quantity control, even though the change
    // failed.
    EXPECT_EQ(foco, FocoItem::Quantidade);
    EXPECT_EQ(Caixas(), std::vector<int32_t>{134});
}

TEST_F(LogicaItemPVDAVTest, UmItemCanceladoNaoMudaNemChamaAsRegras) {
    // 2 is one of the two bits that take an item off the list.
    documento.GetRefItem(0).SetSituacaoItem(2);
    bool chamou = false;
    const AlteraItemRegras regras = [&](CQHDadosPVDAV*, CQHDadosPVDAVItem*, CQHDadosPVDAVItem*) {
        chamou = true;
        return true;
    };
    FocoItem foco = FocoItem::Nenhum;
    EXPECT_FALSE(
        AlteraItemPVDAV(kProgramaDocVenda, regras, erro, &documento, 0, CyDe(30000), {}, &foco));
    // Position 3 is past the only item, 0. It must be turned down before the item is read, again
    // without calling the rules.
    EXPECT_FALSE(
        AlteraItemPVDAV(kProgramaDocVenda, regras, erro, &documento, 3, CyDe(30000), {}, &foco));
    EXPECT_FALSE(chamou);
}
