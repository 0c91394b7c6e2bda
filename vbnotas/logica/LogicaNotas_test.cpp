/*
 * Runs the invoice program's logic against a scripted data layer and checks what the logic asked
 * of it, what it returned and which message boxes it raised. A test puts records, positions,
 * failures or warnings into dados, calls logica, then reads the call counts and recorded requests
 * back from dados, the boxes from apresentador and the list from registro. A fatal error surfaces
 * as a SaidaDoProcesso exception, so a test can observe the end of the program. Scripted failures
 * and boxes pile up within a test, so tests that go through several cases clear them between
 * steps.
 */
#include "vbnotas/logica/LogicaNotas.h"

#include <gtest/gtest.h>

#include <cstring>

#include "vbnotas/logica/NotasTeste.h"
#include "vbnucleo/integracao/QHInterpretaErroIntegracao.h"

using namespace notas_teste;

namespace {
// The cast through int32_t keeps the status negative where long has 64 bits: 0x80004005 becomes
// -2147467259, while a direct widening would give the positive 2147500037 and look like success.
constexpr long kFalha = static_cast<int32_t>(0x80004005u);
}

class LogicaNotas : public NotasTeste {};

// The two dates passed to BuscaCupons go to the movement range just as given, zeros included,
// while the issue range comes from the screen's filter. With "only the end", the query carries 0
// and 20261231 as movement dates and still 20260101 to 20261231 as issue dates.
TEST_F(LogicaNotas, SearchFillsOnlyTheFilterTheOriginMaskAndAGivenRange) {
    const struct {
        const char* nome;
        uint32_t inicial, final;
        uint8_t pendentes;
    } casos[] = {{"no range", 0, 0, 0},
                 {"a month", 20260201, 20260228, 0},
                 {"only the end", 0, 20261231, 3},
                 {"stock pending", 20261215, 20261215, 1}};
    FiltroCupons& f = logica.GetFiltro();
    f.DataEmissaoInicial = 20260101;
    f.DataEmissaoFinal = 20261231;
    f.NumeroCOOInicial = 10;
    f.NumeroCOOFinal = 999999;
    f.PonteiroEmissorECF = 4;
    f.PonteiroCliente = 5;
    f.PonteiroVendedor = 6;
    f.PonteiroFilial = 7;
    // ManterFiltro has no counterpart in the expected record, so a search that let it through into
    // the query would fail the byte comparison.
    f.ManterFiltro = 1;
    for (const auto& c : casos) {
        f.IntegracoesPendentes = c.pendentes;
        // Cleared for each case, so a size of 1 proves that this search made exactly one query.
        dados.filtrosCupom.clear();
        logica.BuscaCupons(c.inicial, c.final);
        ASSERT_EQ(dados.filtrosCupom.size(), 1u) << c.nome;
        _REG_QH_FILTRO_CUPOMPS esperado;
        // Zeroes the whole record, padding too, because memcmp below looks at the bytes and not at
        // the fields. A field left unset here is thereby required to be 0 in the query.
        std::memset(&esperado, 0, sizeof esperado);
        esperado.NumeroCOOInicial = 10;
        esperado.NumeroCOOFinal = 999999;
        esperado.PonteiroEmissorECF = 4;
        esperado.DataMovimentacaoInicial = c.inicial;
        esperado.DataMovimentacaoFinal = c.final;
        esperado.DataEmissaoInicial = 20260101;
        esperado.DataEmissaoFinal = 20261231;
        esperado.PonteiroCliente = 5;
        esperado.PonteiroVendedor = 6;
        esperado.PonteiroFilial = 7;
        // The same origin mask is expected in each case; it does not depend on the filter or on
        // the pending integrations.
        esperado.TipoOrigem = 0x77;
        esperado.IntegracaoPendente = c.pendentes;
        EXPECT_EQ(std::memcmp(&dados.filtrosCupom[0], &esperado, sizeof esperado), 0) << c.nome;
    }
}

