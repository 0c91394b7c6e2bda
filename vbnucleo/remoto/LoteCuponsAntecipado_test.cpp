#include "vbnucleo/remoto/LoteCuponsAntecipado.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "test/support/AcessoPorPosicaoTeste.h"
#include "test/support/FachadaRemotaTeste.h"
#include "vbnucleo/acesso/CursorCupomFiscal.h"
#include "vbnucleo/canal/CodificacaoCanal.h"
#include "vbnucleo/canal/DespachoCanal.h"
#include "vbnucleo/canal/StatusCanal.h"
#include "vbnucleo/canal/canal.pb.h"
#include "vbnucleo/remoto/QHAcessoServidor.h"
#include "vbnucleo/servidor/ServidorCupomFiscal.h"

namespace {

// A batch the server was asked for: its first position and how many.
using Pedido = std::pair<uint32_t, uint32_t>;

// The server's back end: the coupon stored under a position's number, and
// every batch asked of it noted; the batch call numbered falha fails, the
// one numbered truncada answers bytes cut short.
class CBackEndServidor : public CAcessoPorPosicaoTeste {
public:
    explicit CBackEndServidor(std::shared_ptr<CDadosAcessoTeste> dados)
        : CAcessoPorPosicaoTeste(std::move(dados)) {}

    int LeLoteCupomFiscal(uint32_t quantidade, const _REG_QH_POSICAO_CUPOMPS* posicoes,
                          T_Lista<CQHDadosCupom>* lista, uint32_t detalhe, uint32_t orcamento,
                          CQHDadosErro* erro) override {
        pedidos.emplace_back(quantidade > 0 ? posicoes[0].Posicao : 0, quantidade);
        if (static_cast<int>(pedidos.size()) == falha) {
            lista->RemoveTodos();
            return Falha(erro, canal::kFalha, EServidorAcesso::Cupom);
        }
        return CAcessoPorPosicaoTeste::LeLoteCupomFiscal(quantidade, posicoes, lista, detalhe,
                                                         orcamento, erro);
    }

    std::vector<Pedido> pedidos;
    int falha = 0;
    int truncada = 0;
};

// The server object without a channel: each call is dispatched at once to
// the server's back end, so a call sent ahead is answered before the
// client's call that sent it returns.
class CInterfaceDireta : public CInterfaceRemota {
public:
    CInterfaceDireta(EServidorAcesso servidor, CBackEndServidor& backEnd)
        : CInterfaceRemota(nullptr, servidor), m_backEnd(backEnd) {}
    long Chama(int32_t numero, const std::string& dados, vbcanal::Quadro* resposta) override {
        std::string resultados;
        int feito = 0;
        CQHDadosErro erro;
        if (canal::Despacha(static_cast<EOperacaoAcesso>(numero), m_backEnd, dados, &resultados,
                            &feito, &erro) != canal::ResultadoDespacho::Feito) {
            return canal::kArgumentoInvalido;
        }
        if (static_cast<int>(m_backEnd.pedidos.size()) == m_backEnd.truncada &&
            numero == OperacaoAcesso_LeLoteCupomFiscal) {
            resultados.resize(resultados.size() / 2);
        }
        CEscritorCanal w;
        canal::CodificaErro(w, erro);
        resposta->set_numero(feito);
        resposta->set_erro(w.Saida());
        resposta->set_dados(std::move(resultados));
        return 0;
    }
    long Inicializa() override { return 0; }

private:
    CBackEndServidor& m_backEnd;
};

class LoteCuponsAntecipado : public ::testing::Test {
protected:
    void SetUp() override {
        CQHServidores::DefineFabrica(
            [this](EServidorAcesso servidor, std::unique_ptr<CInterfaceRemota>* interface) {
                *interface = std::make_unique<CInterfaceDireta>(servidor, servidorBackEnd);
                return 0L;
            });
        ASSERT_EQ(servidorBackEnd.Inicializa("01", 1, 0), 0);
        ASSERT_EQ(fachada.Inicializa(DadosInicializa("01", 1), false), 0);
        posicoes = GuardaCuponsPorPosicao(*dados, kCupons, 501, 20241105);
    }
    void TearDown() override {
        fachada.Finaliza();
        CQHServidores::DefineFabrica(nullptr);
    }

    // Reads the walk's coupon at indice (one coupon a batch: budget 1).
    uint32_t Le(CCursorCupomFiscal& cursor, uint32_t indice) {
        const CQHDadosCupom* cupom = nullptr;
        EXPECT_EQ(cursor.Le(&fachada, kCupons, posicoes.data(), indice, &cupom), 0) << indice;
        return cupom != nullptr ? cupom->GetNumeroCOO() : 0;
    }

