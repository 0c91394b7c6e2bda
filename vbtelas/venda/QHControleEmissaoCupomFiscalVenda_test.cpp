// Item sale through the software printer and the recovery file.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "plataforma/DriverBalanca.h"
#include "plataforma/TiposWin.h"
#include "simuladores/balanca/ControleBalanca.h"
#include "vbnucleo/registros/QHDadosLimiteCredito.h"
#include "vbnucleo/registros/QHDadosMestreFilial.h"
#include "vbnucleo/registros/QHDadosUsuarioPermissao.h"
#include "vbtelas/venda/EmissaoCupomTeste.h"

namespace {

using C = CQHControleEmissaoCupomFiscal;

// Exercises the item sale against a software printer, a simulated scale and scripted operator
// answers. A test queues the answers, calls the engine and then compares the coupon, the printer's
// state and the recovery file, which must tell the same story. Boxes, dialogs and authorisations
// are recorded, so a test also proves which questions were asked and in what order. Answers,
// registers and printer failures have to be set before the call that uses them.
class CQHControleEmissaoCupomFiscalVendaTest : public EmissaoCupomTeste {};

// One sale has to open the coupon, number it, add the item and write the file. The second sale
// shows that the same coupon is continued.
TEST_F(CQHControleEmissaoCupomFiscalVendaTest, PrimeiroItemAbreCupomEGravaArquivo) {
    Inicia();
    CQHDadosCupomItem item = Item();
    ASSERT_TRUE(motor->VenderItem(&item, true)) << Aviso();
    EXPECT_TRUE(AbertoNaImpressora());
    EXPECT_NE(Cupom().GetNumeroCOO(), 0u);
    EXPECT_EQ(Cupom().GetQuantidadeItem(), 1);
    EXPECT_EQ(motor->GetOperacaoExecutada(), C::OperacaoVendendoItem);
    // The printer's subtotal and the coupon's total are worked out apart, so their being equal
    // shows that both hold the same items.
    EXPECT_EQ(SubTotal().int64, Cupom().GetVlrTotalAPagar().int64);
    CQHDadosCupom arquivo = LeArquivo();
    // The file stores the last operation as a number: 23 after a sale, 24 after an item discount,
    // 29 after a cancelled item.
    EXPECT_EQ(arquivo.GetUltimaOperacaoRealizada(), 23u);
    EXPECT_EQ(arquivo.GetQuantidadeItem(), 1);
    EXPECT_EQ(arquivo.GetNumeroCOO(), Cupom().GetNumeroCOO());

    CQHDadosCupomItem outro = Item(kProduto, 200, 150);
    ASSERT_TRUE(motor->VenderItem(&outro, true)) << Aviso();
    EXPECT_EQ(LeArquivo().GetQuantidadeItem(), 2);
    EXPECT_EQ(SubTotal().int64, Cupom().GetVlrTotalAPagar().int64);
}

// The engine keeps its writer from step to step and coupon to coupon: after
// each step the file is, byte for byte, the coupon written from scratch.
TEST_F(CQHControleEmissaoCupomFiscalVendaTest, ArquivoDeCadaPassoIgualAoGravadoDoZero) {
    Inicia();
    // Compares the engine's file with one that a new generator writes from the same coupon. A
    // failed ASSERT leaves just this lambda, and the test goes on to the next step.
    const auto confere = [&](const char* passo) {
        SCOPED_TRACE(passo);
        const auto le = [](const std::string& caminho) {
            // Opened in binary so that no line-end conversion can hide a difference.
            std::ifstream f(caminho, std::ios::binary);
            return std::string(std::istreambuf_iterator<char>(f), {});
        };
        CQHGeradorXMLCupomFiscal referencia;
        ASSERT_TRUE(referencia.GravarCupomFiscal("REFERENCIA", &Cupom()));
        EXPECT_EQ(le(ArquivoRecuperacao()),
                  le(CQHGeradorXMLCupomFiscal::GetNomeArquivo("REFERENCIA")));
    };
    // The second round runs on the same engine, so anything its writer kept from the first coupon
    // would show up as a difference.
    for (int cupom = 0; cupom < 2; ++cupom) {
        for (int i = 0; i < 4; ++i) {
            // Quantities of 1, 2, 3 and 4 units, at 1,99 in the first coupon and 2,00 in the
            // second, so no two items are alike.
            CQHDadosCupomItem item = Item(kProduto, 100 + 100 * i, 199 + cupom);
            ASSERT_TRUE(motor->VenderItem(&item, true)) << Aviso();
            confere("item sold");
        }
        // Item 2 has two items after it, so a writer that merely appended new items would fail
        // here.
        ASSERT_TRUE(motor->EfetuarAcrescimoDescontoItemCupomFiscal(2, 0, 0, V(50))) << Aviso();
        confere("discount on an earlier item");
        // The cancellation changes the totals after its last write: the
        // next sale's write shows the cancelled item kept right.
        ASSERT_TRUE(motor->CancelarItemCupomFiscal(1)) << Aviso();
        CQHDadosCupomItem item = Item();
        ASSERT_TRUE(motor->VenderItem(&item, true)) << Aviso();
        confere("item after the cancellation");
        ASSERT_TRUE(motor->CancelarCupomFiscal()) << Aviso();
        EXPECT_FALSE(ExisteArquivo());
        // Readies the engine for the next coupon after the cancellation has removed the file.
        ASSERT_TRUE(motor->CarregarDadosInicializacao()) << Aviso();
    }
}

// Without a printer the item enters the coupon, but no COO is given and no file is written.
TEST_F(CQHControleEmissaoCupomFiscalVendaTest, DesconectadoSoMudaOCupom) {
    Inicia(false);
    // Branch and printer are filled in by hand for this disconnected engine.
    Cupom().SetPonteiroFilial(kFilial);
    Cupom().SetPonteiroEmissorECF(kEmissor);
    CQHDadosCupomItem item = Item();
    // Questions are allowed here and still none may appear, because they depend on a connected
    // printer.
    ASSERT_TRUE(motor->VenderItem(&item, false)) << Aviso();
    EXPECT_EQ(Cupom().GetQuantidadeItem(), 1);
    EXPECT_EQ(Cupom().GetNumeroCOO(), 0u);
    EXPECT_FALSE(ExisteArquivo());
    EXPECT_TRUE(apresentador.caixas.empty());
}

// The product is read before anything else, so an unknown one ends in box 206 with no coupon and
// no file.
TEST_F(CQHControleEmissaoCupomFiscalVendaTest, ProdutoIlegivelMostra206) {
    Inicia();
    CQHDadosCupomItem item = Item(999);
    EXPECT_FALSE(motor->VenderItem(&item, true));
    EXPECT_EQ(Caixas(), (std::vector<int32_t>{206}));
    EXPECT_FALSE(ExisteArquivo());
}

// Questions 201-204 before a new coupon, answered in turn; sem = semPerguntas.
struct CasoPerguntas {
    // Also becomes the test's name, once its spaces are replaced.
    const char* nome;
    bool confirmar, vendedor, cliente, cpf;
    bool semPerguntas;
    std::vector<int> respostas;      // answers to the boxes, in order
    std::vector<int32_t> caixas;     // boxes expected
    bool resultado;
    // The notice and the field are compared just when the sale is expected to fail.
    uint32_t aviso;
    uint16_t campo;
};

class PerguntasAbertura : public EmissaoCupomTeste,
                          public ::testing::WithParamInterface<CasoPerguntas> {};

// Sells one item under each mix of settings and checks which boxes came up, in which order, and
// how the sale ended.
TEST_P(PerguntasAbertura, Tabela) {
    const CasoPerguntas& caso = GetParam();
    CQHDadosMestre m = mestre;
    m.SetCupomFiscalConfirmarAbertura(caso.confirmar);
    m.SetCupomFiscalInformarVendedor(caso.vendedor);
    m.SetCupomFiscalInformarCliente(caso.cliente);
    m.SetCupomFiscalSolicitarCpfCnpj(caso.cpf);
    // Goes into the general record, which the engine consults when the branch has no opening
    // settings of its own.
    dados.DefineRegistro(0u, m);
    Inicia();
    for (int r : caso.respostas) apresentador.respostas.push_back(r);
    // The parameters dialog picks nothing; the CPF dialog ends with OK.
    tela.respostasDialogo.push_back({true, {}});
    tela.respostasDialogo.push_back({true, {}});
    // A refused confirmation returns false without setting a notice, so an older error has to be
    // cleared for the expected 0 to hold.
    motor->GetConexoes()->GetUltimoErro()->Limpar();
    CQHDadosCupomItem item = Item();
    EXPECT_EQ(motor->VenderItem(&item, caso.semPerguntas), caso.resultado) << caso.nome;
    EXPECT_EQ(Caixas(), caso.caixas) << caso.nome;
    if (!caso.resultado) {
        EXPECT_EQ(Aviso(), caso.aviso) << caso.nome;
        EXPECT_EQ(Campo(), caso.campo) << caso.nome;
        // A refusal comes before the printer is told to open, so no empty coupon may be left on
        // it.
        EXPECT_FALSE(AbertoNaImpressora()) << caso.nome;
    }
}

// The rows differ mostly in one setting and one answer. IDNO to 203 or 202 stops the sale, while
// IDNO to 204 lets it go on; with semPerguntas, all four settings together raise no box.
INSTANTIATE_TEST_SUITE_P(
    CQHControleEmissaoCupomFiscalVenda, PerguntasAbertura,
    ::testing::Values(
        CasoPerguntas{"nada pedido", false, false, false, false, false, {}, {}, true, 0, 0},
        CasoPerguntas{"tudo pedido sem perguntas", true, true, true, true, true, {}, {}, true, 0, 0},
        CasoPerguntas{"abertura recusada", true, false, false, false, false, {IDNO}, {201}, false, 0, 0},
        CasoPerguntas{"abertura confirmada", true, false, false, false, false, {IDYES}, {201}, true, 0, 0},
        CasoPerguntas{"vendedor recusado", false, true, false, false, false, {IDNO}, {203}, false, 199, 5},
        CasoPerguntas{"vendedor nao escolhido", false, true, false, false, false, {IDYES}, {203}, false, 131, 5},
        CasoPerguntas{"cliente recusado", false, false, true, false, false, {IDNO}, {202}, false, 198, 4},
        CasoPerguntas{"cliente nao escolhido", false, false, true, false, false, {IDYES}, {202}, false, 130, 4},
        CasoPerguntas{"cpf recusado segue", false, false, false, true, false, {IDNO}, {204}, true, 0, 0},
        CasoPerguntas{"cpf informado", false, false, false, true, false, {IDYES}, {204}, true, 0, 0}),
    [](const auto& info) {
        // GoogleTest accepts letters, digits and underscores in these names, so the spaces have to
        // go.
        std::string n = info.param.nome;
        for (auto& c : n) if (c == ' ') c = '_';
        return n;
    });

// The counterpart of the row where no seller is chosen: here the dialog does set one.
TEST_F(CQHControleEmissaoCupomFiscalVendaTest, VendedorEscolhidoNoDialogoAbreCupom) {
    CQHDadosMestre m = mestre;
    m.SetCupomFiscalInformarVendedor(1);
    dados.DefineRegistro(0u, m);
    Inicia();
    apresentador.respostas = {IDYES};
    // Runs while the dialog is supposedly open, so the engine finds seller 8 when it checks again
    // afterwards.
    tela.respostasDialogo.push_back({true, [](C& motor) {
                                         motor.GetDadosCupomFiscal()->SetPonteiroVendedor(8);
                                     }});
    CQHDadosCupomItem item = Item();
    ASSERT_TRUE(motor->VenderItem(&item, false)) << Aviso();
    EXPECT_EQ(tela.dialogos, (std::vector<int>{3}));
    EXPECT_TRUE(AbertoNaImpressora());
}

// A refused second item must leave the first one, the file and the open coupon as they were.
TEST_F(CQHControleEmissaoCupomFiscalVendaTest, ItemRecusadoPelaImpressoraMantemCupom) {
    Inicia();
    CQHDadosCupomItem item = Item();
    ASSERT_TRUE(motor->VenderItem(&item, true)) << Aviso();
    const CQHDadosCupom antes = LeArquivo();
    // Armed after the first sale, so call number 1 is the second item. The last argument is the
    // error the printer reports.
    ASSERT_TRUE(controle.FalhaNaChamada("VenderItem", 1, 5));
    CQHDadosCupomItem outro = Item();
    EXPECT_FALSE(motor->VenderItem(&outro, true));
    EXPECT_EQ(Cupom().GetQuantidadeItem(), 1);
    EXPECT_EQ(LeArquivo().GetQuantidadeItem(), antes.GetQuantidadeItem());
    EXPECT_TRUE(AbertoNaImpressora());
}

// The coupon was opened for an item that then failed. As it holds no items, the engine discards it
// and starts over, which is the other branch of the recovery after a refusal.
TEST_F(CQHControleEmissaoCupomFiscalVendaTest, PrimeiroItemRecusadoDescartaECancelaNaImpressora) {
    Inicia();
    ASSERT_TRUE(controle.FalhaNaChamada("VenderItem", 1, 5));
    CQHDadosCupomItem item = Item();
    EXPECT_FALSE(motor->VenderItem(&item, true));
    EXPECT_EQ(Aviso(), 60u);
    EXPECT_FALSE(AbertoNaImpressora());
    EXPECT_FALSE(ExisteArquivo());
    // The printer had already given a number, so 0 shows that the coupon in memory was really
    // emptied.
    EXPECT_EQ(Cupom().GetNumeroCOO(), 0u);
    // The coupon the printer opened was cancelled and stored once.
    ASSERT_EQ(Gravados().size(), 1u);
    EXPECT_EQ(Gravados()[0].GetSituacao(), CQHDadosCupom::kSituacaoCancelado);
}

// Two parts are sold and the third is refused, so the undoing must cancel item 2 and then item 1.
TEST_F(CQHControleEmissaoCupomFiscalVendaTest, KitCujaTerceiraParteFalhaDesfazAsOutrasDaMaisNova) {
    DefineKit();
    Inicia();
    // Each part is a separate call to the printer, so the third call is the kit's third part.
    ASSERT_TRUE(controle.FalhaNaChamada("VenderItem", 3, 5));
    CQHDadosCupomItem kit = Item(kKit, 100, 0);
    // Kept as the till always did: true after the kit was undone.
    EXPECT_TRUE(motor->VenderItem(&kit, true));
    // The operator sees the printer's error 5 once, and no error from the cancellations.
    EXPECT_EQ(tela.erros, (std::vector<uint32_t>{5}));
    ASSERT_EQ(Cupom().GetQuantidadeItem(), 2);
    // Cancelled parts remain in the coupon with another status, which is why the quantity is still
    // 2.
    for (int i = 0; i < 2; ++i) {
        EXPECT_NE(Cupom().GetItem(i).GetSituacaoItem(), CQHDadosCupomItem::kSituacaoItemVendido);
    }
    // On the printer: both parts cancelled, the second before the first.
    const EstadoECF estado = EstadoImpressora();
    ASSERT_EQ(estado.cupom.itens.size(), 2u);
    EXPECT_TRUE(estado.cupom.itens[0].cancelado);
    EXPECT_TRUE(estado.cupom.itens[1].cancelado);
    // The printed roll keeps the order of events, which the final state of the items cannot show.
    const std::string bobina = Bobina();
    const auto segundo = bobina.find("cancelamento item 002");
    const auto primeiro = bobina.find("cancelamento item 001");
    ASSERT_NE(segundo, std::string::npos);
    ASSERT_NE(primeiro, std::string::npos);
    EXPECT_LT(segundo, primeiro);
    EXPECT_EQ(SubTotal().int64, Cupom().GetVlrTotalAPagar().int64);
    // The last thing written must be the cancellation, not the sale of the second part.
    EXPECT_EQ(LeArquivo().GetUltimaOperacaoRealizada(), 29u);
    EXPECT_TRUE(AbertoNaImpressora());
}

// A discount on an item already sold must reach the printer, the coupon's total and the file
// alike.
TEST_F(CQHControleEmissaoCupomFiscalVendaTest, DescontoNoItemVaiAImpressoraEAoArquivo) {
    Inicia();
    CQHDadosCupomItem item = Item(kProduto, 1000);
    ASSERT_TRUE(motor->VenderItem(&item, true)) << Aviso();
    ASSERT_TRUE(motor->EfetuarAcrescimoDescontoItemCupomFiscal(1, 0, 0, V(150))) << Aviso();
    EXPECT_EQ(motor->GetOperacaoExecutada(), C::OperacaoDescontoItem);
    EXPECT_EQ(LeArquivo().GetUltimaOperacaoRealizada(), 24u);
    EXPECT_EQ(SubTotal().int64, Cupom().GetVlrTotalAPagar().int64);
}

// The supervisor who let a cashier without the right give an item discount
// was asked again for the same discount at the payment (question 720 and
// the dialog): within that supervisor's limit the coupon's discounts stand
// authorised; past it, without such a supervisor, or with a special
// discount that supervisor never saw, the payment asks.
struct CasoDescontoAutorizado {
    // These names go to GoogleTest unchanged, so they have no spaces.
    const char* nome;
    bool supervisorNoItem;
    int64_t desconto;  // unit discount in cents: ten units at 1,99, 19,90 in all
    int64_t especial;  // the coupon's special discount, in cents
    bool pergunta;
};

// Takes over the fixture of the plain tests and adds the parameter, so the same helpers are at
// hand.
class DescontoAutorizadoNoItem : public CQHControleEmissaoCupomFiscalVendaTest,
                                 public ::testing::WithParamInterface<CasoDescontoAutorizado> {};

// Gives the item discount through its dialog, as the operator would, then asks for the payment's
// check and watches whether question 720 appears.
TEST_P(DescontoAutorizadoNoItem, ItemDiscountAuthorisedBySupervisorIsNotAskedAgain) {
    const CasoDescontoAutorizado& c = GetParam();
    constexpr uint32_t kSupervisor = 6;
    CQHDadosUsuarioPermissao supervisor, caixa;
    supervisor.SetPermissao_ConcederDescontoItemCF(1);
    // The cashier has the right exactly when no supervisor is to step in, so the two ways of being
    // allowed are kept apart.
    caixa.SetPermissao_ConcederDescontoItemCF(c.supervisorNoItem ? 0 : 1);
    dados.DefineRegistro(kUsuario, caixa);
    dados.DefineRegistro(kSupervisor, supervisor);
    CQHDadosMestreFilial filial;
    CQHDadosLimiteDesconto limite;
    // The limit belongs to the supervisor. None is registered for the cashier, so the first check,
    // made for the cashier, does not settle the matter.
    limite.SetPonteiroUsuario(kSupervisor);
    limite.SetTipoLimiteDesconto(2);
    limite.SetLimiteDesconto(V(2000));  // 20 %
    filial.AdicionaLimiteDesconto(limite);
    dados.DefineRegistro(kFilial, filial);
    Inicia();
    CQHDadosCupomItem item = Item(kProduto, 1000);
    ASSERT_TRUE(motor->VenderItem(&item, true)) << Aviso();
    if (c.supervisorNoItem) tela.autorizacoes = {{true, true, kSupervisor}};
    const int64_t desconto = c.desconto;
    // The discount is given from inside the dialog, after the activity has dealt with the
    // authorisation that the payment later relies on.
    tela.respostasDialogo = {{true, [desconto](C& m) {
                                  EXPECT_TRUE(m.EfetuarAcrescimoDescontoItemCupomFiscal(
                                      1, 0, 0, V(desconto)));
                              }}};
    ASSERT_TRUE(motor->AcionaAtividade(C::AtividadeDescontoItem));
    ASSERT_EQ(tela.dialogos, (std::vector<int>{static_cast<int>(C::AtividadeDescontoItem)}));
    // The queued supervisor was used up here, so a later question cannot be answered by a leftover
    // authorisation.
    EXPECT_TRUE(tela.autorizacoes.empty());
    // Set after the supervisor has agreed, which makes it a discount that supervisor did not see.
    Cupom().SetVlrDescontoEspecial(V(c.especial));
    // Drops the boxes of the item discount, so that the payment's own are counted alone.
    apresentador.caixas.clear();
    // Saying no to 720 makes a needed question end in false. Where no question is due, this answer
    // stays unused.
    apresentador.respostas = {IDNO};
    EXPECT_EQ(motor->ValidarDescontos(), !c.pergunta);
    EXPECT_EQ(Caixas(), c.pergunta ? std::vector<int32_t>{720} : std::vector<int32_t>{});
}

// Ten units at 0,39 off make 3,90, within 3,98, and at 0,40 they make 4,00, just past it. The
// other two rows discount a mere 1,00 on the item, so what makes them ask is the special discount
// or the lack of a supervisor, not the amount.
INSTANTIATE_TEST_SUITE_P(
    CQHControleEmissaoCupomFiscalVenda, DescontoAutorizadoNoItem,
    ::testing::Values(
        // The supervisor's 20 % of 19,90 is 3,98.
        CasoDescontoAutorizado{"WithinTheSupervisorsLimit", true, 39, 0, false},
        CasoDescontoAutorizado{"PastTheSupervisorsLimit", true, 40, 0, true},
        CasoDescontoAutorizado{"ASpecialDiscountGivenSinceAsks", true, 10, 10, true},
        CasoDescontoAutorizado{"TheCashiersOwnRightAsksAtThePayment", false, 10, 0, true}),
    [](const auto& info) { return std::string(info.param.nome); });

// The reasons are set in a different order from the one expected, so the text must follow the
// engine's order.
TEST_F(CQHControleEmissaoCupomFiscalVendaTest, MotivosDoBloqueioNaOrdemFixa) {
    Inicia();
    CQHDadosLimiteCredito limite;
    limite.SetVendaBloqueada(1);
    limite.SetFaturaUltrapassaCredito(1);
    limite.SetVlrDocumentoInferiorAoVlrMinimo(1);
    tela.respostasTexto = {IDNO};
    EXPECT_FALSE(motor->ExibirAvisoLimiteCredito(limite));
    ASSERT_EQ(tela.textos.size(), 1u);
    const std::string& t = tela.textos[0];
    const auto a = t.find("A soma das parcelas");
    const auto b = t.find("Venda bloqueada para este cliente.");
    const auto c = t.find("Valor da Nota Fiscal");
    EXPECT_NE(a, std::string::npos);
    EXPECT_LT(a, b);
    EXPECT_LT(b, c);
    // A reason that was not set must not be listed.
    EXPECT_EQ(t.find("Cliente com título"), std::string::npos);
    // The question has 25 characters, so this holds when it is the very end of the text.
    EXPECT_EQ(t.rfind("Deseja autorizar a venda?"), t.size() - 25);
    EXPECT_EQ(Caixas(), (std::vector<int32_t>{398}));
    // No reason, no question: no text answer is queued for this call.
    EXPECT_TRUE(motor->ExibirAvisoLimiteCredito(CQHDadosLimiteCredito()));
}

// User 5 lacks the right and user 6 has it, so question 426 must come twice before the sale is
// released.
TEST_F(CQHControleEmissaoCupomFiscalVendaTest, VendaBloqueadaPerguntaAteSupervisorComPermissao) {
    Inicia();
    CQHDadosUsuarioPermissao semPermissao, comPermissao;
    comPermissao.SetPermissao_AutorizarVendaBloqueada(1);
    dados.DefineRegistro(kUsuario, semPermissao);
    dados.DefineRegistro(5u, semPermissao);
    dados.DefineRegistro(6u, comPermissao);
    apresentador.respostas = {IDYES, IDYES};
    tela.autorizacoes = {{true, true, 5}, {true, true, 6}};
    EXPECT_TRUE(motor->SolicitaAutorizacaoVendaBloqueada());
    EXPECT_EQ(Caixas(), (std::vector<int32_t>{426, 426}));
    apresentador.caixas.clear();
    // Declining 426 ends the loop at once, before the authorisation dialog.
    apresentador.respostas = {IDNO};
    EXPECT_FALSE(motor->SolicitaAutorizacaoVendaBloqueada());
    EXPECT_EQ(Aviso(), 398u);
}

// No scale is set up in this test, so each reading fails and the outcome rests on the operator's
// answers.
TEST_F(CQHControleEmissaoCupomFiscalVendaTest, BalancaRespostas) {
    Inicia();
    // Without a price table the method would stop at notice 475 and not reach the scale.
    Cupom().SetPonteiroTabelaPrecoProduto(kTabela);
    CQHDadosProdutoServico produto = Produto(kProduto, 'P');
    CY medida{};
    tela.balanca = {{1, V(1250)}};
    EXPECT_TRUE(motor->GetMedidaBalanca(&produto, medida));
    EXPECT_EQ(medida.int64, V(1250).int64);
    // Answer 0 asks for another reading and answer 2 gives up, so this one call opens the dialog
    // twice.
    tela.balanca = {{0, {}}, {2, {}}};
    EXPECT_FALSE(motor->GetMedidaBalanca(&produto, medida));
    EXPECT_EQ(tela.chamadas.size(), 3u);  // read again once, then gave up
    // A service is turned away with 122 before any reading is tried.
    CQHDadosProdutoServico servico = Produto(kServico, 'S');
    EXPECT_FALSE(motor->GetMedidaBalanca(&servico, medida));
    EXPECT_EQ(Caixas(), (std::vector<int32_t>{122}));
}

// ---- The scale, through the scale stand-in -------------------------------------

class CQHControleEmissaoCupomFiscalBalancaTest : public EmissaoCupomTeste {
protected:
    void SetUp() override {
        EmissaoCupomTeste::SetUp();
        ControleBalanca::Restaura();
        CQHDadosProdutoServico p = Produto(kProduto, 'P');
        CQHDadosProdutoServicoInfoExtra extra;
        extra.SetPonteiroFilial(kFilial);
        extra.SetUtilizaBalancaVenda(1);
        // Marks the product as weighed in this branch. Without it VerificaProdutoBalanca would
        // return true and leave the quantity alone.
        p.AdicionaInfoExtra(extra);
        dados.DefineRegistro(kProduto, p);
        produto = p;
    }
    void TearDown() override {
        ControleBalanca::Restaura();
        EmissaoCupomTeste::TearDown();
    }
    // A weighing scale in use (model 1); model 0 leaves it unconfigured.
    void ConfiguraBalanca(uint8_t modelo = 1) {
        // Zeroed first, so the fields not named below have a known value.
        REG_VBPESAGEM_CONFIGURACOES c{};
        c.Modelo = modelo;
        c.BitsPorSegundo = 9600;
        c.BitsDeDados = 8;
        c.Timeout = 500;
        c.EmUso = modelo != 0;
        c.Porta = 1;
        PtrConexaoBalanca conexao = DriverBalanca::CriaConexao();
        ASSERT_TRUE(conexao->SetConfiguracoes(&c)) << conexao->GetCodigoUltimoErro();
    }
    // The same product as the registered one, kept to be passed to the engine directly.
    CQHDadosProdutoServico produto;
};

// The weight read becomes the item's quantity, and the sale that follows must agree with the
// printer on the total.
TEST_F(CQHControleEmissaoCupomFiscalBalancaTest, PesoLidoViraAQuantidade) {
    ConfiguraBalanca();
    ASSERT_TRUE(ControleBalanca::DefineLeitura(CyDe(12300)));
    Inicia();
    CQHDadosCupomItem item = Item();
    ASSERT_TRUE(motor->VerificaProdutoBalanca(&item, &produto)) << Aviso();
    EXPECT_EQ(item.GetQuantidade().int64, CyDe(12300).int64);
    // The scale answered, so the operator must not have been asked.
    EXPECT_TRUE(tela.chamadas.empty());
    ASSERT_TRUE(motor->VenderItem(&item, true)) << Aviso();
    EXPECT_EQ(SubTotal().int64, Cupom().GetVlrTotalAPagar().int64);
}

// The product asks to be weighed, but with model 0 the item keeps its quantity.
TEST_F(CQHControleEmissaoCupomFiscalBalancaTest, SemModeloConfiguradoNaoPesa) {
    ConfiguraBalanca(0);
    // A reading is ready on purpose: if the scale were used after all, the quantity would change
    // and the test would notice.
    ASSERT_TRUE(ControleBalanca::DefineLeitura(CyDe(12345)));
    Inicia();
    CQHDadosCupomItem item = Item();
    ASSERT_TRUE(motor->VerificaProdutoBalanca(&item, &produto));
    EXPECT_EQ(item.GetQuantidade().int64, V(100).int64);
    EXPECT_TRUE(tela.chamadas.empty());
}

// What the scale answers and what the operator does in the scale dialog.
struct CasoBalanca {
    const char* nome;
    bool falhaInicio;   // the scale does not open
    bool semLeitura;    // nothing on the pan
    // 0 reads again, 1 takes the typed weight and 2 gives up.
    std::vector<int> respostas;
    bool resultado;
    // Not compared when the expected result is false.
    int64_t quantidade;  // the item's quantity after it
    std::string texto;   // the dialog's text
};

class BalancaRespostasDialogo : public CQHControleEmissaoCupomFiscalBalancaTest,
                                public ::testing::WithParamInterface<CasoBalanca> {};

// The scale reads 5000 and the operator types 7000, so the final quantity tells which of the two
// was used.
TEST_P(BalancaRespostasDialogo, Tabela) {
    const CasoBalanca& caso = GetParam();
    ConfiguraBalanca();
    ControleBalanca::DefineFalhaInicio(caso.falhaInicio);
    if (!caso.semLeitura) {
        ASSERT_TRUE(ControleBalanca::DefineLeitura(CyDe(5000)));
    }
    Inicia();
    for (int r : caso.respostas) tela.balanca.push_back({r, CyDe(7000)});
    // Asked to read again, the operator fixed the scale and loaded the pan.
    tela.aoPerguntarBalanca = [] {
        ControleBalanca::DefineFalhaInicio(false);
        ControleBalanca::DefineLeitura(CyDe(5000));
    };
    CQHDadosCupomItem item = Item();
    EXPECT_EQ(motor->VerificaProdutoBalanca(&item, &produto), caso.resultado) << caso.nome;
    if (caso.resultado) {
        EXPECT_EQ(item.GetQuantidade().int64, caso.quantidade) << caso.nome;
    }
    // One dialog for each answer: fewer would mean a skipped question, more a needless one.
    EXPECT_EQ(tela.chamadas.size(), caso.respostas.size()) << caso.nome;
    ASSERT_FALSE(tela.textosBalanca.empty()) << caso.nome;
    // The first text tells the causes apart: 653 when the scale does not open, 654 when it opens
    // but gives no reading.
    EXPECT_EQ(tela.textosBalanca[0], caso.texto) << caso.nome;
}

// The last row is the full detour: the scale does not open, the operator asks for another reading,
// and the repaired scale gives 5000 without a second dialog.
INSTANTIATE_TEST_SUITE_P(
    CQHControleEmissaoCupomFiscalVenda, BalancaRespostasDialogo,
    ::testing::Values(
        CasoBalanca{"nao abre e desiste", true, false, {2}, false, 0, "Mensagem 653"},
        CasoBalanca{"nao abre e digita", true, false, {1}, true, CyDe(7000).int64, "Mensagem 653"},
        CasoBalanca{"sem leitura e digita", false, true, {1}, true, CyDe(7000).int64, "Mensagem 654"},
        CasoBalanca{"nao abre e le de novo", true, false, {0}, true, CyDe(5000).int64, "Mensagem 653"}),
    [](const auto& info) {
        std::string n = info.param.nome;
        for (auto& c : n) if (c == ' ') c = '_';
        return n;
    });

// The connection is kept between readings, and LiberaBalanca is what closes it.
TEST_F(CQHControleEmissaoCupomFiscalBalancaTest, BalancaFicaAbertaAteSerLiberada) {
    ConfiguraBalanca();
    ASSERT_TRUE(ControleBalanca::DefineLeitura(CyDe(5000)));
    Inicia();
    CY medida{};
    Cupom().SetPonteiroTabelaPrecoProduto(kTabela);
    ASSERT_TRUE(motor->GetMedidaBalanca(&produto, medida));
    // Opened once: a scale that would not open again is not asked to.
    ControleBalanca::DefineFalhaInicio(true);
    // Succeeds just because the scale is still open, since opening it would now fail.
    EXPECT_TRUE(motor->GetMedidaBalanca(&produto, medida));
    motor->LiberaBalanca();
    tela.balanca = {{2, {}}};
    // After the release the scale has to be opened again, which fails. The dialog comes up and
    // answer 2 ends the call.
    EXPECT_FALSE(motor->GetMedidaBalanca(&produto, medida));
    // A single dialog in the whole test shows that the first two readings went through unaided.
    EXPECT_EQ(tela.chamadas, (std::vector<std::string>{"balanca"}));
}

}  // namespace