// The search returns the number of positions and registro then holds one key per position, in the
// order found: index 0 is position 3 of 20261214 and index 2 is position 12 of 20270102.
TEST_F(LogicaNotas, SearchLoadsTheKeysOfThePositionsFound) {
    dados.posicoesCupom = {{20261214, 3, {}}, {20261215, 1, {}}, {20270102, 12, {}}};
    EXPECT_EQ(logica.BuscaCupons(0, 0), 3);
    ASSERT_EQ(registro.GetQuantidade(), 3);
    EXPECT_EQ(registro.GetChavePosicao(0), Chave(20261214, 3));
    EXPECT_EQ(registro.GetChavePosicao(2), Chave(20270102, 12));
    // Nothing is read until a row asks for it.
    EXPECT_EQ(dados.Chamadas("LePonteirosCupomFiscal"), 0);
    // An empty answer has to replace the three keys of the search before it. It is a normal
    // result: 0 is returned and no box appears.
    dados.posicoesCupom.clear();
    EXPECT_EQ(logica.BuscaCupons(0, 0), 0);
    EXPECT_EQ(registro.GetQuantidade(), 0);
    EXPECT_TRUE(apresentador.caixas.empty());
}

TEST_F(LogicaNotas, AFailedSearchIsFatal) {
    dados.DefineFalha("BuscaPonteirosCupomFiscal", kFalha);
    try {
        logica.BuscaCupons(0, 0);
        // Reached only if BuscaCupons returns, which would mean the failure was swallowed.
        FAIL() << "the search failure must end the program";
    } catch (const SaidaDoProcesso& saida) {
        EXPECT_EQ(saida.codigo, 3);
    }
}

// Which save is called depends on two things: whether the coupon was stored before and, if so, its
// state. A stored coupon in state 1 goes to GravarDadosNotaFiscal, one in state 2 or 4 goes to
// neither call and still returns 0, and a new one goes to GravaCupomFiscal.
TEST_F(LogicaNotas, SavingStoresByTheCouponsState) {
    const struct {
        const char* nome;
        bool guardado;
        uint8_t situacao;
        int notaFiscal, novo;
    } casos[] = {{"stored, issued", true, 1, 1, 0},
                 {"stored, cancelled", true, 2, 0, 0},
                 {"stored, invoiced", true, 4, 0, 0},
                 {"new standalone invoice", false, 1, 0, 1}};
    for (const auto& c : casos) {
        dados.LimpaRoteiro();
        // Both counts are taken before the save so that the differences below belong to this case
        // alone, whatever earlier cases called.
        const int antesNota = dados.Chamadas("GravarDadosNotaFiscal");
        const int antesNovo = dados.Chamadas("GravaCupomFiscal");
        CMyQHDadosCupom atual;
        if (c.guardado) {
            CQHDadosCupom lido = Cupom(20261215, 9, c.situacao);
            // Copiar from a read coupon is what makes this one count as stored. The branch below
            // also sets a key, yet its row expects GravaCupomFiscal, so a nonzero key alone does
            // not make a coupon stored.
            atual.Copiar(&lido);
        } else {
            atual.SetSituacao(c.situacao);
            // What the data layer writes into the coupon it stored.
            atual.SetChaveCompostaCupomFiscal(Chave(20261215, 21));
        }
        EXPECT_EQ(logica.GravaRegistro(atual), 0) << c.nome;
        EXPECT_EQ(dados.Chamadas("GravarDadosNotaFiscal") - antesNota, c.notaFiscal) << c.nome;
        EXPECT_EQ(dados.Chamadas("GravaCupomFiscal") - antesNovo, c.novo) << c.nome;
        if (c.novo) {
            // After a successful save the key has to survive, since the caller finds the new
            // coupon by it.
            EXPECT_EQ(CRegistroQHDadosCupom::GetChaveCupom(atual), Chave(20261215, 21));
        }
    }
}

// A failed first save returns the data layer's status instead of ending the program, and it resets
// the key. The key is set beforehand so that the 0 at the end can only come from GravaRegistro.
TEST_F(LogicaNotas, AFailedNewInvoiceKeepsItsKeyZero) {
    dados.DefineFalha("GravaCupomFiscal", kFalha);
    CMyQHDadosCupom atual;
    atual.SetChaveCompostaCupomFiscal(Chave(20261215, 21));
    EXPECT_EQ(logica.GravaRegistro(atual), kFalha);
    EXPECT_EQ(CRegistroQHDadosCupom::GetChaveCupom(atual), 0u);
}

