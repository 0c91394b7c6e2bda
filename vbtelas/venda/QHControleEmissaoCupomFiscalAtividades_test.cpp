// The activity screens the engine opens through the kit's screen factory.
#include <gtest/gtest.h>

#include <map>

#include "vbnucleo/registros/QHDadosUsuarioPermissao.h"
#include "vbtelas/kit/FabricaTelas.h"
#include "vbtelas/venda/EmissaoCupomTeste.h"

namespace {

using C = CQHControleEmissaoCupomFiscal;

constexpr uint32_t kDialogos[] = {12123, 12162, 12141, 12142, 12178, 12133,
                                  12164, 12136, 12145, 12144, 12148, 12153};

class CQHControleEmissaoCupomFiscalAtividadesTest : public EmissaoCupomTeste {
protected:
    void SetUp() override {
        EmissaoCupomTeste::SetUp();
        CQHDadosUsuarioPermissao todas;
        todas.SetPermissao_CancelarCupomFiscal(1);
        todas.SetPermissao_CancelarCupomFiscalItem(1);
        todas.SetPermissao_EmitirPreVenda(1);
        todas.SetPermissao_EmitirDAV(1);
        todas.SetPermissao_ImprimirDAV(1);
        todas.SetPermissao_ConcederDescontoItemCF(1);
        todas.SetPermissao_ExibirInformacoesImpressora(1);
        todas.SetPermissao_EfetuarSuprimento(1);
        todas.SetPermissao_EfetuarSangria(1);
        dados.DefineRegistro(kUsuario, todas);
    }
    void TearDown() override {
        for (uint32_t id : kDialogos) CFabricaTelas::Registra(id, {});
        EmissaoCupomTeste::TearDown();
    }
    // Registers a screen that records its opening and what it was given,
    // then asks for the next activity the script names (none once it runs out).
    void Registra(uint32_t id, std::vector<C::QHAtividadeEmissaoCupomFiscal> proximas = {}) {
        auto roteiro = std::make_shared<std::deque<C::QHAtividadeEmissaoCupomFiscal>>(
            proximas.begin(), proximas.end());
        CFabricaTelas::Registra(id, [this, id, roteiro](const ContextoTela& c) {
            const C::TelaAtividade* t = C::GetTelaAtividade();
            abertas.push_back(id);
            if (!t || t->motor != motor.get() || c.usuario != kUsuario || !c.conexoes ||
                t->conexoes != c.conexoes) {
                contextoErrado = true;
            }
            if (t) atividades.push_back(t->atividade);
            if (t && !roteiro->empty()) {
                t->motor->SetProximaAtividade(roteiro->front());
                roteiro->pop_front();
            }
            return 1;
        });
    }

