/*
 * Runs the branch settings logic, its discount exceptions and its PAF page against a test data
 * layer that hands out defined records and keeps the written ones. The fixture tests start with
 * branch 1 loaded from Completo(), a record that passes the rules, and then disturb one thing at a
 * time. Control values are changed first and the matching click is called after, as the dialog
 * would do; the refusal cases leave the click out. The PAF tests at the end need no data layer and
 * work on bare control values.
 */
#include "vbtelas/cadastros/LogicaPropriedadesFilial.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "test/support/AcessoTeste.h"
#include "vbnucleo/regras/ContasMoeda.h"
#include "vbnucleo/regras/QHTrataDadosMestreFilial.h"
#include "vbtelas/cadastros/LogicaExcecoesFilial.h"

namespace {

using L = LogicaPropriedadesFilial;
using contas::Cy;

// `valor` is the raw integer of Cy, with four implied decimals: 1000000 is the 100 percent of the
// refusal case below, so 50000 means 5.
CQHDadosLimiteDesconto Limite(uint32_t usuario, int64_t valor, uint8_t tipo) {
    CQHDadosLimiteDesconto l;
    l.SetPonteiroUsuario(usuario);
    l.SetLimiteDesconto(Cy(valor));
    l.SetTipoLimiteDesconto(tipo);
    return l;
}

// A branch record with every page touched, passing the rules.
CQHDadosMestreFilial Completo() {
    // Each switch is set together with the values it governs, such as price table 3 with its table
    // switch. The refusal cases rely on this: taking one switch away is enough to break one rule.
    CQHDadosMestreFilial f;
    f.SetPonteiroFilial(1);
    f.SetAdereHorarioVerao(1);
    f.SetUtilizaTabPrecoDiferenciada(1);
    f.SetPonteiroTabPrecoProduto(3);
    f.SetPermiteTrocaTabPreco(1);
    f.SetUtilizaPagamentoDiferenciado(1);
    f.SetPonteiroCondicaoPagto(1);
    f.SetPonteiroFormaPagto(2);
    f.SetUtilizaDescontoDiferenciado(1);
    // With type 2 below this is 15 percent, under the 100 that the rules refuse.
    f.SetLimiteDesconto(Cy(150000));
    f.SetTipoLimiteDesconto(2);
    f.SetMinutosEntreSincronizacoes(5);
    f.SetCupomFiscalHabilitarAtualizacaoDados(1);
    f.SetCupomFiscalMinutosAtualizacaoDados(20);
    f.SetCupomFiscalParametrosDiferenciados(1);
    f.SetLimiteParaSangria(Cy(2000000));
    f.SetCupomFiscalSolicitarCpfCnpj(1);
    f.SetCupomFiscalExigirNomeCliente(1);
    f.SetCupomFiscalHabilitarFocoQuantidade(1);
    f.SetUFFilial("MG");
    f.SetConfiguracaoPAF_Perfil(2);
    f.SetConfiguracaoPAF_EmitePV(1);
    f.SetConfiguracaoPAF_TrocoCartao(2);
    f.SetConfiguracaoPAF_TipoFuncionamentoRede(1);
    // This limit of user 7 becomes row 0 in the exceptions tests, which count on finding it there.
    f.AdicionaLimiteDesconto(Limite(7, 50000, 2));
    return f;
}

class LogicaPropriedadesFilialTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Comes first because Conexoes() takes the connection from the rules, and the load below
        // needs it.
        ASSERT_EQ(regras.Inicializa("EMP01", 1, 1), 0);
        // The record must be defined before the load asks for branch 1.
        Dados().DefineRegistro(1u, Completo());
        ASSERT_EQ(logica.CarregaFilial(1, Conexoes()), 0);
    }
    CQHBufferDados* Conexoes() { return regras.GetConexoes(); }
    CDadosAcessoTeste& Dados() { return instala.Dados(); }

    // Members are built in the order declared and destroyed in reverse, so the test access is in
    // place before the rules and the logic exist and outlives them both.
    CInstalaAcessoTeste instala;
    CQHTrataDadosMestreFilial regras;
    L logica;
};