// An operation can succeed and still leave a warning number. Each of the four operations here has
// to show that number as a box while keeping its normal result.
TEST_F(LogicaNotas, WarningsOfALocalBaseAreShown) {
    dados.posicoesCupom = {{20261215, 9, {}}};
    // The client is needed for the GeraNotaFiscal case: without one, the check before the invoice
    // stops with message 402 and the ERP call that carries the warning is not made.
    dados.DefineRegistro(1u, [] {
        CQHDadosCupom c = Cupom(20261215, 9, 1, 32);
        c.SetPonteiroCliente(8);
        return c;
    }());
    const CQHDadosCupom guardado = Cupom(20261215, 9, 1, 32);
    const struct {
        const char* operacao;
        uint32_t aviso;
    } casos[] = {{"GravarDadosNotaFiscal", 521},
                 {"GeraNotaFiscal", 525},
                 {"GeraIntegracaoCupomFiscal", 529},
                 {"RemoveCupomFiscal", 531}};
    for (const auto& c : casos) {
        dados.LimpaRoteiro();
        dados.DefineAviso(c.operacao, c.aviso);
        // Boxes of the case before are dropped, so the last box read below can only come from this
        // operation.
        apresentador.caixas.clear();
        const std::string op = c.operacao;
        if (op == "GravarDadosNotaFiscal") {
            CMyQHDadosCupom atual;
            atual.Copiar(&guardado);
            EXPECT_EQ(logica.GravaRegistro(atual), 0);
        } else if (op == "GeraNotaFiscal") {
            logica.GerarNotaFiscal(guardado, true);
        } else if (op == "GeraIntegracaoCupomFiscal") {
            // Integration takes its own coupon of origin 1, because the integration commands are
            // not enabled for one of origin 32 such as guardado.
            CQHDadosCupom caixa = Cupom(20261215, 9, 1, 1);
            logica.Integrar(CMD_INTEGRAR_ESTOQUE, caixa, true, nullptr);
        } else {
            // Removal asks before it acts; without a scripted yes it would not reach
            // RemoveCupomFiscal and its warning.
            apresentador.respostas = {IDYES};
            EXPECT_TRUE(logica.RemoverNotaFiscal(guardado));
        }
        const std::vector<int32_t> numeros = Mensagens();
        ASSERT_FALSE(numeros.empty()) << c.operacao;
        // The last box is compared, not the only one: removal shows its question first, so the
        // warning 531 comes second.
        EXPECT_EQ(numeros.back(), static_cast<int32_t>(c.aviso)) << c.operacao;
    }
}

// Each row gives a command, a coupon, whether the user is a supervisor and the expected state. The
// coupons differ in state and origin: state 4 already is an invoice, so it cannot be turned into
// one again, and origin 32 is a standalone invoice, which cannot be integrated. Removal needs a
// supervisor and a standalone invoice that is not cancelled; inclusion needs a supervisor.
TEST_F(LogicaNotas, CommandsFollowTheShownCoupon) {
    const CQHDadosCupom novo;
    const CQHDadosCupom caixa = Cupom(20261215, 1, 1, 1);
    const CQHDadosCupom nota = Cupom(20261215, 2, 4, 1);
    const CQHDadosCupom avulsa = Cupom(20261215, 3, 1, 32);
    const CQHDadosCupom avulsaCancelada = Cupom(20261215, 4, 2, 32);
    const struct {
        int comando;
        const CQHDadosCupom* cupom;
        bool supervisor;
        bool esperado;
    } casos[] = {
        {CMD_GERAR_NOTA_FISCAL, &caixa, false, true},
        {CMD_GERAR_NOTA_FISCAL, &nota, false, false},
        {CMD_INTEGRAR_ESTOQUE, &caixa, false, true},
        {CMD_INTEGRAR_ESTOQUE, &novo, false, false},
        {CMD_INTEGRAR_ESTOQUE, &avulsa, false, false},
        {CMD_INTEGRAR_FINANCEIRO, &nota, false, true},
        {CMD_INTEGRAR_FINANCEIRO, &avulsa, false, false},
        {CMD_REMOVER_NF, &avulsa, true, true},
        {CMD_REMOVER_NF, &avulsa, false, false},
        {CMD_REMOVER_NF, &avulsaCancelada, true, false},
        {CMD_REMOVER_NF, &caixa, true, false},
        {CMD_INCLUIR, &novo, true, true},
        {CMD_INCLUIR, &novo, false, false},
        {CMD_ALTERAR_CONSULTAR, &caixa, false, true},
        {CMD_ALTERAR_CONSULTAR, &novo, false, false},
    };
    for (const auto& c : casos) {
        Permissoes(true, c.supervisor);
        EXPECT_EQ(logica.Habilitado(c.comando, *c.cupom, true), c.esperado)
            << c.comando << " key " << CRegistroQHDadosCupom::GetChaveCupom(*c.cupom);
        // A false third argument switches the command off whatever the coupon and the rights, so
        // rows that expect true are reversed here too.
        EXPECT_FALSE(logica.Habilitado(c.comando, *c.cupom, false));
    }
    // Being a supervisor does not make up for the rights: with all of them off, the five commands
    // below are disabled. CMD_ALTERAR_CONSULTAR is not part of this check.
    Permissoes(false, true);
    for (int comando : {CMD_GERAR_NOTA_FISCAL, CMD_INTEGRAR_ESTOQUE, CMD_INTEGRAR_FINANCEIRO,
                        CMD_REMOVER_NF, CMD_INCLUIR})
        EXPECT_FALSE(logica.Habilitado(comando, avulsa, true)) << comando;
    // The mark follows the shown coupon: inclusion is marked for a coupon without a key, change or
    // consult for a stored one.
    EXPECT_TRUE(logica.Marcado(CMD_INCLUIR, novo, true));
    EXPECT_TRUE(logica.Marcado(CMD_ALTERAR_CONSULTAR, caixa, true));
}