    std::vector<uint32_t> abertas;
    std::vector<C::QHAtividadeEmissaoCupomFiscal> atividades;
    bool contextoErrado = false;
};

TEST_F(CQHControleEmissaoCupomFiscalAtividadesTest, CadaAtividadeAbreSuaTela) {
    const std::map<C::QHAtividadeEmissaoCupomFiscal, uint32_t> esperadas = {
        {C::AtividadePainelControle, 12123},    {C::AtividadePainelAdministrativo, 12162},
        {C::AtividadeCancelamentoCupom, 12141}, {C::AtividadeCancelamentoItem, 12142},
        {C::AtividadePreVenda, 12178},          {C::AtividadeDAV, 12178},
        {C::AtividadeFinalizacaoVenda, 12133},  {C::AtividadeDescontoItem, 12164},
        {C::AtividadeFinalizadoraVenda, 12136}, {C::AtividadeInformacoesImpressora, 12145},
        {C::AtividadeSuprimento, 12144},        {C::AtividadeSangriaDinheiro, 12148},
        {C::AtividadeSangriaCheque, 12153},     {C::AtividadeImpressaoDAV, 12178},
    };
    for (uint32_t id : kDialogos) Registra(id);
    Inicia();
    for (const auto& [atividade, id] : esperadas) {
        abertas.clear();
        atividades.clear();
        EXPECT_TRUE(motor->AcionaAtividade(atividade)) << atividade;
        EXPECT_EQ(abertas, (std::vector<uint32_t>{id})) << atividade;
        EXPECT_EQ(atividades, (std::vector<C::QHAtividadeEmissaoCupomFiscal>{atividade}));
        EXPECT_EQ(C::IdDialogoAtividade(atividade), id);
    }
    EXPECT_FALSE(contextoErrado);
    EXPECT_EQ(C::GetTelaAtividade(), nullptr);
    EXPECT_TRUE(apresentador.caixas.empty());
}

TEST_F(CQHControleEmissaoCupomFiscalAtividadesTest, TelaNaoRegistradaDaOAvisoSimples) {
    Inicia();
    EXPECT_TRUE(motor->AcionaAtividade(C::AtividadePainelControle));
    ASSERT_EQ(apresentador.caixas.size(), 1u);
    EXPECT_EQ(apresentador.caixas[0].texto, "Esta tela não está disponível nesta versão.");
    EXPECT_EQ(motor->GetProximaAtividade(), C::AtividadeNenhuma);
}

TEST_F(CQHControleEmissaoCupomFiscalAtividadesTest, PainelPagamentoEFinalizacaoEmCadeia) {
    Registra(12123, {C::AtividadeFinalizacaoVenda});
    Registra(12133, {C::AtividadeFinalizadoraVenda});
    Registra(12136);
    Inicia();
    EXPECT_TRUE(motor->AcionaAtividade(C::AtividadePainelControle));
    EXPECT_EQ(abertas, (std::vector<uint32_t>{12123, 12133, 12136}));
    EXPECT_EQ(motor->GetProximaAtividade(), C::AtividadeNenhuma);
}

TEST_F(CQHControleEmissaoCupomFiscalAtividadesTest, TelaQuePedeASiMesmaReabre) {
    Registra(12141, {C::AtividadeCancelamentoCupom});
    Inicia();
    EXPECT_TRUE(motor->AcionaAtividade(C::AtividadeCancelamentoCupom));
    EXPECT_EQ(abertas, (std::vector<uint32_t>{12141, 12141}));
}

// Withdrawals need the permission; the supervisor's authorisation covers a
// user without it only when the supervisor has it.
struct CasoSangria {
    const char* nome;
    std::vector<CQHTelaEmissaoCupom::Autorizacao> autorizacoes;
    bool abre;
};

class PermissaoSangria : public CQHControleEmissaoCupomFiscalAtividadesTest,
                         public ::testing::WithParamInterface<CasoSangria> {};

TEST_P(PermissaoSangria, Tabela) {
    const CasoSangria& caso = GetParam();
    dados.DefineRegistro(kUsuario, CQHDadosUsuarioPermissao());
    CQHDadosUsuarioPermissao comSangria;
    comSangria.SetPermissao_EfetuarSangria(1);
    dados.DefineRegistro(5u, CQHDadosUsuarioPermissao());
    dados.DefineRegistro(6u, comSangria);
    Registra(12148);
    Registra(12153);
    Inicia();
    for (auto atividade : {C::AtividadeSangriaDinheiro, C::AtividadeSangriaCheque}) {
        abertas.clear();
        tela.autorizacoes.assign(caso.autorizacoes.begin(), caso.autorizacoes.end());
        motor->SetProximaAtividade(C::AtividadeCpfCnpj);
        EXPECT_TRUE(motor->AcionaAtividade(atividade)) << caso.nome;
        EXPECT_EQ(abertas.size(), caso.abre ? 1u : 0u) << caso.nome;
        EXPECT_EQ(motor->GetProximaAtividade(), C::AtividadeNenhuma) << caso.nome;
    }
}

INSTANTIATE_TEST_SUITE_P(
    CQHControleEmissaoCupomFiscalAtividades, PermissaoSangria,
    ::testing::Values(CasoSangria{"supervisor recusa", {}, false},
                      CasoSangria{"supervisor sem permissao", {{true, true, 5}}, false},
                      CasoSangria{"dialogo cancelado", {{true, false, 6}}, false},
                      CasoSangria{"supervisor com permissao", {{true, true, 6}}, true}),
    [](const auto& info) {
        std::string n = info.param.nome;
        for (auto& c : n)
            if (c == ' ') c = '_';
        return n;
    });

TEST_F(CQHControleEmissaoCupomFiscalAtividadesTest, PVDAVSemConfiguracaoNoServidorMostra286) {
    Registra(12178);
    Inicia();
    dados.DefineFalha("LeMestre", -1, 0, 1);
    EXPECT_FALSE(motor->AcionaAtividade(C::AtividadePreVenda));
    EXPECT_TRUE(abertas.empty());
    EXPECT_EQ(Caixas(), (std::vector<int32_t>{286}));
    // The screen works on the server database.
    EXPECT_TRUE(motor->AcionaAtividade(C::AtividadeDAV));
    EXPECT_EQ(abertas, (std::vector<uint32_t>{12178}));
    EXPECT_FALSE(dados.ultimoLocal);
}

}  // namespace