    static constexpr uint32_t kCupons = 5;
    std::shared_ptr<CDadosAcessoTeste> dados = std::make_shared<CDadosAcessoTeste>();
    CBackEndServidor servidorBackEnd{dados};
    CInstalaRemoto remoto;
    CFachadaTeste fachada;
    std::vector<_REG_QH_POSICAO_CUPOMPS> posicoes;
};

TEST_F(LoteCuponsAntecipado, AWalkAsksEachBatchOnceAndTheNextTwoAsSoonAsOneIsAnswered) {
    CCursorCupomFiscal cursor(0, 1);
    EXPECT_EQ(Le(cursor, 0), 501u);
    // The first batch held one coupon: the two after it go for one each.
    EXPECT_EQ(servidorBackEnd.pedidos, (std::vector<Pedido>{{1, 5}, {2, 1}, {3, 1}}))
        << "the next two batches were asked for with the first";
    for (uint32_t i = 1; i < kCupons; ++i) EXPECT_EQ(Le(cursor, i), 501 + i);
    // Nothing is asked for past the walk's positions.
    EXPECT_EQ(servidorBackEnd.pedidos,
              (std::vector<Pedido>{{1, 5}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}));
    EXPECT_EQ(cursor.GetLeituras(), kCupons);
}

// Once a batch has been ended by its budget, a walk's first batch is sent
// for as many coupons as the batches ahead, together with the one after it;
// a walk of no more positions than that is still one call.
TEST_F(LoteCuponsAntecipado, ALaterWalkSendsItsFirstBatchWithTheOneAfterIt) {
    {
        CCursorCupomFiscal primeira(0, 1);
        for (uint32_t i = 0; i < kCupons; ++i) EXPECT_EQ(Le(primeira, i), 501 + i);
    }
    servidorBackEnd.pedidos.clear();
    CCursorCupomFiscal cursor(0, 1);
    EXPECT_EQ(Le(cursor, 0), 501u);
    EXPECT_EQ(servidorBackEnd.pedidos, (std::vector<Pedido>{{1, 1}, {2, 1}, {3, 1}}));
    for (uint32_t i = 1; i < kCupons; ++i) EXPECT_EQ(Le(cursor, i), 501 + i);
    EXPECT_EQ(servidorBackEnd.pedidos,
              (std::vector<Pedido>{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}));

    servidorBackEnd.pedidos.clear();
    CCursorCupomFiscal curta(0, 1);
    const CQHDadosCupom* cupom = nullptr;
    ASSERT_EQ(curta.Le(&fachada, 1, &posicoes[2], 0, &cupom), 0);
    EXPECT_EQ(cupom->GetNumeroCOO(), 503u);
    EXPECT_EQ(servidorBackEnd.pedidos, (std::vector<Pedido>{{3, 1}}));
}

// A batch sent ahead for more coupons than its budget held ends before its
// positions do: the batch after it, sent for the positions after them, is
// dropped, and the walk goes on from where it ended, the batches ahead sent
// for the fewer coupons a batch holds now.
TEST_F(LoteCuponsAntecipado, ABatchAheadEndedByItsBudgetDropsTheOneAfterIt) {
    constexpr uint32_t kMuitos = 12;
    CQHDadosCupomItem item;
    const auto posicoesMuitas =
        GuardaCuponsPorPosicao(*dados, kMuitos, 501, 20241105, [&](CQHDadosCupom& cupom) {
            // From the sixth on, each coupon about four times as large.
            if (cupom.GetPosicao() >= 6)
                for (int i = 0; i < 3; ++i) cupom.AdicionaItem(item);
        });
    CQHDadosCupom pequeno;
    pequeno.SetPosicao(1);
    const uint32_t tamanho = CServidorCupomFiscal::TamanhoLido(pequeno.GetDados());
    // Four small coupons a batch (the loop stops once the budget is reached).
    CCursorCupomFiscal cursor(0, 4 * tamanho);
    for (uint32_t i = 0; i < kMuitos; ++i) {
        const CQHDadosCupom* cupom = nullptr;
        ASSERT_EQ(cursor.Le(&fachada, kMuitos, posicoesMuitas.data(), i, &cupom), 0) << i;
        EXPECT_EQ(cupom->GetNumeroCOO(), 501 + i);
    }
    // 1-4 read at once; 5-7 and 8-10 ahead (three quarters of four); 5-7
    // ends by its budget at 6: 8-10 dropped, 7-8 and 9-10 ahead (the two it
    // held, less a quarter rounded down); then 11-12, the walk's last.
    const std::vector<Pedido> esperados{{1, 12}, {5, 3}, {8, 3}, {7, 2}, {9, 2}, {11, 2}};
    EXPECT_EQ(servidorBackEnd.pedidos, esperados);
}

TEST_F(LoteCuponsAntecipado, AnyOtherCallDropsTheBatchesSentAheadAndTheyAreAskedForAgain) {
    CCursorCupomFiscal cursor(0, 1);
    EXPECT_EQ(Le(cursor, 0), 501u);
    CQHDadosMestre mestre;
    fachada.LeMestre(&mestre);
    EXPECT_EQ(Le(cursor, 1), 502u);
    // The walk goes on as a later walk starts: its batch with the next.
    EXPECT_EQ(servidorBackEnd.pedidos,
              (std::vector<Pedido>{{1, 5}, {2, 1}, {3, 1}, {2, 1}, {3, 1}, {4, 1}}));
}

// A batch ahead refused by the server, or whose bytes do not decode, is
// asked for again, and the one after it with it. The one cut short was read
// on from before it was decoded (its count leads it): that batch is dropped
// with it, and the walk asks again at once for all it has left. The second
// walk's batches are of the size the first one's held from its start.
TEST_F(LoteCuponsAntecipado, ABatchSentAheadThatFailedOrDidNotDecodeIsAskedForAgain) {
    for (const bool recusada : {true, false}) {
        SCOPED_TRACE(recusada ? "refused" : "cut short");
        servidorBackEnd.pedidos.clear();
        (recusada ? servidorBackEnd.falha : servidorBackEnd.truncada) = 2;
        CCursorCupomFiscal cursor(0, 1);
        for (uint32_t i = 0; i < kCupons; ++i) EXPECT_EQ(Le(cursor, i), 501 + i);
        const std::vector<Pedido> esperados =
            recusada ? std::vector<Pedido>{{1, 5}, {2, 1}, {3, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}
                     : std::vector<Pedido>{{1, 1}, {2, 1}, {3, 1}, {4, 1},
                                           {2, 4}, {3, 1}, {4, 1}, {5, 1}};
        EXPECT_EQ(servidorBackEnd.pedidos, esperados);
        servidorBackEnd.falha = servidorBackEnd.truncada = 0;
    }
}

// A batch sent ahead is taken only by a call it answers as that call's own
// would, or with fewer of its coupons: the same detail and budget, and
// positions that begin with its own.
TEST_F(LoteCuponsAntecipado, ABatchSentAheadServesOnlyTheCallWhosePositionsBeginWithItsOwn) {
    struct Caso {
        const char* nome;
        uint32_t primeira;  // positions of the first call; the next go ahead
        uint32_t inicio, quantidade, detalhe, orcamento;
        bool tomado;
    };
    const Caso casos[] = {
        {"the same positions", 2, 1, 1, 0, 1, true},
        {"more positions", 3, 1, 2, 0, 1, true},
        {"other positions", 3, 2, 1, 0, 1, false},
        {"another detail", 2, 1, 1, 1, 1, false},
        {"another budget", 2, 1, 1, 0, 2, false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        servidorBackEnd.pedidos.clear();
        T_Lista<CQHDadosCupom> lista;
        // Budget 1: one coupon, and a batch of one for each position after it.
        ASSERT_EQ(fachada.LeLoteCupomFiscal(caso.primeira, &posicoes[0], &lista, 0, 1), 0);
        const std::size_t antes = servidorBackEnd.pedidos.size();
        ASSERT_EQ(antes, caso.primeira);
        ASSERT_EQ(fachada.LeLoteCupomFiscal(caso.quantidade, &posicoes[caso.inicio], &lista,
                                            caso.detalhe, caso.orcamento),
                  0);
        ASSERT_GE(lista.GetQuantidade(), 1);
        EXPECT_EQ(lista.GetRef(0).GetNumeroCOO(), 501 + caso.inicio);
        const Pedido esta{posicoes[caso.inicio].Posicao, caso.quantidade};
        const bool pedidaDeNovo =
            servidorBackEnd.pedidos.size() > antes && servidorBackEnd.pedidos[antes] == esta;
        EXPECT_EQ(!pedidaDeNovo, caso.tomado);
        fachada.LeMestre(nullptr);
    }
}

}  // namespace
