// The coupon and item cancellation dialogs' logic, and the flows that reach
// them from the control panel, on the software printer.
#include "vbtelas/venda/ModeloCancelamentoCupom.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>

#include "vbnucleo/registros/QHDadosCliente.h"
#include "vbnucleo/registros/QHDadosUsuarioPermissao.h"
#include "vbtelas/kit/FabricaTelas.h"
#include "vbtelas/venda/ModeloCancelamentoItem.h"
#include "vbtelas/venda/ModeloPainelControle.h"
#include "vbtelas/venda/PainelVendaTeste.h"

namespace {

using C = CQHControleEmissaoCupomFiscal;

// Pads with zeros to six digits, so 42 becomes "000042", the form in which the tests look for a
// COO on the tape. The buffer of 16 also holds the ten digits of the largest uint32_t.
std::string Seis(uint32_t n) {
    char t[16];
    std::snprintf(t, sizeof t, "%06u", n);
    return t;
}

// Fixture with a user who may cancel coupons and items, so a refusal in these tests comes from the
// state of the coupon or printer and not from a missing permission.
class ModeloCancelamentoCupomTest : public PainelVendaTeste {
protected:
    // The permission record is stored here, before a test calls Inicia, so it is already in place
    // when the engine starts.
    void SetUp() override {
        PainelVendaTeste::SetUp();
        CQHDadosUsuarioPermissao p;
        p.SetPermissao_CancelarCupomFiscal(1);
        p.SetPermissao_CancelarCupomFiscalItem(1);
        dados.DefineRegistro(kUsuario, p);
    }
    void TearDown() override {
        // Screens registered by a test hold references to its local variables. Replacing them with
        // an empty entry keeps a later test from calling into locals that are gone.
        for (uint32_t id : {12123u, 12141u, 12142u}) CFabricaTelas::Registra(id, {});
        PainelVendaTeste::TearDown();
    }
    std::vector<int32_t> Perguntas() { return Caixas(); }
};

TEST_F(ModeloCancelamentoCupomTest, CupomEmAndamentoMostraSeuCOOEOCliente) {
    Inicia();
    Vende(1);
    CQHDadosCupomDadosCliente cliente;
    cliente.SetCpfCnpj("123.456.789-09");
    cliente.SetNomeCliente("FULANO");
    cliente.SetEnderecoCliente("RUA A");
    cliente.SetMunicipioCliente("SANTOS");
    cliente.SetUF("SP");
    Cupom().AdicionaCliente(cliente);
    // The coupon's own number is kept apart from the printer's current COO, because the dialog
    // shows both and each is checked against its own source.
    const uint32_t coo = Cupom().GetNumeroCOO();
    ModeloCancelamentoCupom d(*motor);
    d.Abre(Janela());
    EXPECT_EQ(motor->GetOperacaoExecutada(), C::OperacaoCancelamentoCupomAberto);
    EXPECT_EQ(d.GetCampos().cooCupom, coo);
    EXPECT_EQ(d.GetCampos().cooAtual, EstadoImpressora().coo);
    EXPECT_EQ(d.GetCampos().cpfCnpj, "123.456.789-09");
    EXPECT_EQ(d.GetCampos().nome, "FULANO");
    // Street, town and state reach the dialog as one line, joined with " - ".
    EXPECT_EQ(d.GetCampos().endereco, "RUA A - SANTOS - SP");
}

TEST_F(ModeloCancelamentoCupomTest, ClienteCadastradoLidoPelaChave) {
    CQHDadosCliente cadastro;
    cadastro.SetCnpjCpf("12.345.678/0001-95");
    cadastro.SetNome("EMPRESA X");
    cadastro.SetEndereco("AV B");
    cadastro.SetNomeCidade("SANTOS");
    cadastro.SetSiglaEstado("SP");
    // Only the key 42 goes on the coupon below, with no customer entry, so the document and
    // address shown can only come from this stored record.
    dados.DefineRegistro(42u, cadastro);
    Inicia();
    Vende(1);
    Cupom().SetPonteiroCliente(42);
    ModeloCancelamentoCupom d(*motor);
    d.Abre(Janela());
    EXPECT_EQ(d.GetCampos().cpfCnpj, "12.345.678/0001-95");
    EXPECT_EQ(d.GetCampos().endereco, "AV B - SANTOS - SP");
    // A customer that cannot be read leaves the fields empty.
    Cupom().SetPonteiroCliente(43);
    // A second dialog is needed because the fields are filled in Abre. Key 43 has no record, yet
    // the coupon number must still appear: a failed customer lookup does not empty the rest.
    ModeloCancelamentoCupom e(*motor);
    e.Abre(Janela());
    EXPECT_EQ(e.GetCampos().nome, "");
    EXPECT_EQ(e.GetCampos().cooCupom, Cupom().GetNumeroCOO());
}

TEST_F(ModeloCancelamentoCupomTest, RespostaNaoMantemODialogo) {
    Inicia();
    Vende(1);
    ModeloCancelamentoCupom d(*motor);
    d.Abre(Janela());
    apresentador.respostas = {IDNO};
    // With the answer No the engine is never asked to cancel: question 253 is the only box, the
    // coupon stays open on the printer and the window stays current.
    EXPECT_FALSE(d.Confirma());
    EXPECT_EQ(Caixas(), (std::vector<int32_t>{253}));
    EXPECT_TRUE(AbertoNaImpressora());
    EXPECT_EQ(motor->GetWndAtual(), Janela());
    // Cancela, unlike a No answer, does close: it pops the window and sends the flow back to the
    // control panel.
    d.Cancela();
    EXPECT_EQ(motor->GetProximaAtividade(), C::AtividadePainelControle);
    EXPECT_EQ(motor->GetWndAtual(), nullptr);
}

TEST_F(ModeloCancelamentoCupomTest, CancelaOCupomEmAndamentoNaBobina) {
    Inicia();
    Vende(2);
    // Read before the cancellation, while the coupon is still the one in progress, to be searched
    // for on the tape afterwards.
    const uint32_t coo = Cupom().GetNumeroCOO();
    ModeloCancelamentoCupom d(*motor);
    d.Abre(Janela());
    apresentador.respostas = {IDYES};
    ASSERT_TRUE(d.Confirma()) << Aviso();
    EXPECT_EQ(motor->GetProximaAtividade(), C::AtividadeNenhuma);
    EXPECT_EQ(motor->GetWndAtual(), nullptr);
    EXPECT_FALSE(AbertoNaImpressora());
    const std::string bobina = Bobina();
    EXPECT_NE(bobina.find("CUPOM FISCAL CANCELADO"), std::string::npos);
    // The cancellation receipt names the coupon it cancels, not its own number.
    EXPECT_NE(bobina.find("COO do cupom: " + Seis(coo)), std::string::npos);
}

TEST_F(ModeloCancelamentoCupomTest, SemCupomMostraECancelaOUltimoEmitido) {
    // The earlier coupon is issued before Inicia, so the engine starts with no coupon in progress
    // and the dialog has to fall back on the printer's last one.
    const uint32_t anterior = CupomAnterior();
    Inicia();
    ModeloCancelamentoCupom d(*motor);
    d.Abre(Janela());
    EXPECT_EQ(d.GetCampos().cooCupom, anterior);
    // Nothing was printed after that coupon, so the printer's current COO and the coupon to cancel
    // are the same number.
    EXPECT_EQ(d.GetCampos().cooAtual, anterior);
    apresentador.respostas = {IDYES};
    ASSERT_TRUE(d.Confirma()) << Aviso();
    EXPECT_NE(Bobina().find("COO do cupom: " + Seis(anterior)), std::string::npos);
    // The cancellation must also reach the stored coupon: one record, now marked as cancelled.
    ASSERT_EQ(Gravados().size(), 1u);
    EXPECT_EQ(Gravados()[0].GetSituacao(), CQHDadosCupom::kSituacaoCancelado);
}

TEST_F(ModeloCancelamentoCupomTest, RecusaDoMotorMostraOErroEFicaAberto) {
    const uint32_t anterior = CupomAnterior();
    Inicia();
    ModeloCancelamentoCupom d(*motor);
    d.Abre(Janela());
    // One Yes for each of the two Confirma calls below; both get past the question, so the second
    // one fails in the engine.
    apresentador.respostas = {IDYES, IDYES};
    ASSERT_TRUE(d.Confirma());
    // Nothing left to cancel: the refusal is shown, the dialog stays.
    ModeloCancelamentoCupom e(*motor);
    e.Abre(Janela());
    // The cancellation is itself a numbered document: if the coupon was 10, the printer now stands
    // at 11.
    EXPECT_EQ(e.GetCampos().cooAtual, anterior + 1);
    EXPECT_FALSE(e.Confirma());
    EXPECT_EQ(tela.erros.size(), 1u);
    // The first dialog popped its window when it closed, so the current window here is the one
    // pushed by the second, which stayed open.
    EXPECT_EQ(motor->GetWndAtual(), Janela());
}

TEST_F(ModeloCancelamentoCupomTest, ImpressoraMudaDeixaCamposVazios) {
    Inicia();
    Vende(1);
    // The failure is armed after the sale, so the sale goes through and only the dialog's reading
    // of the printer fails.
    ASSERT_TRUE(controle.FalhaNaChamada("DataUltimoMovimento", 1, 5));
    ModeloCancelamentoCupom d(*motor);
    d.Abre(Janela());
    EXPECT_EQ(d.GetCampos().cooAtual, 0u);
    // Even with a coupon in progress its number stays 0: when the printer cannot be read, no field
    // is filled.
    EXPECT_EQ(d.GetCampos().cooCupom, 0u);
    EXPECT_EQ(d.GetCampos().nome, "");
}

// Item cancellation.
TEST_F(ModeloCancelamentoCupomTest, ItemPropostoDaPrimeiraLinhaEOkSoComLinhas) {
    Inicia();
    ModeloCancelamentoItem vazio(*motor);
    vazio.Abre(Janela());
    EXPECT_FALSE(vazio.OkHabilitado());
    EXPECT_EQ(vazio.GetNumeroItem(), 0u);
    // Pops the window pushed by the empty dialog before the next one pushes its own.
    vazio.Cancela();

    Vende(3);
    // Item 1 is cancelled directly in the engine, so of three items the grid keeps two rows: row 0
    // is item 2 and row 1 is item 3. Row and item numbers therefore differ.
    ASSERT_TRUE(motor->CancelarItemCupomFiscal(1)) << Aviso();
    ModeloCancelamentoItem d(*motor);
    d.Abre(Janela());
    EXPECT_EQ(motor->GetOperacaoExecutada(), C::OperacaoSelecaoItem);
    EXPECT_TRUE(d.OkHabilitado());
    EXPECT_EQ(d.Grade().GetQuantidadeLinhas(), 2);
    EXPECT_EQ(d.GetNumeroItem(), 2u);
    d.SelecionaLinha(1);
    EXPECT_EQ(d.GetNumeroItem(), 3u);
    // Two rows make index 2 the first invalid one. The throw must leave the item chosen before, 3,
    // in place.
    EXPECT_THROW(d.SelecionaLinha(2), std::out_of_range);
    EXPECT_EQ(d.GetNumeroItem(), 3u);
}

TEST_F(ModeloCancelamentoCupomTest, ItemCanceladoNaBobina) {
    Inicia();
    Vende(2);
    ModeloCancelamentoItem d(*motor);
    d.Abre(Janela());
    // Row 1 is the second item, so the tape must show 002 and not the item proposed on opening.
    d.SelecionaLinha(1);
    apresentador.respostas = {IDNO};
    EXPECT_FALSE(d.Confirma());
    EXPECT_EQ(Bobina().find("cancelamento item"), std::string::npos);
    apresentador.respostas = {IDYES};
    ASSERT_TRUE(d.Confirma()) << Aviso();
    // Question 255 was asked once per Confirma, for the No and for the Yes.
    EXPECT_EQ(Caixas(), (std::vector<int32_t>{255, 255}));
    EXPECT_NE(Bobina().find("cancelamento item 002"), std::string::npos);
    // Items are indexed from zero in the coupon, so item 2 is at index 1.
    EXPECT_EQ(Cupom().GetRefItem(1).GetSituacaoItem(), CQHDadosCupomItem::kSituacaoItemCancelado);
    EXPECT_EQ(motor->GetProximaAtividade(), C::AtividadeNenhuma);
}

TEST_F(ModeloCancelamentoCupomTest, NumeroForaDaGradeFicaParaOMotor) {
    Inicia();
    Vende(1);
    ModeloCancelamentoItem d(*motor);
    d.Abre(Janela());
    // A typed number does not go through the grid. With one item sold, 7 matches no row, and it is
    // the engine that refuses it after the question.
    d.SetNumeroItem(7);
    apresentador.respostas = {IDYES};
    EXPECT_FALSE(d.Confirma());
    EXPECT_EQ(tela.erros.size(), 1u);
    EXPECT_EQ(motor->GetWndAtual(), Janela());
}

// Panel -> item cancellation (Cancel) -> panel -> item cancellation (OK) ->
// sale, through the engine's activity dispatch and the screen factory.
TEST_F(ModeloCancelamentoCupomTest, PainelCancelamentoDeItemEPainel) {
    Inicia();
    Vende(2);
    std::vector<uint32_t> abertas;
    CFabricaTelas::Registra(12123, [&](const ContextoTela&) {
        abertas.push_back(12123);
        ModeloPainelControle painel(*motor);
        painel.Abre(Janela());
        EXPECT_TRUE(painel.Escolhe(ModeloPainelControle::IDC_BTN_CANCELAR_ITEM));
        return IDOK;
    });
    // The first opening of the item dialog cancels and the second confirms. The script is shared
    // by pointer, so any copy of the registered function consumes the same queue.
    auto roteiro = std::make_shared<std::deque<bool>>(std::deque<bool>{false, true});
    CFabricaTelas::Registra(12142, [&, roteiro](const ContextoTela&) {
        abertas.push_back(12142);
        ModeloCancelamentoItem d(*motor);
        d.Abre(Janela());
        const bool confirma = roteiro->front();
        roteiro->pop_front();
        if (!confirma) {
            d.Cancela();
            return IDCANCEL;
        }
        apresentador.respostas = {IDYES};
        EXPECT_TRUE(d.Confirma());
        return IDOK;
    });
    // One call runs the whole chain: each screen sets the next activity when it closes, and the
    // dispatch goes on until the activity is AtividadeNenhuma.
    ASSERT_TRUE(motor->AcionaAtividade(C::AtividadePainelControle));
    EXPECT_EQ(abertas, (std::vector<uint32_t>{12123, 12142, 12123, 12142}));
    // No row was selected, so the item cancelled is the one Abre proposes from the first row.
    EXPECT_NE(Bobina().find("cancelamento item 001"), std::string::npos);
    EXPECT_EQ(motor->GetWndAtual(), nullptr);
    EXPECT_EQ(motor->GetProximaAtividade(), C::AtividadeNenhuma);
}

}  // namespace