TEST_F(LogicaPropriedadesFilialTest, AplicarSemMudarGravaORegistroLidoComOsLimites) {
    // The load in SetUp asked for branch 1 with the mask of all parts; a smaller mask would put
    // the limits checked below at risk.
    EXPECT_EQ(Dados().UltimosNumeros("LeMestreFilial"), (std::vector<uint64_t>{1, 0xFFFF}));
    const ResultadoAplica r = logica.Aplica(1, regras, Conexoes());
    ASSERT_TRUE(r.aceito) << r.mensagem;
    ASSERT_EQ(Dados().Gravados<CQHDadosMestreFilial>().size(), 1u);
    const CQHDadosMestreFilial& gravado = Dados().Gravados<CQHDadosMestreFilial>().front();
    const CQHDadosMestreFilial lido = Completo();
    // Comparing the whole structure byte by byte catches a field changed on its way through the
    // controls without naming each one. The limits are checked apart, through their own accessors.
    EXPECT_EQ(std::memcmp(&gravado.GetDados(), &lido.GetDados(), sizeof(_REG_QH_MESTRE_FILIALPS)),
              0);
    ASSERT_EQ(gravado.GetQuantidadeLimiteDesconto(), 1);
    EXPECT_EQ(gravado.GetRefLimiteDesconto(0).GetPonteiroUsuario(), 7u);
    EXPECT_EQ(Dados().UltimosNumeros("GravaMestreFilial").front(), 1u);
}

