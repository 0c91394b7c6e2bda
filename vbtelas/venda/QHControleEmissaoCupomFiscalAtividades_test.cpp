// The activities of the till: each opens its dialog through the screen seam
// behind its permission gate, and the dispatch loop chains what the dialog
// asks for next.
#include <gtest/gtest.h>

#include <map>

#include "vbnucleo/registros/QHDadosUsuarioPermissao.h"
#include "vbtelas/kit/FabricaTelas.h"
#include "vbtelas/venda/EmissaoCupomTeste.h"

namespace {

using C = CQHControleEmissaoCupomFiscal;
using Resposta = TelaEmissaoCupomFalsa::RespostaDialogo;

// Activity, the dialog id the factory would open, and its permission flag
// (null: none asked).
struct CasoAtividade {
    C::QHAtividadeEmissaoCupomFiscal atividade;
    uint32_t id;
    // A setter rather than a getter, so that a test can grant exactly this flag on an otherwise
    // empty record.
    void (CQHDadosUsuarioPermissao::*permissao)(uint8_t);
};

// Written out by hand instead of read from the engine, so a wrong id or permission there shows up
// as a mismatch. The sale-parameter activities and the manual note are left out and have tests of
// their own below.
const CasoAtividade kCasos[] = {
    {C::AtividadePainelControle, 12123, nullptr},
    {C::AtividadePainelAdministrativo, 12162, nullptr},
    {C::AtividadeCancelamentoCupom, 12141, &CQHDadosUsuarioPermissao::SetPermissao_CancelarCupomFiscal},
    {C::AtividadeCancelamentoItem, 12142,
     &CQHDadosUsuarioPermissao::SetPermissao_CancelarCupomFiscalItem},
    {C::AtividadePreVenda, 12178, &CQHDadosUsuarioPermissao::SetPermissao_EmitirPreVenda},
    {C::AtividadeDAV, 12178, &CQHDadosUsuarioPermissao::SetPermissao_EmitirDAV},
    {C::AtividadeFinalizacaoVenda, 12133, nullptr},
    {C::AtividadeDescontoItem, 12164,
     &CQHDadosUsuarioPermissao::SetPermissao_ConcederDescontoItemCF},
    {C::AtividadeFinalizadoraVenda, 12136, nullptr},
    {C::AtividadeInformacoesImpressora, 12145,
     &CQHDadosUsuarioPermissao::SetPermissao_ExibirInformacoesImpressora},
    {C::AtividadeSuprimento, 12144, &CQHDadosUsuarioPermissao::SetPermissao_EfetuarSuprimento},
    {C::AtividadeSangriaDinheiro, 12148, &CQHDadosUsuarioPermissao::SetPermissao_EfetuarSangria},
    {C::AtividadeSangriaCheque, 12153, &CQHDadosUsuarioPermissao::SetPermissao_EfetuarSangria},
    {C::AtividadeImpressaoDAV, 12178, &CQHDadosUsuarioPermissao::SetPermissao_ImprimirDAV},
};

class CQHControleEmissaoCupomFiscalAtividadesTest : public EmissaoCupomTeste {
protected:
    // Gives the test user every flag in kCasos, so the gates open by themselves and a test that is
    // not about permissions need not queue a supervisor.
    void SetUp() override {
        EmissaoCupomTeste::SetUp();
        CQHDadosUsuarioPermissao todas;
        for (const auto& c : kCasos)
            if (c.permissao) (todas.*c.permissao)(1);
        dados.DefineRegistro(kUsuario, todas);
    }
    void TearDown() override {
        // The factory's registrations outlive a test, and the screens registered below capture
        // that test's locals by reference; an empty entry under each id keeps them from being
        // called later.
        for (const auto& c : kCasos) CFabricaTelas::Registra(c.id, {});
        EmissaoCupomTeste::TearDown();
    }
    // A dialog that asks for the next activity.
    static Resposta Pede(C::QHAtividadeEmissaoCupomFiscal proxima, bool ok = true) {
        // proxima is captured by value because the reply runs later, when the dialog opens and
        // Pede has long returned. ok is the result the fake dialog gives back.
        return {ok, [proxima](C& m) { m.SetProximaAtividade(proxima); }};
    }
};

TEST_F(CQHControleEmissaoCupomFiscalAtividadesTest, CadaAtividadeAbreSeuDialogo) {
    Inicia();
    for (const auto& c : kCasos) {
        tela.dialogos.clear();
        EXPECT_TRUE(motor->AcionaAtividade(c.atividade)) << c.atividade;
        // The seam receives the activity's own number, not the factory id; the id is checked
        // separately through IdDialogoAtividade.
        EXPECT_EQ(tela.dialogos, (std::vector<int>{static_cast<int>(c.atividade)}))
            << c.atividade;
        EXPECT_EQ(C::IdDialogoAtividade(c.atividade), c.id);
    }
    EXPECT_TRUE(tela.autorizacoes.empty());
    EXPECT_TRUE(apresentador.caixas.empty());
}

// The gate of every activity with a permission: the user's own flag, else a
// supervisor who has it; declined is no failure and opens nothing.
struct CasoPortao {
    const char* nome;
    // Whether the logged-in user holds the flag under test.
    bool usuarioTem;
    // Replies queued for the supervisor dialog, each giving initialised, confirmed and user number
    // in that order.
    std::vector<CQHTelaEmissaoCupom::Autorizacao> autorizacoes;
    // Whether the activity's dialog must open. The call returns true either way, since a refusal
    // is not a failure.
    bool abre;
};

class PortaoAtividade : public CQHControleEmissaoCupomFiscalAtividadesTest,
                        public ::testing::WithParamInterface<CasoPortao> {};

// Repeats each case for every activity that has a permission. User 5 never has a flag and user 6
// has only the one under test, so an activity gated by some other flag would refuse supervisor 6
// and fail the last case.
TEST_P(PortaoAtividade, Tabela) {
    const CasoPortao& caso = GetParam();
    Inicia();
    for (const auto& c : kCasos) {
        if (!c.permissao) continue;
        CQHDadosUsuarioPermissao usuario, supervisor;
        if (caso.usuarioTem) (usuario.*c.permissao)(1);
        (supervisor.*c.permissao)(1);
        dados.DefineRegistro(kUsuario, usuario);
        dados.DefineRegistro(5u, CQHDadosUsuarioPermissao());
        dados.DefineRegistro(6u, supervisor);
        // The gate reads permissions through a buffer; without this, records cached for the
        // previous activity could answer for the new ones.
        motor->GetConexoes()->LimparBuffer();
        tela.dialogos.clear();
        tela.autorizacoes.assign(caso.autorizacoes.begin(), caso.autorizacoes.end());
        // Plants a leftover request, so the check at the end of the loop shows that nothing stays
        // pending, whether the dialog opened or was refused.
        motor->SetProximaAtividade(C::AtividadeCpfCnpj);
        EXPECT_TRUE(motor->AcionaAtividade(c.atividade)) << caso.nome << " " << c.atividade;
        EXPECT_EQ(tela.dialogos.size(), caso.abre ? 1u : 0u) << caso.nome << " " << c.atividade;
        EXPECT_EQ(motor->GetProximaAtividade(), C::AtividadeNenhuma);
    }
}

// Supervisor 5 confirms but lacks the flag, so nothing opens. Supervisor 6 has it, yet counts only
// when the dialog both started and was confirmed: {true, false, 6} and {false, true, 6} are
// refused, {true, true, 6} opens.
INSTANTIATE_TEST_SUITE_P(
    CQHControleEmissaoCupomFiscalAtividades, PortaoAtividade,
    ::testing::Values(CasoPortao{"usuario com permissao", true, {}, true},
                      CasoPortao{"supervisor recusa", false, {}, false},
                      CasoPortao{"supervisor sem permissao", false, {{true, true, 5}}, false},
                      CasoPortao{"dialogo cancelado", false, {{true, false, 6}}, false},
                      CasoPortao{"dialogo nao inicializado", false, {{false, true, 6}}, false},
                      CasoPortao{"supervisor com permissao", false, {{true, true, 6}}, true}),
    [](const auto& info) {
        // GoogleTest does not accept spaces in parameter names, so they become underscores.
        std::string n = info.param.nome;
        for (auto& c : n)
            if (c == ' ') c = '_';
        return n;
    });

TEST_F(CQHControleEmissaoCupomFiscalAtividadesTest, PainelPagamentoEFinalizacaoEmCadeia) {
    Inicia();
    // Replies are used in order: the control panel (1) asks for the finalisation (11), which asks
    // for the payment dialog (13), which asks for nothing and ends the chain. One call therefore
    // opens three dialogs.
    tela.respostasDialogo = {Pede(C::AtividadeFinalizacaoVenda),
                             Pede(C::AtividadeFinalizadoraVenda), Resposta{true, {}}};
    EXPECT_TRUE(motor->AcionaAtividade(C::AtividadePainelControle));
    EXPECT_EQ(tela.dialogos, (std::vector<int>{1, 11, 13}));
    EXPECT_EQ(motor->GetProximaAtividade(), C::AtividadeNenhuma);
}

TEST_F(CQHControleEmissaoCupomFiscalAtividadesTest, DialogoQuePedeASiMesmoReabre) {
    Inicia();
    // Only one reply is queued. The second opening asks for nothing, which is what stops the loop
    // after two.
    tela.respostasDialogo = {Pede(C::AtividadeCancelamentoCupom)};
    EXPECT_TRUE(motor->AcionaAtividade(C::AtividadeCancelamentoCupom));
    EXPECT_EQ(tela.dialogos, (std::vector<int>{7, 7}));
}

TEST_F(CQHControleEmissaoCupomFiscalAtividadesTest, AtividadeForaDaFaixaEncerraComFalso) {
    Inicia();
    // The first dialog opens normally; the false comes from the request it leaves, since 21 is no
    // known activity.
    tela.respostasDialogo = {Pede(static_cast<C::QHAtividadeEmissaoCupomFiscal>(21))};
    EXPECT_FALSE(motor->AcionaAtividade(C::AtividadePainelAdministrativo));
}

TEST_F(CQHControleEmissaoCupomFiscalAtividadesTest, SoARetiradaDeChequesAceitaOMenuFiscal) {
    Inicia();
    std::vector<bool> menu;
    // Reads the flag while the dialog is open, the only time it can be true; after the call it has
    // already been restored.
    auto anota = [&menu](C& m) { menu.push_back(m.GetDialogoComMenuFiscal()); };
    tela.respostasDialogo = {{true, anota}, {true, anota}, {true, anota}};
    EXPECT_TRUE(motor->AcionaAtividade(C::AtividadeSangriaCheque));
    EXPECT_TRUE(motor->AcionaAtividade(C::AtividadeSangriaDinheiro));
    EXPECT_TRUE(motor->AcionaAtividade(C::AtividadeSuprimento));
    EXPECT_EQ(menu, (std::vector<bool>{true, false, false}));
    EXPECT_FALSE(motor->GetDialogoComMenuFiscal());
}

TEST_F(CQHControleEmissaoCupomFiscalAtividadesTest, NotaManualDevolveOResultadoSemEncadear) {
    Inicia();
    // Both replies ask for the control panel, yet neither request is followed: dialog 1 never
    // appears in the list, only 20 twice. The return value is the dialog's own result, false and
    // then true, and the request is still pending afterwards.
    tela.respostasDialogo = {Pede(C::AtividadePainelControle, false),
                             Pede(C::AtividadePainelControle, true)};
    EXPECT_FALSE(motor->AcionaAtividade(C::AtividadeDadosNotaManual));
    EXPECT_EQ(motor->GetProximaAtividade(), C::AtividadePainelControle);
    EXPECT_TRUE(motor->AcionaAtividade(C::AtividadeDadosNotaManual));
    EXPECT_EQ(tela.dialogos, (std::vector<int>{20, 20}));
}

TEST_F(CQHControleEmissaoCupomFiscalAtividadesTest, ParametrosComFocoNoVendedorOuNoCliente) {
    Inicia();
    EXPECT_TRUE(motor->AcionaAtividade(C::AtividadeParametrosVenda));
    EXPECT_TRUE(motor->AcionaAtividade(C::AtividadeParametrosVendaVendedor));
    EXPECT_TRUE(motor->AcionaAtividade(C::AtividadeParametrosVendaCliente));
    // The plain and the seller variants both reach the seam as 3 and the customer variant as 4,
    // although all three have the same factory id.
    EXPECT_EQ(tela.dialogos, (std::vector<int>{3, 3, 4}));
}

TEST_F(CQHControleEmissaoCupomFiscalAtividadesTest, PVDAVSemConfiguracaoNoServidorMostra286) {
    Inicia();
    // The failure strikes one read only, so the same activity succeeds further down without any
    // reset.
    dados.DefineFalha("LeMestre", -1, 0, 1);
    EXPECT_FALSE(motor->AcionaAtividade(C::AtividadePreVenda));
    EXPECT_TRUE(tela.dialogos.empty());
    EXPECT_EQ(Caixas(), (std::vector<int32_t>{286}));
    // The dialog works on the server database, with the kinds and mode of
    // its activity.
    std::vector<C::DialogoPVDAV> vistos;
    // Copies the context, because it lives on the stack of the call that opened the dialog and is
    // gone once that call returns.
    auto anota = [&vistos](C& m) {
        if (m.GetDialogoPVDAV()) vistos.push_back(*m.GetDialogoPVDAV());
    };
    tela.respostasDialogo = {{true, anota}, {true, anota}, {true, anota}};
    EXPECT_TRUE(motor->AcionaAtividade(C::AtividadePreVenda));
    EXPECT_FALSE(dados.ultimoLocal);
    EXPECT_TRUE(motor->AcionaAtividade(C::AtividadeDAV));
    EXPECT_TRUE(motor->AcionaAtividade(C::AtividadeImpressaoDAV));
    ASSERT_EQ(vistos.size(), 3u);
    EXPECT_EQ(vistos[0].tipos, 1);
    EXPECT_FALSE(vistos[0].impressao);
    EXPECT_EQ(vistos[1].tipos, 6);
    EXPECT_FALSE(vistos[1].impressao);
    EXPECT_EQ(vistos[2].tipos, 6);
    EXPECT_TRUE(vistos[2].impressao);
    // Compares addresses only: the server object behind the copied pointer no longer exists here.
    EXPECT_NE(vistos[0].conexoes, motor->GetConexoes());
    EXPECT_EQ(motor->GetDialogoPVDAV(), nullptr);
}

// Without a screen of its own the engine runs the dialogs through the kit's
// screen factory, handing them itself.
TEST_F(CQHControleEmissaoCupomFiscalAtividadesTest, SemTelaUsaAFabricaDeTelas) {
    std::vector<uint32_t> abertas;
    bool contextoErrado = false;
    for (const auto& c : kCasos) {
        const uint32_t id = c.id;
        // id is copied into the screen, while motor is looked up when the screen runs, which is
        // why registering before Inicia works. Id 12178 is registered three times with equivalent
        // screens, so it does not matter which one remains.
        CFabricaTelas::Registra(id, [&, id](const ContextoTela& ctx) {
            const C::TelaAtividade* t = C::GetTelaAtividade();
            abertas.push_back(id);
            // The connections in the context must match those of the running activity. For DAV
            // both are the server's, so comparing with the engine's own would be wrong.
            if (!t || t->motor != motor.get() || ctx.usuario != kUsuario || !ctx.conexoes ||
                t->conexoes != ctx.conexoes) {
                contextoErrado = true;
            }
            return 1;
        });
    }
    Inicia();
    // With no screen set, the engine falls back to the factory.
    motor->SetTela(nullptr);
    EXPECT_TRUE(motor->AcionaAtividade(C::AtividadePainelControle));
    EXPECT_TRUE(motor->AcionaAtividade(C::AtividadeSangriaCheque));
    EXPECT_TRUE(motor->AcionaAtividade(C::AtividadeDAV));
    EXPECT_EQ(abertas, (std::vector<uint32_t>{12123, 12153, 12178}));
    EXPECT_FALSE(contextoErrado);
    // The last screen has closed, so the running-screen pointer is back to null.
    EXPECT_EQ(C::GetTelaAtividade(), nullptr);
    // With the entry emptied the factory shows its warning instead of a screen. The activity still
    // returns true, because the dialog's result does not decide the outcome.
    CFabricaTelas::Registra(12123, {});
    EXPECT_TRUE(motor->AcionaAtividade(C::AtividadePainelControle));
    ASSERT_EQ(apresentador.caixas.size(), 1u);
    EXPECT_EQ(apresentador.caixas[0].texto, "Esta tela não está disponível nesta versão.");
}

}  // namespace
