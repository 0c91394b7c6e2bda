#include "vbnucleo/canal/QHAcessoSessao.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "test/support/AcessoTeste.h"
#include "test/support/DadosAcessoTeste.h"
#include "vbnucleo/acesso/CessaoLote.h"
#include "vbnucleo/registros/QHDadosCupom.h"
#include "vbnucleo/registros/QHDadosMestre.h"

namespace {

using Relogio = std::chrono::steady_clock;

// What the back ends did, in order, from every thread.
struct Diario {
    std::mutex trava;
    std::vector<std::string> eventos;
    void Anota(const std::string& e) {
        std::lock_guard<std::mutex> g(trava);
        eventos.push_back(e);
    }
    bool Vazio() {
        std::lock_guard<std::mutex> g(trava);
        return eventos.empty();
    }
};

// A session's server objects: a batch of three coupons that, after the
// first, waits for another call to be waiting for the server's lock; a
// master read that notes itself.
class CBackEndLento : public CQHAcessoTeste {
public:
    CBackEndLento(std::shared_ptr<CDadosAcessoTeste> dados, Diario& diario, CTravaComPrazo& trava)
        : CQHAcessoTeste(std::move(dados)), m_diario(diario), m_trava(trava) {}
    int LeLoteCupomFiscal(uint32_t quantidade, const _REG_QH_POSICAO_CUPOMPS*,
                          T_Lista<CQHDadosCupom>* lista, uint32_t, uint32_t,
                          CQHDadosErro*) override {
        lista->RemoveTodos();
        for (uint32_t i = 0; i < quantidade; ++i) {
            if (i > 0) cessao_lote::EntreCupons();
            m_diario.Anota("cupom " + std::to_string(i));
            lista->Adiciona(CQHDadosCupom());
            if (i == 0) {
                const auto limite = Relogio::now() + std::chrono::seconds(10);
                while (m_trava.Esperando() == 0 && Relogio::now() < limite)
                    std::this_thread::yield();
            }
        }
        return 1;
    }
    int LeMestre(CQHDadosMestre* mestre, CQHDadosErro* erro) override {
        m_diario.Anota("mestre");
        return CQHAcessoTeste::LeMestre(mestre, erro);
    }

private:
    Diario& m_diario;
    CTravaComPrazo& m_trava;
};

struct Caso {
    const char* nome;
    bool mesmaSessao;
    std::vector<std::string> esperado;
};

class QHAcessoSessaoLote : public ::testing::TestWithParam<Caso> {};

// The server runs its sessions' calls one at a time; a batch gives the lock
// to another session's waiting call between two coupons, while a call of its
// own session waits for the batch's end.
TEST_P(QHAcessoSessaoLote, WaitingCallGoesBetweenCouponsOfAnotherSessionsBatch) {
    auto dados = std::make_shared<CDadosAcessoTeste>();
    dados->DefineRegistro(0, CQHDadosMestre());
    CTravaComPrazo trava;
    Diario diario;
    CQHAcessoSessao lote(std::make_unique<CBackEndLento>(dados, diario, trava));
    CQHAcessoSessao outra(std::make_unique<CBackEndLento>(dados, diario, trava));
    ASSERT_EQ(lote.Inicializa("01", 1, 1), 0);
    ASSERT_EQ(outra.Inicializa("01", 1, 2), 0);
    CQHAcessoSessao& daChamada = GetParam().mesmaSessao ? lote : outra;

    std::thread chamada([&] {
        const auto limite = Relogio::now() + std::chrono::seconds(10);
        while (diario.Vazio() && Relogio::now() < limite) std::this_thread::yield();
        if (trava.Trava(Relogio::now() + std::chrono::seconds(10), nullptr) !=
            CTravaComPrazo::Espera::Obtida)
            return;
        {
            CQHAcessoSessao::CTravaDaChamada minha(trava);
            CQHDadosMestre mestre;
            daChamada.LeMestre(&mestre, nullptr);
        }
        trava.unlock();
    });
    trava.lock();
    {
        CQHAcessoSessao::CTravaDaChamada minha(trava);
        std::vector<_REG_QH_POSICAO_CUPOMPS> posicoes(3);
        T_Lista<CQHDadosCupom> lista;
        EXPECT_EQ(lote.LeLoteCupomFiscal(3, posicoes.data(), &lista, 0, 1u << 20, nullptr), 1);
        EXPECT_EQ(lista.GetQuantidade(), 3);
    }
    trava.unlock();
    chamada.join();
    EXPECT_EQ(diario.eventos, GetParam().esperado);
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, QHAcessoSessaoLote,
    ::testing::Values(Caso{"OutraSessao", false, {"cupom 0", "mestre", "cupom 1", "cupom 2"}},
                      Caso{"MesmaSessao", true, {"cupom 0", "cupom 1", "cupom 2", "mestre"}}),
    [](const auto& info) { return std::string(info.param.nome); });

// Outside the server's call nothing waits and nothing is given away.
TEST(QHAcessoSessao, CouponsOutsideAServersCallGiveNothingAway) {
    EXPECT_FALSE(cessao_lote::EntreCupons());
}

}  // namespace
