// The engine's start-up, recovery file, window stack, waiting messages and
// activity dispatch.
#include "vbtelas/venda/QHControleEmissaoCupomFiscal.h"

#include <sys/stat.h>

#include "vbtelas/venda/EmissaoCupomTeste.h"

namespace {

using C = CQHControleEmissaoCupomFiscal;

// The alias gives this suite its own name and adds nothing to the shared fixture, so each test
// below starts from a freshly built one.
class CQHControleEmissaoCupomFiscalTest : public EmissaoCupomTeste {};


// Pins the numeric values. An operation is saved in the recovery file as its number (a later test
// reads back 24 for OperacaoDescontoItem), so renumbering would change the meaning of a coupon
// that is already on disk.
TEST(CQHControleEmissaoCupomFiscalEnumeracoes, ValoresFixos) {
    EXPECT_EQ(C::AtividadeNenhuma, 0);
    EXPECT_EQ(C::AtividadeParametrosVenda, 3);
    EXPECT_EQ(C::AtividadeCpfCnpj, 6);
    EXPECT_EQ(C::AtividadeFinalizacaoVenda, 11);
    EXPECT_EQ(C::AtividadeFinalizadoraVenda, 13);
    EXPECT_EQ(C::AtividadeVerificaLimiteSangria, 19);
    EXPECT_EQ(C::AtividadeDadosNotaManual, 20);
    EXPECT_EQ(C::OperacaoDadosCliente, 4);
    EXPECT_EQ(C::OperacaoEmissaoPVDAV, 6);
    EXPECT_EQ(C::OperacaoCupomRecarregado, 17);
    EXPECT_EQ(C::OperacaoVendendoItem, 23);
    EXPECT_EQ(C::OperacaoCupomCanceladoECF, 26);
    EXPECT_EQ(C::OperacaoCancelandoItensKit, 29);
    EXPECT_EQ(C::OperacaoAdministrativaConcluida, 48);
    EXPECT_EQ(C::OperacaoPromissoriasEmitidas, 53);
    EXPECT_EQ(C::OperacaoReservaPVDAV, 55);
    EXPECT_EQ(C::OperacaoReservaPVDAVConcluida, 56);
}

// The engine is built directly and never initialised, so the getters must cope with having no
// records behind them.
TEST_F(CQHControleEmissaoCupomFiscalTest, AntesDeInicializarNaoHaRegistros) {
    CQHControleEmissaoCupomFiscal m;
    EXPECT_EQ(m.GetDadosMestre(), nullptr);
    EXPECT_EQ(m.GetDadosEmissorECF(), nullptr);
    EXPECT_FALSE(m.GetAcessoECFInicializado());
    EXPECT_EQ(m.GetOperacaoExecutada(), C::OperacaoNenhuma);
    EXPECT_EQ(m.GetWndAtual(), nullptr);
    // Popping an empty stack must simply return. There is nothing to assert; a crash would fail
    // the test.
    m.DesempilhaWndAtual();
}

// With no recovery file, the new coupon takes the emitter, branch and price table known to the
// fixture and starts with COO 0. Start-up alone must not create the file.
TEST_F(CQHControleEmissaoCupomFiscalTest, InicioSemArquivoPreparaCupomNovo) {
    Inicia();
    EXPECT_EQ(Cupom().GetPonteiroEmissorECF(), kEmissor);
    EXPECT_EQ(Cupom().GetPonteiroFilial(), kFilial);
    EXPECT_EQ(Cupom().GetTipoOrigem(), CQHDadosCupom::kOrigemCaixa);
    EXPECT_EQ(Cupom().GetPonteiroTabelaPrecoProduto(), kTabela);
    EXPECT_EQ(Cupom().GetNumeroCOO(), 0u);
    EXPECT_EQ(motor->GetOperacaoExecutada(), C::OperacaoNenhuma);
    EXPECT_FALSE(ExisteArquivo());
}

// A false argument gives an engine without a connection. Loading then reports failure, leaves the
// ECF access uninitialised and queues no activity.
TEST_F(CQHControleEmissaoCupomFiscalTest, InicioDesconectadoNaoAbreImpressora) {
    motor = NovoMotor(false);
    EXPECT_FALSE(motor->CarregarDadosInicializacao());
    EXPECT_FALSE(motor->GetAcessoECFInicializado());
    EXPECT_EQ(motor->GetProximaAtividade(), C::AtividadeNenhuma);
}

// The saved operation is 23 (selling an item), yet the engine must report 17, coupon reloaded,
// while the coupon's own data comes back from the file.
TEST_F(CQHControleEmissaoCupomFiscalTest, InicioComArquivoPendenteRecarregaCupom) {
    CQHDadosCupom salvo;
    salvo.SetNumeroCOO(41);
    salvo.SetPonteiroTabelaPrecoProduto(99);
    salvo.SetUltimaOperacaoRealizada(C::OperacaoVendendoItem);
    Salva(salvo);
    Inicia();
    EXPECT_EQ(motor->GetOperacaoExecutada(), C::OperacaoCupomRecarregado);
    EXPECT_EQ(Cupom().GetNumeroCOO(), 41u);
    // 99 differs from the table a new coupon would get, which shows that the reload does not apply
    // the start-up defaults over saved data.
    EXPECT_EQ(Cupom().GetPonteiroTabelaPrecoProduto(), 99u);  // untouched
}

TEST_F(CQHControleEmissaoCupomFiscalTest, ArquivoComDigestoErradoFalhaComAviso43) {
    CQHDadosCupom salvo;
    salvo.SetNumeroCOO(41);
    salvo.SetUltimaOperacaoRealizada(C::OperacaoVendendoItem);
    Salva(salvo);
    std::string texto;
    {
        // The inner block closes the reader before the same file is rewritten below.
        std::ifstream f(ArquivoRecuperacao(), std::ios::binary);
        texto.assign(std::istreambuf_iterator<char>(f), {});
    }
    // Searching with the angle brackets matches only a whole element value, not a 41 inside a
    // longer number. The assertion must stay ahead of replace, which throws when given npos.
    const auto pos = texto.find(">41<");
    ASSERT_NE(pos, std::string::npos);
    // The replacement has the same length and keeps the markup well formed, so only the content
    // disagrees with the stored digest.
    texto.replace(pos, 4, ">42<");
    // The temporary stream is flushed and closed at the end of this statement, so the engine below
    // reads the complete file.
    std::ofstream(ArquivoRecuperacao(), std::ios::binary | std::ios::trunc) << texto;
    motor = NovoMotor();
    EXPECT_FALSE(motor->CarregarDadosInicializacao());
    EXPECT_EQ(Aviso(), 43u);
}

// The mode is not set by the test: it has to follow from the origin stored in the reloaded coupon.
TEST_F(CQHControleEmissaoCupomFiscalTest, CupomDeNotaManualLigaOModo) {
    CQHDadosCupom salvo;
    salvo.SetNumeroCOO(41);
    salvo.SetTipoOrigem(CQHDadosCupom::kOrigemNotaManual);
    salvo.SetUltimaOperacaoRealizada(C::OperacaoVendendoItem);
    Salva(salvo);
    Inicia();
    EXPECT_TRUE(motor->GetModoRegistroNotaManual());
}

TEST_F(CQHControleEmissaoCupomFiscalTest, GravarDesconectadoNaoEscreveRemoverApaga) {
    motor = NovoMotor(false);
    Cupom().SetNumeroCOO(5);
    // Without a connection, saving counts as a success although nothing is written, so callers
    // cannot take true as proof that a file exists.
    EXPECT_TRUE(motor->GravarXML());
    EXPECT_FALSE(ExisteArquivo());
    // The fixture writes the file here because the disconnected engine will not. Removal, unlike
    // saving, must still act on the disk.
    Salva(Cupom());
    EXPECT_TRUE(motor->RemoveXML());
    EXPECT_FALSE(ExisteArquivo());
}

TEST_F(CQHControleEmissaoCupomFiscalTest, GravarLevaAOperacaoAoArquivo) {
    Inicia();
    motor->SetOperacaoExecutada(C::OperacaoDescontoItem);
    EXPECT_TRUE(motor->GravarXML());
    // The operation was set on the engine, not on the coupon, so saving has to copy it across; 24
    // is the value of OperacaoDescontoItem.
    EXPECT_EQ(LeArquivo().GetUltimaOperacaoRealizada(), 24u);
}

// Saving keeps retrying while the write fails, tells the operator once, and returns true when a
// later attempt succeeds.
TEST_F(CQHControleEmissaoCupomFiscalTest, GravacaoQueFalhaAvisaOOperadorEInsiste) {
    Inicia();
    // The recovery file's name taken by a folder: every write fails.
    ASSERT_EQ(::mkdir(ArquivoRecuperacao().c_str(), 0700), 0);
    int tentativasAteAviso = -1;
    const uint32_t t0 = relogio.Ticks();
    tela.aoFalharArquivo = [&] {
        // Attempts are 250 ticks apart and the first comes at tick 0. Three waits make 750 ticks,
        // and 750 / 250 = 3, so the notice follows the fourth attempt. Removing the folder here is
        // what lets the next attempt succeed.
        tentativasAteAviso = static_cast<int>((relogio.Ticks() - t0) / 250);
        ::rmdir(ArquivoRecuperacao().c_str());
    };
    EXPECT_TRUE(motor->GravarXML());
    ASSERT_EQ(tela.falhasArquivo.size(), 1u);
    EXPECT_EQ(tentativasAteAviso, 3);  // told on the fourth failure
    EXPECT_TRUE(ExisteArquivo());
}

// The last window pushed is the current one, and popping it brings back the one before.
TEST_F(CQHControleEmissaoCupomFiscalTest, PilhaDeJanelas) {
    Inicia();
    int a = 0, b = 0;
    motor->SetWndAtual(&a);
    motor->SetWndAtual(&b);
    EXPECT_EQ(motor->GetWndAtual(), &b);
    motor->DesempilhaWndAtual();
    EXPECT_EQ(motor->GetWndAtual(), &a);
    motor->DesempilhaWndAtual();
    // This pop finds the stack already empty and must leave the current window null.
    motor->DesempilhaWndAtual();
    EXPECT_EQ(motor->GetWndAtual(), nullptr);
}

TEST_F(CQHControleEmissaoCupomFiscalTest, MensagemDeEsperaPorOperacao) {
    Inicia();
    int janela = 0;
    motor->SetWndAtual(&janela);
    // Drops the calls recorded during the set-up, so the comparison below sees only what the
    // message call does.
    tela.chamadas.clear();
    // This operation has no waiting text: the window is still brought forward and prepared, but no
    // message appears.
    motor->SetOperacaoExecutada(C::OperacaoDescontoItem);
    motor->ApresentarMensagemUsuario(0, true);
    EXPECT_TRUE(tela.mensagens.empty());
    EXPECT_EQ(tela.chamadas, (std::vector<std::string>{"frente", "preapresentacao"}));
    motor->SetOperacaoExecutada(C::OperacaoCancelandoItensKit);
    motor->ApresentarMensagemUsuario(0, true);
    ASSERT_EQ(tela.mensagens.size(), 1u);
    EXPECT_EQ(tela.mensagens[0], "Aguarde... Cancelando item(ns) do kit...");
    EXPECT_TRUE(tela.entradaBloqueada);
    motor->ApresentarMensagemUsuario(std::string(), 0, false);  // empty: only hides
    EXPECT_FALSE(tela.mensagemVisivel);
    const uint32_t t0 = relogio.Ticks();
    // A time of 2 makes the call wait 2 seconds (2000 ticks) and then hide the message and release
    // the input by itself, even though the last argument is true.
    motor->ApresentarMensagemUsuario(std::string("x"), 2, true);
    EXPECT_FALSE(tela.mensagemVisivel);
    EXPECT_FALSE(tela.entradaBloqueada);
    EXPECT_EQ(relogio.Ticks() - t0, 2000u);
}

TEST_F(CQHControleEmissaoCupomFiscalTest, AtividadeForaDaTabelaFalha) {
    Inicia();
    motor->SetProximaAtividade(C::AtividadeCpfCnpj);
    // 21 is one past AtividadeDadosNotaManual (20). The refusal must also clear the activity
    // queued above, or a stale request would stay pending.
    EXPECT_FALSE(motor->AcionaAtividade(static_cast<C::QHAtividadeEmissaoCupomFiscal>(21)));
    EXPECT_EQ(motor->GetProximaAtividade(), C::AtividadeNenhuma);
    // Asking for no activity is valid and succeeds, unlike a number outside the table.
    EXPECT_TRUE(motor->AcionaAtividade(C::AtividadeNenhuma));
}

TEST_F(CQHControleEmissaoCupomFiscalTest, CadeiaDeAtividadesRodaEmLaco) {
    Inicia();
    // 10,000 hops between the parameters and CPF dialogs, each asking for the
    // next; the last one ends the chain. Nested calls would need a stack of
    // 10,000 frames; the loop runs them one after the other.
    constexpr int kSaltos = 10000;
    for (int i = 0; i < kSaltos; ++i) {
        // The last reply queues nothing, which is the only thing that ends the chain.
        const bool ultimo = i == kSaltos - 1;
        tela.respostasDialogo.push_back(
            {true, [ultimo, i](CQHControleEmissaoCupomFiscal& m) {
                 if (!ultimo) {
                     // The dialogs alternate: reply 0 belongs to the parameters dialog (3) and
                     // asks for CPF (6), reply 1 belongs to CPF and asks for the parameters again.
                     m.SetProximaAtividade(i % 2 ? C::AtividadeParametrosVenda
                                                 : C::AtividadeCpfCnpj);
                 }
             }});
    }
    EXPECT_TRUE(motor->AcionaAtividade(C::AtividadeParametrosVenda));
    ASSERT_EQ(tela.dialogos.size(), static_cast<size_t>(kSaltos));
    EXPECT_EQ(tela.dialogos[0], 3);
    EXPECT_EQ(tela.dialogos[1], 6);
    EXPECT_EQ(tela.dialogos[2], 3);
    EXPECT_EQ(motor->GetProximaAtividade(), C::AtividadeNenhuma);
}

// The manual invoice dialog is the exception to the chain: what it asks for is not run but stays
// queued in the engine, so only dialog 20 opens.
TEST_F(CQHControleEmissaoCupomFiscalTest, NotaManualNaoDespachaOQuePediu) {
    Inicia();
    tela.respostasDialogo.push_back({true, [](CQHControleEmissaoCupomFiscal& m) {
                                         m.SetProximaAtividade(C::AtividadeCpfCnpj);
                                     }});
    EXPECT_TRUE(motor->AcionaAtividade(C::AtividadeDadosNotaManual));
    EXPECT_EQ(tela.dialogos, (std::vector<int>{20}));
    EXPECT_EQ(motor->GetProximaAtividade(), C::AtividadeCpfCnpj);
}

}  // namespace