// Rights and coupon are the ones that normally enable these commands, so the company without
// modules, put in place of the fixture's, is the sole reason for the refusal.
TEST_F(LogicaNotas, CompanyWithoutTheModulesDisablesTheirCommands) {
    logica.DefineEmpresa(CQHDadosEmpresa());
    const CQHDadosCupom caixa = Cupom(20261215, 1, 1, 1);
    for (int comando : {CMD_GERAR_NOTA_FISCAL, CMD_INTEGRAR_ESTOQUE, CMD_INTEGRAR_FINANCEIRO})
        EXPECT_FALSE(logica.Habilitado(comando, caixa, true)) << comando;
}

// The client is looked up in the coupon read from the data layer before the ERP is called. Its
// absence is a message to the user, not a fatal error.
TEST_F(LogicaNotas, InvoiceOfACouponWithoutClientShowsWarning402AndAsksNothingOfTheErp) {
    dados.posicoesCupom = {{20261215, 1, {}}};
    dados.DefineRegistro(1u, Cupom(20261215, 1));
    logica.GerarNotaFiscal(Cupom(20261215, 1), true);
    EXPECT_EQ(Mensagens(), (std::vector<int32_t>{402}));
    EXPECT_EQ(dados.Chamadas("GeraNotaFiscal"), 0);
}

// The check has to read the coupon first. If that read fails, the program ends; going on would
// either invoice an unchecked coupon or do nothing without saying so.
TEST_F(LogicaNotas, InvoiceCheckThatCannotReadTheCouponIsReportedNotSilent) {
    dados.posicoesCupom = {{20261215, 1, {}}};
    dados.DefineFalha("LePonteirosCupomFiscal", kFalha);
    EXPECT_THROW(logica.GerarNotaFiscal(Cupom(20261215, 1), true), SaidaDoProcesso);
    EXPECT_EQ(dados.Chamadas("GeraNotaFiscal"), 0);
}

// A refusal by the ERP is not fatal: one box shows the text that belongs to the status, and the
// user can try again.
TEST_F(LogicaNotas, InvoiceRefusedByTheErpShowsTheIntegrationText) {
    dados.posicoesCupom = {{20261215, 1, {}}};
    CQHDadosCupom c = Cupom(20261215, 1);
    c.SetPonteiroCliente(8);
    dados.DefineRegistro(1u, c);
    dados.DefineFalha("GeraNotaFiscal", kFalha);
    logica.GerarNotaFiscal(c, true);
    ASSERT_EQ(apresentador.caixas.size(), 1u);
    EXPECT_EQ(apresentador.caixas[0].texto,
              CQHInterpretaErroIntegracao::GetDescricaoErroFT(kFalha));
    EXPECT_EQ(dados.UltimosNumeros("GeraNotaFiscal"), (std::vector<uint64_t>{Chave(20261215, 1)}));
    // Drops the scripted failure but leaves the registered coupon, so the same call now succeeds
    // and shows no box.
    dados.LimpaRoteiro();
    apresentador.caixas.clear();
    logica.GerarNotaFiscal(c, true);
    EXPECT_TRUE(apresentador.caixas.empty());
}

