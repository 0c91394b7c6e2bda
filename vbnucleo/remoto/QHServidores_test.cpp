/*
 * Checks when the holder makes, initialises, retries and releases its objects, without a server.
 * The fixture installs a factory that builds fakes; both follow one Roteiro, where a test queues
 * initialisation statuses or a creation failure and reads how many objects were made. The fakes
 * read the script at call time, so a test can change it between requests. The last test goes
 * through a facade to show that registration leads to these same fakes.
 */
#include "vbnucleo/remoto/QHServidores.h"

#include <gtest/gtest.h>

#include <memory>

#include "vbnucleo/acesso/QHAcesso.h"
#include "vbnucleo/remoto/QHAcessoServidor.h"
#include "vbnucleo/remoto/RegistraBackEndsRemotos.h"

namespace {

// A server object whose initialisation answers the statuses in turn.
struct Roteiro {
    std::vector<long> inicializacoes;
    int criadas = 0;
    // A negative value makes the factory fail before it counts or makes an object.
    long criacao = 0;
};

class CInterfaceFalsa : public CInterfaceRemota {
public:
    CInterfaceFalsa(EServidorAcesso servidor, Roteiro& roteiro)
        : CInterfaceRemota(nullptr, servidor), m_roteiro(roteiro) {}
    long Chama(int32_t, const std::string&, vbcanal::Quadro*) override { return -77; }
    long Inicializa() override {
        // An exhausted script means success, so {-5} fails once and the next attempt returns 0.
        if (m_roteiro.inicializacoes.empty()) return 0;
        const long status = m_roteiro.inicializacoes.front();
        m_roteiro.inicializacoes.erase(m_roteiro.inicializacoes.begin());
        return status;
    }

private:
    Roteiro& m_roteiro;
};

class QHServidores : public ::testing::Test {
protected:
    void SetUp() override {
        CQHServidores::DefineFabrica(
            [this](EServidorAcesso servidor, std::unique_ptr<CInterfaceRemota>* interface) {
                if (roteiro.criacao < 0) return roteiro.criacao;
                ++roteiro.criadas;
                *interface = std::make_unique<CInterfaceFalsa>(servidor, roteiro);
                // The L matters: both returns must deduce long.
                return 0L;
            });
    }
    // The factory captures this fixture, so it must not outlive it.
    void TearDown() override { CQHServidores::DefineFabrica(nullptr); }
    Roteiro roteiro;
};

TEST_F(QHServidores, UmaInicializacaoQueFalhouETentadaDeNovoNoProximoPedido) {
    CQHServidores servidores;
    servidores.Inicializa("01", 7, 1);
    roteiro.inicializacoes = {-5};
    EXPECT_EQ(servidores.GetIQHMestre(), nullptr);
    EXPECT_EQ(servidores.GetUltimoErro().GetHr(), -5);
    EXPECT_EQ(servidores.GetUltimoErro().GetCodigoServidor(), 1151u);
    // Falhou fills in only the status and server code; the type stays as cleared.
    EXPECT_EQ(servidores.GetUltimoErro().GetTipoErro(), 0);
    EXPECT_NE(servidores.GetIQHMestre(), nullptr);
    EXPECT_EQ(roteiro.criadas, 1) << "the held object was initialised again, not made again";
}

TEST_F(QHServidores, UmObjetoPegoSemInicializarEInicializadoNoPedidoSeguinte) {
    CQHServidores servidores;
    servidores.Inicializa("01", 7, 1);
    ASSERT_NE(servidores.GetIQHMestreSemInicializa(), nullptr);
    // Queued after the object was made: were GetIQHMestre to skip initialisation, -8 would go
    // unused and the pointer would not be null.
    roteiro.inicializacoes = {-8};
    EXPECT_EQ(servidores.GetIQHMestre(), nullptr) << "initialised at the next request";
    EXPECT_NE(servidores.GetIQHMestre(), nullptr);
}

TEST_F(QHServidores, ADadosMestresDoERPSoSeInicializaComEmpresa) {
    CQHServidores servidores;
    // The -1 waits unused through the first request; the one after Inicializa consumes it.
    roteiro.inicializacoes = {-1};
    EXPECT_NE(servidores.GetIConexaoVelmo(), nullptr) << "no company: not initialised";
    servidores.Inicializa("01", 7, 1);
    EXPECT_EQ(servidores.GetIConexaoVelmo(), nullptr);
    EXPECT_EQ(servidores.GetUltimoErro().GetCodigoServidor(), 1152u);
}

TEST_F(QHServidores, ReinicializarComOutraEmpresaSoltaTudo) {
    CQHServidores servidores;
    servidores.Inicializa("01", 7, 1);
    servidores.GetIQHMestre();
    servidores.GetICupomFiscal();
    EXPECT_EQ(roteiro.criadas, 2);
    servidores.Inicializa("02", 7, 1);
    servidores.GetIQHMestre();
    // The second Inicializa emptied the slots, so Mestre is made again; a kept object would leave
    // 2.
    EXPECT_EQ(roteiro.criadas, 3);
}

TEST_F(QHServidores, UmaCriacaoQueFalhaDeixaOStatusEOCodigo) {
    roteiro.criacao = -2;
    CQHServidores servidores;
    servidores.Inicializa("01", 7, 1);
    EXPECT_EQ(servidores.GetIQHPVDAV(), nullptr);
    EXPECT_EQ(servidores.GetUltimoErro().GetHr(), -2);
    EXPECT_EQ(servidores.GetUltimoErro().GetCodigoServidor(), 1157u);
}

// The start-up registration gives server-mode facades the remote back end.
class CFachadaRegistro : public CQHAcesso {
protected:
    long OnInicializa() override { return 0; }
};

TEST_F(QHServidores, ARegistroDeInicioDaOBackEndRemotoNoModoServidor) {
    RegistraBackEndsRemotos();
    CFachadaRegistro fachada;
    EXPECT_EQ(fachada.Inicializa(CQHDadosInicializa(), false), 0);
    EXPECT_FALSE(fachada.EhConexaoLocal());
    CQHDadosMestre mestre;
    // The fake objects answer no call: the failure is the remote one.
    EXPECT_EQ(fachada.LeMestre(&mestre), -77);
    EXPECT_GE(roteiro.criadas, 1);
    // TearDown restores only the objects' factory; the back ends' one is reset here so that it
    // does not reach later tests.
    CQHAcesso::DefineFabricaBackEnd(nullptr);
}

}  // namespace
