// The server killed at each record write of a pre-sale's store:
// the caller got no answer, so after the restart and the next store the
// pre-sale is there only when its header was written before the kill, and
// the stock reservations of the branch are exactly those of the pre-sales
// stored.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "plataforma/PontosFalha.h"
#include "simuladores/erp/DemoVelmo.h"
#include "test/support/SaldoEstoqueTeste.h"
#include "vbnucleo/arquivos/RegPVDAV.h"
#include "vbnucleo/base/VarMoeda.h"
#include "vbnucleo/local/AcessoLocalDemoTeste.h"
#include "vbnucleo/registros/QHDadosPVDAV.h"
#include "vbnucleo/servidor/ServidorPVDAV.h"

namespace {

constexpr int64_t kArrozPorPV = 30000;
constexpr int64_t kFeijaoPorPV = 15000;

size_t g_morreEm = 0;
size_t g_gravacoes = 0;
std::vector<std::string> g_arquivos;

bool MorreNaGravacao(pontosfalha::Ponto ponto, const char*) {
    if (ponto != pontosfalha::Ponto::GravaRegistro) return true;
    if (g_gravacoes++ == g_morreEm) raise(SIGKILL);
    return true;
}

bool AnotaGravacao(pontosfalha::Ponto ponto, const char* nome) {
    if (ponto == pontosfalha::Ponto::GravaRegistro) g_arquivos.emplace_back(nome ? nome : "");
    return true;
}

// A month file of pre-sale headers: "QHPV" and YYYYMM.
bool ArquivoCabecalhos(const std::string& caminho) {
    const std::string nome = std::filesystem::path(caminho).filename().string();
    return nome.size() == 14 && nome.rfind("QHPV", 0) == 0 && nome.substr(10) == ".DAT" &&
           nome.find_first_not_of("0123456789", 4) == 10;
}

class PVDAVMorte : public AcessoLocalDemoTeste {
protected:
    void SetUp() override {
        AcessoLocalDemoTeste::SetUp();
        if (HasFatalFailure()) return;
        arroz_ = Chave("789123400001");
        feijao_ = Chave("789123400002");
        ASSERT_NE(arroz_, 0u);
        ASSERT_NE(feijao_, 0u);
    }

    uint32_t Chave(const char* barras) {
        CQHDadosProdutoServico p;
        Fachada().ExisteProdutoServico('P', velmo_erp::CompletaEAN13(barras), &p, 0);
        return p.GetPonteiroProdutoServicoChave();
    }

    static CQHDadosPVDAVItem Item(uint32_t chave, int64_t quantidade) {
        CQHDadosPVDAVItem item;
        item.SetPonteiroProdutoServicoChave(chave);
        item.SetTipoProdutoServico('P');
        item.SetQuantidade(CyDe(quantidade));
        item.SetVlrUnitario(CyDe(36500));
        return item;
    }

    CQHDadosPVDAV PreVenda() const {
        CQHDadosPVDAV pv;
        pv.SetTipoPVDAV(CQHDadosPVDAV::kTipoPV);
        pv.SetSituacao(CQHDadosPVDAV::kSituacaoPendente);
        pv.SetPonteiroFilial(1);
        pv.AdicionaItem(Item(arroz_, 20000));
        pv.AdicionaItem(Item(feijao_, 15000));
        pv.AdicionaItem(Item(arroz_, 10000));
        return pv;
    }

    // A store on the company folder by a server object started afresh, as
    // the server program's; its stock moves through its own back end.
    int Grava() const {
        CServidorPVDAV servidor;
        servidor.SetBaseLocal(false);
        if (servidor.Inicializa(kEmpresa, kUsuario, 1) != 0) return -1;
        CQHDadosPVDAV pv = PreVenda();
        _REG_QH_PVDAVPS ps{};
        pv.CopiarPara(&ps);
        uint64_t chave = 0;
        const long r = servidor.Grava(0, ps, &chave);
        CQHDadosPVDAV::LiberaCopia(ps);
        return r != 0 || chave == 0 ? -1 : 0;
    }

    // Stores a pre-sale in a child killed at record write k; false when the
    // store ended before it.
    bool GravaMorrendo(size_t k) const {
        const pid_t filho = fork();
        if (filho == 0) {
            g_morreEm = k;
            g_gravacoes = 0;
            pontosfalha::DefineObservador(&MorreNaGravacao);
            Grava();
            _exit(0);
        }
        int estado = 0;
        EXPECT_EQ(waitpid(filho, &estado, 0), filho);
        return WIFSIGNALED(estado) && WTERMSIG(estado) == SIGKILL;
    }

    // Pre-sale headers on the company folder.
    int64_t Cabecalhos() const {
        int64_t n = 0;
        for (const auto& e : std::filesystem::directory_iterator(dados_)) {
            if (ArquivoCabecalhos(e.path().string())) {
                n += static_cast<int64_t>(e.file_size() / sizeof(REG_QH_PVDAV)) - 1;
            }
        }
        return n;
    }

    static int64_t Reservado(uint32_t chave) {
        return saldo_estoque_teste::Le(Inicializacao(), false, chave,
                                       saldo_estoque_teste::PreBaixada);
    }

    uint32_t arroz_ = 0;
    uint32_t feijao_ = 0;
};

TEST_F(PVDAVMorte, PreSaleWithoutItsReservationAfterAKillIsNeitherStoredNorReserved) {
    const int64_t cabecalhosAntes = Cabecalhos();
    const int64_t arrozAntes = Reservado(arroz_);
    const int64_t feijaoAntes = Reservado(feijao_);
    // A clean store tells which write is the header's: the last one to the
    // month's header file (after a first store made the files).
    ASSERT_EQ(Grava(), 0);
    g_arquivos.clear();
    pontosfalha::DefineObservador(&AnotaGravacao);
    const int limpo = Grava();
    pontosfalha::DefineObservador(nullptr);
    ASSERT_EQ(limpo, 0);
    size_t cabecalho = g_arquivos.size();
    for (size_t i = 0; i < g_arquivos.size(); ++i) {
        if (ArquivoCabecalhos(g_arquivos[i])) cabecalho = i;
    }
    ASSERT_LT(cabecalho, g_arquivos.size());

    constexpr size_t kLimite = 80;
    size_t k = 0;
    for (bool morreu = true; morreu && k < kLimite; ++k) {
        const int64_t antes = Cabecalhos();
        morreu = GravaMorrendo(k);
        // The restart: the next store finds what the killed one left.
        ASSERT_EQ(Grava(), 0) << "write " << k;
        const int64_t guardados = Cabecalhos() - antes - 1;
        EXPECT_EQ(guardados, !morreu || k > cabecalho ? 1 : 0) << "killed at write " << k;
        const int64_t pvs = Cabecalhos() - cabecalhosAntes;
        EXPECT_EQ(Reservado(arroz_), arrozAntes + pvs * kArrozPorPV) << "killed at write " << k;
        EXPECT_EQ(Reservado(feijao_), feijaoAntes + pvs * kFeijaoPorPV) << "killed at write " << k;
        if (HasFailure()) break;
    }
    ASSERT_LT(k, kLimite);
    EXPECT_GT(k, cabecalho + 1) << "the kills did not reach the header";
}

}  // namespace
