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

TEST_F(LoteCuponsAntecipado, AWalkAsksEachBatchOnceAndTheNextAsSoonAsOneIsAnswered) {
    CCursorCupomFiscal cursor(0, 1);
    EXPECT_EQ(Le(cursor, 0), 501u);
    EXPECT_EQ(servidorBackEnd.pedidos, (std::vector<Pedido>{{1, 5}, {2, 4}}))
        << "the second batch was asked for with the first";
    for (uint32_t i = 1; i < kCupons; ++i) EXPECT_EQ(Le(cursor, i), 501 + i);
    // The last batch ends with its positions: nothing further is asked for.
    EXPECT_EQ(servidorBackEnd.pedidos,
              (std::vector<Pedido>{{1, 5}, {2, 4}, {3, 3}, {4, 2}, {5, 1}}));
    EXPECT_EQ(cursor.GetLeituras(), kCupons);
}

TEST_F(LoteCuponsAntecipado, AnyOtherCallDropsTheBatchSentAheadAndItIsAskedForAgain) {
    CCursorCupomFiscal cursor(0, 1);
    EXPECT_EQ(Le(cursor, 0), 501u);
    CQHDadosMestre mestre;
    fachada.LeMestre(&mestre);
    EXPECT_EQ(Le(cursor, 1), 502u);
    EXPECT_EQ(servidorBackEnd.pedidos, (std::vector<Pedido>{{1, 5}, {2, 4}, {2, 4}, {3, 3}}));
}

// A batch ahead refused by the server, or whose bytes do not decode, is
// asked for again. The one cut short was read on from before it was decoded
// (its count leads it): that batch is dropped with it.
TEST_F(LoteCuponsAntecipado, ABatchSentAheadThatFailedOrDidNotDecodeIsAskedForAgain) {
    for (const bool recusada : {true, false}) {
        SCOPED_TRACE(recusada ? "refused" : "cut short");
        servidorBackEnd.pedidos.clear();
        (recusada ? servidorBackEnd.falha : servidorBackEnd.truncada) = 2;
        CCursorCupomFiscal cursor(0, 1);
        for (uint32_t i = 0; i < kCupons; ++i) EXPECT_EQ(Le(cursor, i), 501 + i);
        std::vector<Pedido> esperados{{1, 5}, {2, 4}, {2, 4}, {3, 3}, {4, 2}, {5, 1}};
        if (!recusada) esperados.insert(esperados.begin() + 2, Pedido{3, 3});
        EXPECT_EQ(servidorBackEnd.pedidos, esperados);
        servidorBackEnd.falha = servidorBackEnd.truncada = 0;
    }
}

// A batch sent ahead is taken only by a call it answers as that call's own
// would: the same detail and budget, and positions that begin with its own;
// one that read all of its fewer positions might have read on.
TEST_F(LoteCuponsAntecipado, ABatchSentAheadServesOnlyTheCallItAnswersAsItsOwn) {
    struct Caso {
        const char* nome;
        uint32_t primeira;  // positions of the first call; all but one go ahead
        uint32_t inicio, quantidade, detalhe, orcamento;
        bool tomado;
    };
    const Caso casos[] = {
        {"the same positions", 2, 1, 1, 0, 1, true},
        {"more positions, the batch ended by its budget", 3, 1, 3, 0, 1, true},
        {"more positions, the batch read all of its own", 2, 1, 3, 0, 1, false},
        {"other positions", 3, 2, 1, 0, 1, false},
        {"another detail", 2, 1, 1, 1, 1, false},
        {"another budget", 2, 1, 1, 0, 2, false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        servidorBackEnd.pedidos.clear();
        T_Lista<CQHDadosCupom> lista;
        // Budget 1: one coupon, and the positions after it sent ahead.
        ASSERT_EQ(fachada.LeLoteCupomFiscal(caso.primeira, &posicoes[0], &lista, 0, 1), 0);
        ASSERT_EQ(servidorBackEnd.pedidos.size(), 2u);
        ASSERT_EQ(fachada.LeLoteCupomFiscal(caso.quantidade, &posicoes[caso.inicio], &lista,
                                            caso.detalhe, caso.orcamento),
                  0);
        ASSERT_GE(lista.GetQuantidade(), 1);
        EXPECT_EQ(lista.GetRef(0).GetNumeroCOO(), 501 + caso.inicio);
        const Pedido esta{posicoes[caso.inicio].Posicao, caso.quantidade};
        const bool pedidaDeNovo =
            servidorBackEnd.pedidos.size() > 2 && servidorBackEnd.pedidos[2] == esta;
        EXPECT_EQ(!pedidaDeNovo, caso.tomado);
        fachada.LeMestre(nullptr);
    }
}

}  // namespace
