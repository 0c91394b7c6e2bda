/*
 * Checks how many coupons one batch read brings back depending on what else waits for the server.
 * The parameterised test stores one large coupon in a test back end, wraps that back end in a
 * session, may mark another call as waiting, and compares the number of coupons read with the
 * number the expected byte limit allows. A last test covers a waiting call with no batch running.
 */
#include "vbnucleo/canal/QHAcessoSessao.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "test/support/AcessoTeste.h"
#include "test/support/CupomGrandeTeste.h"
#include "test/support/DadosAcessoTeste.h"
#include "vbnucleo/acesso/CessaoLote.h"
#include "vbnucleo/registros/QHDadosCupom.h"
#include "vbnucleo/servidor/ServidorCupomFiscal.h"

namespace {

// Measures with the server's own TamanhoLido, and before LiberaCopia releases what CopiarPara put
// in the copy.
uint64_t Tamanho(const CQHDadosCupom& cupom) {
    _REG_QH_CUPOMPS copia{};
    cupom.CopiarPara(&copia);
    const uint64_t n = CServidorCupomFiscal::TamanhoLido(copia);
    CQHDadosCupom::LiberaCopia(copia);
    return n;
}

struct Caso {
    const char* nome;
    std::optional<EOperacaoAcesso> esperando;  // a call waiting for the server
    bool daSessao;                              // read through the session's back end
    uint64_t ate;                               // the bytes the batch must pass
};

class QHAcessoSessaoLote : public ::testing::TestWithParam<Caso> {};

// A peer's batch brings up to 512 KiB, but ends past 32 KiB while a call
// other than a batch waits for the server; a read in process has no such
// waits.
TEST_P(QHAcessoSessaoLote, BatchEndsSoonerOnlyWhileAnotherKindOfCallWaits) {
    const Caso& caso = GetParam();
    auto dados = std::make_shared<CDadosAcessoTeste>();
    const CQHDadosCupom cupom = CupomGrandeTeste();
    dados->DefineRegistro(1, cupom);
    auto interno = std::make_unique<CQHAcessoTeste>(dados);
    // The reference outlives the move below: only the pointer changes hands, and the session then
    // owns the object.
    CQHAcessoTeste& direto = *interno;
    CQHAcessoSessao sessao(std::move(interno));
    ASSERT_EQ(sessao.Inicializa("01", 1, 1), 0);
    std::vector<_REG_QH_POSICAO_CUPOMPS> posicoes(1000);
    for (auto& p : posicoes) p.Posicao = 1;
    // Lives until the test ends, so the waiting call is still counted while the batch is read.
    std::optional<CQHAcessoSessao::CEsperaChamada> espera;
    if (caso.esperando) espera.emplace(*caso.esperando);
    T_Lista<CQHDadosCupom> lista;
    CQHAcessoBase& backEnd = caso.daSessao ? static_cast<CQHAcessoBase&>(sessao) : direto;
    ASSERT_EQ(backEnd.LeLoteCupomFiscal(1000, posicoes.data(), &lista, 0xFFFF, 4u << 20, nullptr),
              1);
    const uint64_t t = Tamanho(cupom);
    // Rounds up, because the coupon that reaches the limit is still included: with a limit of
    // 32768 and coupons of 10000 bytes, 42767 / 10000 gives 4, as three coupons make only 30000.
    EXPECT_EQ(static_cast<uint64_t>(lista.GetQuantidade()), (caso.ate + t - 1) / t);
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, QHAcessoSessaoLote,
    ::testing::Values(
        Caso{"NadaEspera", std::nullopt, true, CQHAcessoSessao::kOrcamentoLote},
        Caso{"OutraChamadaEspera", OperacaoAcesso_LeMestre, true, cessao_lote::kMinimoComEspera},
        Caso{"OutroLoteEspera", OperacaoAcesso_LeLoteCupomFiscal, true,
             CQHAcessoSessao::kOrcamentoLote},
        Caso{"NoProcesso", OperacaoAcesso_LeMestre, false, 4u << 20}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(QHAcessoSessao, OutsideAServersBatchNothingWaits) {
    CQHAcessoSessao::CEsperaChamada espera(OperacaoAcesso_LeMestre);
    EXPECT_FALSE(cessao_lote::OutrasEsperam());
}

}  // namespace