TEST_F(LogicaPropriedadesFilialTest, RecusasLevamAPaginaEAoControle) {
    struct Caso {
        const char* nome;
        // The number handed to Aplica as the edit's branch; the load in the loop uses branch 1 in
        // every case.
        uint32_t filial;
        std::function<void(L&)> muda;
        uint32_t mensagem;
        DestinoRecusa destino;
    };
    const Caso casos[] = {
        {"no branch", 0, [](L&) {}, 102, {-1, L::IDC_FILIAL}},
        {"table without its switch",
         1,
         [](L& l) { l.Valores().Marca(L::IDC_TABELA_DIFERENCIADA, false); },
         116,
         {L::Geral, L::IDC_TABELA_PRODUTO}},
        {"payment without its switch",
         1,
         [](L& l) { l.Valores().Marca(L::IDC_PAGAMENTO_DIFERENCIADO, false); },
         118,
         {L::Geral, L::IDC_CONDICAO}},
        {"percentage of 100",
         1,
         [](L& l) { l.Valores().SetValor(L::IDC_LIMITE, Cy(1000000).int64); },
         115,
         {L::Geral, L::IDC_LIMITE}},
        {"minutes with the download off",
         1,
         [](L& l) { l.Valores().Marca(L::IDC_ATUALIZACAO, false); },
         636,
         {L::CupomFiscal, L::IDC_ATUALIZACAO}},
        {"download on without minutes",
         1,
         [](L& l) { l.Valores().SetValor(L::IDC_MINUTOS_ATUALIZACAO, 0); },
         635,
         {L::CupomFiscal, L::IDC_MINUTOS_ATUALIZACAO}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Loaded anew for each case because a refused Aplica has already stored the changed
        // controls in the record, and the next case would inherit them.
        ASSERT_EQ(logica.CarregaFilial(1, Conexoes()), 0);
        // The mark is changed without calling the click handler. The handler would clear the
        // dependent values, and the contradiction the rules must refuse, such as table 3 with its
        // switch off, would be gone.
        caso.muda(logica);
        const ResultadoAplica r = logica.Aplica(caso.filial, regras, Conexoes());
        EXPECT_FALSE(r.aceito);
        EXPECT_EQ(r.mensagem, caso.mensagem);
        EXPECT_EQ(r.destino, caso.destino);
    }
    // One check after the loop covers all the cases: a refusal returns before the write.
    EXPECT_TRUE(Dados().Gravados<CQHDadosMestreFilial>().empty());
}

TEST_F(LogicaPropriedadesFilialTest, HabilitacaoDaPaginaGeral) {
    ValoresControles& v = logica.Valores();
    EXPECT_TRUE(v.Habilitado(L::IDC_TABELA_PRODUTO));
    EXPECT_TRUE(v.Habilitado(L::IDC_ULTIMO_MAPA)) << "no summary map printed yet";
    // Two steps, as for a real click: the new mark goes into the values first, then the handler
    // reacts to it.
    v.Marca(L::IDC_TABELA_DIFERENCIADA, false);
    logica.CliqueTabelaDiferenciada();
    EXPECT_EQ(v.Valor(L::IDC_TABELA_PRODUTO), 0);
    // The exchange box was marked in the record, so this shows that the click cleared it; the box
    // for several tables is disabled as a result.
    EXPECT_FALSE(v.Marcado(L::IDC_TROCA_TABELA));
    EXPECT_FALSE(v.Habilitado(L::IDC_TABELA_PRODUTO));
    EXPECT_FALSE(v.Habilitado(L::IDC_MULTIPLAS_TABELAS));
    v.Marca(L::IDC_DESCONTO_DIFERENCIADO, false);
    logica.CliqueDescontoDiferenciado();
    EXPECT_EQ(v.Valor(L::IDC_LIMITE), 0);
    // The buttons go back to percentage although both are now disabled, so a later store still has
    // a definite type.
    EXPECT_TRUE(v.Marcado(L::IDC_PERCENTUAL));
    EXPECT_FALSE(v.Habilitado(L::IDC_VALOR));

    CQHDadosMestreFilial impresso = Completo();
    // Any date other than zero means that a summary map was printed, which locks the last number.
    impresso.SetDataUltimoMapImpresso(20260105);
    Dados().DefineRegistro(2u, impresso);
    // `v` refers to the values inside `logica`, so it shows the second branch without being
    // fetched again.
    ASSERT_EQ(logica.CarregaFilial(2, Conexoes()), 0);
    EXPECT_FALSE(v.Habilitado(L::IDC_ULTIMO_MAPA));

    // A separate object, since the one of the fixture has already loaded a branch.
    L nova;
    EXPECT_EQ(nova.Valores().Valor(L::IDC_ADERE_VERAO), 2) << "indeterminate before a branch";
}

TEST_F(LogicaPropriedadesFilialTest, MarcarParametrosDiferenciadosLimpaOBloco) {
    ValoresControles& v = logica.Valores();
    // Both marks come from the record. Checking them first gives the later checks a meaning: the
    // marks were there and the reset removed them.
    EXPECT_TRUE(v.Marcado(L::IDC_SOLICITAR_CPF));
    EXPECT_TRUE(v.Habilitado(L::IDC_EXIGIR_NOME));
    v.Marca(L::IDC_PARAMETROS_DIFERENCIADOS, false);
    logica.CliqueParametrosDiferenciados();
    EXPECT_FALSE(v.Habilitado(L::IDC_LIMITE_SANGRIA));
    // Marked again without a new load, so the block is enabled but stays empty: the 2000000 of the
    // record does not return to the limit.
    v.Marca(L::IDC_PARAMETROS_DIFERENCIADOS, true);
    logica.CliqueParametrosDiferenciados();
    EXPECT_EQ(v.Valor(L::IDC_LIMITE_SANGRIA), 0);
    EXPECT_FALSE(v.Marcado(L::IDC_SOLICITAR_CPF));
    EXPECT_FALSE(v.Marcado(L::IDC_EXIGIR_NOME));
    EXPECT_FALSE(v.Habilitado(L::IDC_EXIGIR_NOME));
    EXPECT_TRUE(v.Marcado(L::IDC_FOCO_QUANTIDADE)) << "13904 keeps its state";
    EXPECT_TRUE(v.Habilitado(L::IDC_LIMITE_SANGRIA));
    // The minutes between synchronisations are outside the block and stay enabled through both
    // clicks.
    EXPECT_TRUE(v.Habilitado(L::IDC_MINUTOS_SINCRONIZACAO));

    v.Marca(L::IDC_ATUALIZACAO, false);
    logica.CliqueAtualizacao();
    EXPECT_EQ(v.Valor(L::IDC_MINUTOS_ATUALIZACAO), 0);
    EXPECT_FALSE(v.Habilitado(L::IDC_MINUTOS_ATUALIZACAO));
}

TEST_F(LogicaPropriedadesFilialTest, ModoConfiguracaoMostraSoAPaginaPAF) {
    // The same page gives 0 in one mode and −1 in the other; a negative index means that the page
    // has no tab.
    EXPECT_EQ(L::IndiceTab(L::Configuracao, true), 0);
    EXPECT_EQ(L::IndiceTab(L::Geral, true), -1);
    EXPECT_EQ(L::IndiceTab(L::Excecoes, false), 2);
    EXPECT_EQ(L::IndiceTab(L::Configuracao, false), -1);
}

// Adds an exceptions page working on the record that `logica` holds. After SetUp row 0 is user 7
// with 5 percent and row 1 is user 8 with a limit of 10.
class ExcecoesTest : public LogicaPropriedadesFilialTest {
protected:
    void SetUp() override {
        // The base must run first: it loads the record that the next line hands over by address.
        LogicaPropriedadesFilialTest::SetUp();
        excecoes.Associa(&logica.Registro());
        excecoes.Valores().SetValor(LogicaExcecoesFilial::IDC_USUARIO, 8);
        excecoes.Valores().SetValor(LogicaExcecoesFilial::IDC_LIMITE, Cy(100000).int64);
        ASSERT_TRUE(excecoes.Adicionar(regras).feito);
        // Counted on the record of `logica`, which shows that the page edits that record and not a
        // copy.
        ASSERT_EQ(logica.Registro().GetQuantidadeLimiteDesconto(), 2);
    }
    // Belongs to the derived class, so it is destroyed before the `logica` whose record it points
    // to.
    LogicaExcecoesFilial excecoes;
};

TEST_F(ExcecoesTest, UmUsuarioTemUmSoLimite) {
    using E = LogicaExcecoesFilial;
    ValoresControles& v = excecoes.Valores();
    // User 7 already owns row 0. A different limit does not make the entry acceptable, since the
    // rule looks at the user alone.
    v.SetValor(E::IDC_USUARIO, 7);
    v.SetValor(E::IDC_LIMITE, Cy(10000).int64);
    auto r = excecoes.Adicionar(regras);
    EXPECT_EQ(r.mensagem, 716u);
    EXPECT_EQ(logica.Registro().GetQuantidadeLimiteDesconto(), 2);

    // "Alterar" giving row 1 the user of row 0.
    excecoes.SelecionaLinha(1);
    EXPECT_EQ(v.Valor(E::IDC_USUARIO), 8);
    v.SetValor(E::IDC_USUARIO, 7);
    r = excecoes.Alterar(regras);
    EXPECT_EQ(r.mensagem, 716u);
    // The refused change must leave the row as it was, so its user is still 8.
    EXPECT_EQ(logica.Registro().GetRefLimiteDesconto(1).GetPonteiroUsuario(), 8u);

    // Its own user with another limit is a change.
    excecoes.SelecionaLinha(1);
    // Selecting row 1 again brought its user 8 back into the field, so only the limit differs. The
    // duplicate check must not take the row for its own rival.
    v.SetValor(E::IDC_LIMITE, Cy(20000).int64);
    EXPECT_TRUE(excecoes.Alterar(regras).feito);
    EXPECT_EQ(logica.Registro().GetRefLimiteDesconto(1).GetLimiteDesconto().int64, 20000);
}

TEST_F(ExcecoesTest, SemUsuarioOuSemLinha) {
    using E = LogicaExcecoesFilial;
    // Leaves neither a user nor a selected row, which is why adding fails with 717 and both
    // changing and removing fail with 719.
    excecoes.LimpaCampos();
    auto r = excecoes.Adicionar(regras);
    EXPECT_EQ(r.mensagem, 717u);
    EXPECT_EQ(r.foco, E::IDC_USUARIO);
    // A missing row is reported before the empty user field, which would give 717.
    EXPECT_EQ(excecoes.Alterar(regras).mensagem, 719u);
    EXPECT_EQ(excecoes.Remover().mensagem, 719u);
    EXPECT_FALSE(excecoes.Valores().Habilitado(E::IDC_ALTERAR));
    // Selecting a row is what enables the buttons that need one.
    excecoes.SelecionaLinha(0);
    EXPECT_TRUE(excecoes.Valores().Habilitado(E::IDC_REMOVER));
    EXPECT_TRUE(excecoes.Remover().feito);
    EXPECT_EQ(logica.Registro().GetQuantidadeLimiteDesconto(), 1);
}

TEST(LogicaConfiguracaoPAF, DefinicaoPadraoPorEstado) {
    using C = LogicaConfiguracaoPAF;
    struct Caso {
        const char* uf;
        int64_t perfil;
        bool minasLegal, notaDiversa, notaCupom, codBarras, davNaoFiscal;
    };
    // The lower case "mg" gets the same boxes as "MG" but profile 0 instead of 2, so the profile
    // depends on the case of the letters and the boxes do not. The empty state stands for one
    // without rules of its own.
    const Caso casos[] = {
        {"BA", 4, false, true, false, true, true},   {"MG", 2, true, false, true, true, true},
        {"mg", 0, true, false, true, true, true},    {"ES", 3, false, true, false, false, false},
        {"PB", 3, false, true, false, false, false}, {"SC", 1, false, false, true, true, true},
        {"", 0, false, false, true, true, true},
    };
    const C configuracao;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.uf);
        // Fresh values for each state, so that no mark of the previous case can make a check pass.
        ValoresControles v;
        v.SetTexto(C::IDC_UF, caso.uf);
        // Marked beforehand so that the check further down proves that the defaults take this mark
        // away.
        v.Marca(C::IDC_ON_LINE, true);
        configuracao.DefinicaoPadrao(v);
        EXPECT_EQ(v.Valor(C::IDC_PERFIL), caso.perfil);
        EXPECT_EQ(v.Marcado(14005), caso.minasLegal);
        EXPECT_EQ(v.Marcado(14026), caso.notaDiversa);
        EXPECT_EQ(v.Marcado(14027), caso.notaCupom);
        EXPECT_EQ(v.Marcado(14032), caso.codBarras);
        EXPECT_EQ(v.Marcado(C::IDC_DAV_NAO_FISCAL), caso.davNaoFiscal);
        // The two DAV boxes exclude each other, so one expected value serves for both.
        EXPECT_EQ(v.Marcado(C::IDC_DAV_ECF), !caso.davNaoFiscal);
        EXPECT_TRUE(v.Marcado(C::IDC_STAND_ALONE));
        EXPECT_FALSE(v.Marcado(C::IDC_ON_LINE));
        // These two values are the same for every state in the table.
        EXPECT_EQ(v.Valor(14049), 1);
        EXPECT_EQ(v.Valor(14024), 2);
    }
}

TEST(LogicaConfiguracaoPAF, TresEstadosESemPerfilGuardamOQueHavia) {
    using C = LogicaConfiguracaoPAF;
    CQHDadosMestreFilial f;
    // 2 is the third state of the box; read as a plain yes or no it would come back as 1.
    f.SetConfiguracaoPAF_TrocoCartao(2);
    f.SetConfiguracaoPAF_Perfil(9);  // outside the list: no item selected
    const C configuracao;
    ValoresControles v;
    configuracao.Mostra(f, v);
    EXPECT_EQ(v.Valor(14010), 2);
    EXPECT_EQ(v.Valor(C::IDC_PERFIL), C::kSemPerfil);
    // Starts as a copy of the record, as in a real store. With no item selected Guarda must leave
    // the profile alone, so the 9 survives although the list cannot show it.
    CQHDadosMestreFilial guardado = f;
    configuracao.Guarda(v, guardado);
    EXPECT_EQ(guardado.GetConfiguracaoPAF_TrocoCartao(), 2);
    EXPECT_EQ(guardado.GetConfiguracaoPAF_Perfil(), 9);
}

}  // namespace