// One coupon goes out as a list of one key, and exactly one of the two flags is 1: the stock
// command gives 1 and 0, the financial command 0 and 1. The callback that lists errors is not
// called on success.
TEST_F(LogicaNotas, IntegrationHandsTheCouponsKeyWithItsFlag) {
    const CQHDadosCupom c = Cupom(20261215, 5);
    for (int comando : {CMD_INTEGRAR_ESTOQUE, CMD_INTEGRAR_FINANCEIRO}) {
        int mostradas = 0;
        logica.Integrar(comando, c, true, [&](_REG_QH_LISTA_INTEGRACAO_ERROPS&) { ++mostradas; });
        EXPECT_EQ(mostradas, 0);
        const auto& pedido = dados.integracoesCupomFiscal.back();
        EXPECT_EQ(pedido.chaves, (std::vector<uint64_t>{Chave(20261215, 5)}));
        EXPECT_EQ(pedido.integrarEstoque, comando == CMD_INTEGRAR_ESTOQUE ? 1 : 0);
        EXPECT_EQ(pedido.integrarFinanceiro, comando == CMD_INTEGRAR_FINANCEIRO ? 1 : 0);
    }
    EXPECT_TRUE(apresentador.caixas.empty());
}

// When the data layer answers with a list of errors, the logic hands the list to the callback
// rather than ending the program. The entries arrive in the order given.
TEST_F(LogicaNotas, IntegrationErrorsAreListedEntryByEntry) {
    dados.errosIntegracaoCupomFiscal = {"Produto sem estoque", "Conta inexistente"};
    std::vector<std::string> textos;
    logica.Integrar(
        CMD_INTEGRAR_FINANCEIRO, Cupom(20261215, 5), true,
        [&](_REG_QH_LISTA_INTEGRACAO_ERROPS& erros) {
            for (uint32_t i = 0; i < erros.Quantidade; ++i)
                textos.push_back(erros.Lista[i].Mensagem ? erros.Lista[i].Mensagem : "");
        });
    EXPECT_EQ(textos, (std::vector<std::string>{"Produto sem estoque", "Conta inexistente"}));
}

// A failing status with no error list leaves nothing to show the user, so it is handled as fatal.
TEST_F(LogicaNotas, IntegrationFailingWithoutAListIsFatal) {
    dados.DefineFalha("GeraIntegracaoCupomFiscal", kFalha);
    EXPECT_THROW(logica.Integrar(CMD_INTEGRAR_ESTOQUE, Cupom(20261215, 5), true, nullptr),
                 SaidaDoProcesso);
}

// Integrar checks the rights itself and returns without a call or a box, so it does not rely on
// the menu having disabled the command.
TEST_F(LogicaNotas, IntegrationWithoutTheRightDoesNothing) {
    Permissoes(false, true);
    logica.Integrar(CMD_INTEGRAR_ESTOQUE, Cupom(20261215, 5), true, nullptr);
    EXPECT_EQ(dados.Chamadas("GeraIntegracaoCupomFiscal"), 0);
}

// The result tells whether a removal was attempted, not whether it worked: a refused question
// gives false, while a failed RemoveCupomFiscal gives true after message 429.
TEST_F(LogicaNotas, RemovalAsksFirstAndReportsAFailure) {
    const CQHDadosCupom avulsa = Cupom(20261215, 3, 1, 32);
    apresentador.respostas = {IDNO};
    EXPECT_FALSE(logica.RemoverNotaFiscal(avulsa));
    EXPECT_EQ(Mensagens(), (std::vector<int32_t>{186}));
    EXPECT_EQ(dados.Chamadas("RemoveCupomFiscal"), 0);

    apresentador.caixas.clear();
    apresentador.respostas = {IDYES};
    dados.DefineFalha("RemoveCupomFiscal", kFalha);
    EXPECT_TRUE(logica.RemoverNotaFiscal(avulsa));
    EXPECT_EQ(Mensagens(), (std::vector<int32_t>{186, 429}));

    apresentador.caixas.clear();
    // A coupon of origin 1 is turned down before the question, so no answer is scripted and no box
    // may appear.
    EXPECT_FALSE(logica.RemoverNotaFiscal(Cupom(20261215, 1, 1, 1)));
    EXPECT_TRUE(apresentador.caixas.empty());
}

// The coupon passed in serves only to find the entry: it has state 1, the data layer now holds
// state 4. The refresh must bring the new state both into lido and into the list's own entry at
// index 1, or grid and form would disagree.
TEST_F(LogicaNotas, RefreshRereadsTheShownCouponByItsListPosition) {
    dados.posicoesCupom = {{20261215, 1, {}}, {20261215, 2, {}}};
    logica.BuscaCupons(0, 0);
    dados.DefineRegistro(1u, Cupom(20261215, 2, 4));
    CMyQHDadosCupom lido;
    EXPECT_TRUE(logica.AtualizaCupomAtual(Cupom(20261215, 2), lido));
    EXPECT_EQ(lido.GetSituacao(), 4);
    EXPECT_EQ(registro.GetRegistro(1)->GetSituacao(), 4);
}

// Key 20261216/7 is not among the listed positions, so the refresh falls back on a direct read by
// key and still returns true.
TEST_F(LogicaNotas, RefreshOfACouponNoLongerListedReadsItByItsKey) {
    dados.posicoesCupom = {{20261215, 1, {}}};
    logica.BuscaCupons(0, 0);
    dados.DefineRegistro(1u, Cupom(20261216, 7, 4));
    CMyQHDadosCupom lido;
    EXPECT_TRUE(logica.AtualizaCupomAtual(Cupom(20261216, 7), lido));
    EXPECT_EQ(CRegistroQHDadosCupom::GetChaveCupom(lido), Chave(20261216, 7));
    EXPECT_EQ(lido.GetSituacao(), 4);
    // The listed coupon was not touched.
    dados.RemoveRegistros<CQHDadosCupom>();
    CMyQHDadosCupom nada;
    // With no record left the read by key finds nothing, and the result is false instead of a
    // fatal end. A coupon that was never stored gives false as well.
    EXPECT_FALSE(logica.AtualizaCupomAtual(Cupom(20261216, 7), nada));
    EXPECT_FALSE(logica.AtualizaCupomAtual(CQHDadosCupom(), nada));
}

// ColetaNovoRegistro fills the coupon about to be saved from the working coupon and sets state and
// origin itself. It must do so at each call, since the pages can write to the working coupon
// between two attempts to save.
TEST_F(LogicaNotas, ANewInvoiceIsMarkedOnEveryCollect) {
    CMyQHDadosCupom atual;
    // A state other than the expected one, so the check below proves that the collect sets it.
    logica.GetCupomTrabalho().SetSituacao(0);
    logica.ColetaNovoRegistro(atual);
    EXPECT_EQ(atual.GetSituacao(), kSituacaoEmitido);
    EXPECT_EQ(atual.GetTipoOrigem(), kOrigemNotaAvulsa);
    EXPECT_EQ(atual.GetMD5_Emissor(), logica.GetCupomTrabalho().GetMD5_Emissor());
    // A refused save, then changes by a page: marked again.
    logica.GetCupomTrabalho().SetTipoOrigem(1);
    logica.ColetaNovoRegistro(atual);
    EXPECT_EQ(atual.GetTipoOrigem(), kOrigemNotaAvulsa);

    CMyQHDadosCupom guardado;
    const CQHDadosCupom lido = Cupom(20261215, 1, 2, 1);
    guardado.Copiar(&lido);
    // A coupon read from the base is left as it was: state 2 and origin 1 remain, so a cancelled
    // coupon does not turn into an issued standalone invoice.
    logica.ColetaNovoRegistro(guardado);
    EXPECT_EQ(guardado.GetSituacao(), 2);
    EXPECT_EQ(guardado.GetTipoOrigem(), 1);
}
