// The till's synchronisation worker against the server program as its own
// process on loopback: coupons stored in the till's local base reach the
// server once each, through a server killed and started again on its port.

#include <gtest/gtest.h>
#include <signal.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <thread>

#include "test/support/ApresentadorFalso.h"
#include "test/support/FachadaRemotaTeste.h"
#include "test/support/RelogioFalso.h"
#include "vbcaixa/logica/AvisoEnvioCaixa.h"
#include "vbcaixa/logica/ComandosCaixa.h"
#include "vbcaixa/logica/SincronizacaoCaixa.h"
#include "vbnucleo/acesso/QHBaseParaRotinas.h"
#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/registros/QHDadosCupom.h"
#include "vbnucleo/registros/QHDadosEmissorECF.h"
#include "vbnucleo/registros/QHDadosMestre.h"
#include "vbnucleo/registros/QHDadosPVDAV.h"
#include "vbnucleo/registros/QHDadosUsuario.h"
#include "vbnucleo/registros/QHFiltrosCupom.h"
#include "vbnucleo/remoto/CredencialCaixa.h"
#include "vbnucleo/remoto/QHAcessoServidor.h"
#include "vbnucleo/servidor/ServidorPVDAV.h"
#include "vbservidor/logica/ProgramaServidorDemoTeste.h"
#include "vbtelas/cadastros/QHControleSincronizacao.h"

namespace {

using namespace std::chrono_literals;

class SincronizacaoServidor : public ProgramaServidorDemoTeste {
protected:
    void SetUp() override {
        ProgramaServidorDemoTeste::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(IniciaServidor());
        porta_ = servidor_.Porta();
        // The till's world: its local base on this machine, the server
        // through the channel.
        CQHAcesso::DefineFabricaBackEnd([](bool local) -> std::unique_ptr<CQHAcessoBase> {
            if (local) return std::make_unique<CQHAcessoLocal>(true);
            return std::make_unique<CQHAcessoServidor>();
        });
        // The cashier's password login at the till's first start: the
        // session (it lives as long as its facade) and the till's
        // credential, then the local base.
        login_ = std::make_unique<CFachadaTeste>();
        login_->Inicializa(DadosInicializa(""), false);
        CQHDadosUsuario usuario;
        usuario.SetApelido("CAIXA");
        usuario.SetSenha("CX456");
        ASSERT_GE(login_->FazLogin(DadosInicializa(CPreparaDemo::kEmpresa), &usuario), 0);
        usuario.LimparSenha();
        caixa_ = usuario.GetPonteiroUsuario();
        ASSERT_NE(caixa_, 0u);
        ASSERT_EQ(CCredencialCaixa::Emite(CPreparaDemo::kSerie), 0);
        CQHControleSincronizacao controle;
        ASSERT_GE(controle.Inicializa(CPreparaDemo::kEmpresa, caixa_, 1), 0);
        ASSERT_GE(controle.GetBaseLocalFromServidor(CPreparaDemo::kSerie, 0xFFFFFFFF, false), 0);
    }
    void TearDown() override {
        trabalhador_.reset();
        Relogio::Define(nullptr);
        login_.reset();
        CCredencialCaixa::Apaga();
        ProgramaServidorDemoTeste::TearDown();
    }

    // A coupon of the till's printer stored in its local base, as the sale
    // stores it: pending for the server.
    // With a document, the coupon that billed it.
    void GravaCupom(uint32_t coo, uint8_t origem = 0, uint64_t documento = 0) {
        CQHBufferDados local;
        ASSERT_GE(local.Inicializa(DadosInicializa(CPreparaDemo::kEmpresa, caixa_, 1), true), 0);
        CQHDadosCupom cupom;
        if (documento != 0) {
            cupom.SetTipoOrigem(origem);
            cupom.SetChaveCompostaPVDAV(documento);
        }
        cupom.SetPonteiroFilial(1);
        cupom.SetPonteiroEmissorECF(1);
        cupom.SetNumeroCOO(coo);
        cupom.SetNumeroCCF(coo);
        cupom.SetDataEmissao(hoje_);
        cupom.SetDataMovimentacao(hoje_);
        cupom.SetSituacao(CQHDadosCupom::kSituacaoEmitido);
        ASSERT_GE(local.GravaCupomFiscal(&cupom), 0) << coo;
    }

    // Runs f on the server's company folder through its own server objects
    // (the program's files, not its answers).
    template <class F>
    void NaPastaDoServidor(F f) {
        CQHAcesso::DefineFabricaBackEnd([](bool local) -> std::unique_ptr<CQHAcessoBase> {
            return std::make_unique<CQHAcessoLocal>(local);
        });
        f();
        CQHAcesso::DefineFabricaBackEnd([](bool local) -> std::unique_ptr<CQHAcessoBase> {
            if (local) return std::make_unique<CQHAcessoLocal>(true);
            return std::make_unique<CQHAcessoServidor>();
        });
    }

    // A pending document of that kind stored on the server's folder.
    uint64_t GravaDocumento(uint8_t tipo) {
        uint64_t chave = 0;
        NaPastaDoServidor([&] { chave = GravaDocumentoPendente(tipo); });
        return chave;
    }

    // The document's header as the server's folder holds it.
    _REG_QH_PVDAVPS Documento(uint64_t chave) {
        _REG_QH_PVDAVPS copia{};
        NaPastaDoServidor([&] {
            CServidorPVDAV servidor;
            servidor.SetBaseLocal(false);
            ASSERT_EQ(servidor.Inicializa(CPreparaDemo::kEmpresa, 1, 2), 0);
            _REG_QH_PVDAVPS ps{};
            EXPECT_GE(servidor.LePonteiros(1, &chave, &ps, 0), 0);
            copia = ps;
            CQHDadosPVDAV::LiberaCopia(ps);
        });
        return copia;
    }

    // How many times each COO is in the server's company folder.
    std::map<uint32_t, int> NoServidor() {
        std::map<uint32_t, int> vezes;
        NaPastaDoServidor([&] {
            CQHBufferDados servidor;
            EXPECT_GE(servidor.Inicializa(DadosInicializa(CPreparaDemo::kEmpresa, 1, 1), false), 0);
            _REG_QH_FILTRO_CUPOMPS filtro{};
            T_Lista<CQHDadosCupom> cupons;
            if (servidor.BuscaCupomFiscal(filtro, &cupons, 0xFFFFFFFF) >= 0) {
                for (int i = 0; i < cupons.GetQuantidade(); ++i)
                    ++vezes[cupons.GetRef(i).GetNumeroCOO()];
            }
        });
        return vezes;
    }

    // The till's worker, its session renewed as the till renews it, with
    // the kept credential. Its clock moves only when the test says: each
    // Envio is one upload.
    void IniciaTrabalhador() {
        Relogio::Define(&relogio_);
        trabalhador_ = std::make_unique<CSincronizacaoCaixa>(
            CSincronizacaoCaixa::FabricaTarefas{},
            [](const std::string& empresa, const std::string& serie, uint32_t usuario) {
                CQHDadosUsuario operador;
                return CCredencialCaixa::Troca(empresa, serie, usuario, &operador);
            });
        CSincronizacaoCaixa::Parametros p;
        p.empresa = CPreparaDemo::kEmpresa;
        p.usuario = caixa_;
        p.minutosEnvio = 1;
        p.serie = CPreparaDemo::kSerie;
        trabalhador_->OnStartSincronizacao(p);
        ASSERT_TRUE(EsperaEnvios(1));  // the first upload runs at once
    }

    // One sync period passes: the worker uploads once (a new session and
    // the upload again, when it asks for them).
    void Envio() {
        const uint32_t antes = trabalhador_->GetEstadoEnvio().envios;
        relogio_.Avanca(CSincronizacaoCaixa::kMinutoMs + 1);
        ASSERT_TRUE(EsperaEnvios(antes + 1));
    }
    bool EsperaEnvios(uint32_t quantos) {
        const auto fim = std::chrono::steady_clock::now() + 120s;
        while (trabalhador_->GetEstadoEnvio().envios < quantos) {
            if (std::chrono::steady_clock::now() > fim) return false;
            std::this_thread::sleep_for(5ms);
        }
        return true;
    }

    void MataERecomeca() {
        servidor_.Mata();
        ASSERT_NO_FATAL_FAILURE(Recomeca());
    }
    void Recomeca() {
        std::string erro;
        ASSERT_TRUE(servidor_.Inicia(std::string(VB_BINARY_DIR) + "/vbservidor/vbservidor", "",
                                     &erro, porta_))
            << erro;
        ASSERT_EQ(servidor_.Porta(), porta_);
    }

    // A clock whose sleeps pass no time on it (they wait as long in real
    // time, so that the worker does not spin and a connection made anew
    // has the time it takes): the test moves it.
    class RelogioParado : public RelogioFalso {
    public:
        void Dorme(uint32_t ms) override {
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        }
        uint32_t Ticks() override { return ticks_.load(); }
        void Avanca(uint32_t ms) { ticks_ += ms; }

    private:
        std::atomic<uint32_t> ticks_{1000000};
    };

    RelogioParado relogio_;
    uint32_t porta_ = 0;
    uint32_t caixa_ = 0;
    uint32_t hoje_ = 20261214;
    std::unique_ptr<CFachadaTeste> login_;
    std::unique_ptr<CSincronizacaoCaixa> trabalhador_;
};

// After one server restart the till never uploaded again: its session was
// made once, and the restarted server did not know it. Through a restart
// between two uploads and one while uploads failed, every coupon reaches the
// server at the next upload, and once.
TEST_F(SincronizacaoServidor, CuponsChegamUmaVezAposReinicioDoServidor) {
    for (uint32_t coo = 1; coo <= 3; ++coo) ASSERT_NO_FATAL_FAILURE(GravaCupom(coo));
    ASSERT_NO_FATAL_FAILURE(IniciaTrabalhador());
    EXPECT_FALSE(trabalhador_->GetEstadoEnvio().falhando);
    EXPECT_EQ(NoServidor(), (std::map<uint32_t, int>{{1, 1}, {2, 1}, {3, 1}}));

    // Killed and back on its port between two uploads, while the till sells.
    ASSERT_NO_FATAL_FAILURE(MataERecomeca());
    for (uint32_t coo = 4; coo <= 5; ++coo) ASSERT_NO_FATAL_FAILURE(GravaCupom(coo));
    ASSERT_NO_FATAL_FAILURE(Envio());
    EXPECT_FALSE(trabalhador_->GetEstadoEnvio().falhando) << trabalhador_->GetEstadoEnvio().status;
    EXPECT_EQ(NoServidor(), (std::map<uint32_t, int>{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}));

    // Down for two uploads: they fail and the screen can say since when.
    servidor_.Mata();
    ASSERT_NO_FATAL_FAILURE(GravaCupom(6));
    ASSERT_NO_FATAL_FAILURE(Envio());
    const CSincronizacaoCaixa::EstadoEnvio caido = trabalhador_->GetEstadoEnvio();
    EXPECT_TRUE(caido.falhando);
    ASSERT_NO_FATAL_FAILURE(Envio());
    EXPECT_TRUE(trabalhador_->GetEstadoEnvio().falhando);
    EXPECT_EQ(trabalhador_->GetEstadoEnvio().desde, caido.desde);
    // Back: the next upload opens a new session and sends.
    ASSERT_NO_FATAL_FAILURE(Recomeca());
    ASSERT_NO_FATAL_FAILURE(GravaCupom(7));
    ASSERT_NO_FATAL_FAILURE(Envio());
    EXPECT_FALSE(trabalhador_->GetEstadoEnvio().falhando) << trabalhador_->GetEstadoEnvio().status;
    std::map<uint32_t, int> todos;
    for (uint32_t coo = 1; coo <= 7; ++coo) todos[coo] = 1;
    EXPECT_EQ(NoServidor(), todos);
    // Nothing left waiting in the local base.
    CQHControleSincronizacao controle;
    ASSERT_GE(controle.Inicializa(CPreparaDemo::kEmpresa, caixa_, 0), 0);
    bool pendente = true;
    EXPECT_GE(controle.ExisteSincronizacaoPendente(&pendente), 0);
    EXPECT_FALSE(pendente);
}

// After a server restart with nothing to upload the till's session stayed
// the one the server forgot: the PV/DAV billing read no settings ("Não foi
// possível ler as configurações gerais.") until the till was restarted.
// One upload period after the restart the till reads the settings, takes a
// DAV and a pre-sale for billing, and their coupons tie them on the server.
TEST_F(SincronizacaoServidor, TillBillsADAVAndAPreSaleAfterAServerRestart) {
    const uint64_t dav = GravaDocumento(CQHDadosPVDAV::kTipoDAV);
    const uint64_t preVenda = GravaDocumento(CQHDadosPVDAV::kTipoPV);
    ASSERT_NE(dav, 0u);
    ASSERT_NE(preVenda, 0u);
    ASSERT_NO_FATAL_FAILURE(IniciaTrabalhador());
    ASSERT_NO_FATAL_FAILURE(MataERecomeca());
    ASSERT_NO_FATAL_FAILURE(Envio());
    EXPECT_FALSE(trabalhador_->GetEstadoEnvio().falhando) << trabalhador_->GetEstadoEnvio().status;

    // The billing's own object on the server, as F8 opens it.
    CQHBaseParaRotinas servidor;
    servidor.SetBaseLocal(false);
    ASSERT_GE(servidor.Inicializa(CPreparaDemo::kEmpresa, caixa_, 1), 0);
    CQHDadosMestre mestre;
    ASSERT_GE(servidor.GetConexoes()->LeMestre(&mestre), 0)
        << std::hex << servidor.GetConexoes()->GetUltimoErro()->GetHr();
    const struct {
        uint64_t chave;
        uint8_t origem;
        uint32_t coo;
    } faturas[] = {{dav, CQHDadosCupom::kOrigemDAV, 41}, {preVenda, CQHDadosCupom::kOrigemPV, 42}};
    for (const auto& f : faturas) {
        T_Lista<CQHDadosPVDAV> tomado;
        ASSERT_GE(servidor.GetConexoes()->LePonteirosPVDAV(1, &f.chave, &tomado,
                                                           CServidorPVDAV::kLeFaturamento),
                  0)
            << f.coo;
        ASSERT_EQ(tomado.GetQuantidade(), 1) << f.coo;
        ASSERT_NO_FATAL_FAILURE(GravaCupom(f.coo, f.origem, f.chave));
    }
    ASSERT_NO_FATAL_FAILURE(Envio());
    EXPECT_FALSE(trabalhador_->GetEstadoEnvio().falhando) << trabalhador_->GetEstadoEnvio().status;
    for (const auto& f : faturas) {
        const _REG_QH_PVDAVPS documento = Documento(f.chave);
        EXPECT_EQ(documento.Situacao, CQHDadosPVDAV::kSituacaoCupomFiscal) << f.coo;
        EXPECT_EQ(documento.NumeroCOOCF, f.coo);
    }
}

// The till's menu over the worker and the application's controller: a
// user who may close the ECF down, no coupon open.
class ServicosEncerramento : public CComandosCaixa::Servicos {
public:
    ServicosEncerramento(CSincronizacaoCaixa& trabalhador, CSincronizacaoCaixa::Parametros p,
                         uint32_t usuario)
        : m_trabalhador(trabalhador), m_parametros(std::move(p)) {
        m_controle.Inicializa(m_parametros.empresa, usuario, 1);
    }
    bool LePermissao(CQHDadosUsuarioPermissao& p) override {
        p.SetPermissao_EncerrarECF(1);
        return true;
    }
    CComandosCaixa::Autorizacao SolicitaAutorizacao() override { return {}; }
    bool CupomAberto() override { return false; }
    void IniciaSincronizacao() override { m_trabalhador.OnStartSincronizacao(m_parametros); }
    void ParaSincronizacao() override { m_trabalhador.OnStopSincronizacao(); }
    std::string SerialMotor() override { return m_parametros.serie; }
    void EnviaMovimentos(const std::string& serie) override {
        m_controle.SetBaseServidorFromLocal(serie);
    }
    long ExisteSincronizacaoPendente() override {
        bool pendente = false;
        return m_controle.ExisteSincronizacaoPendente(&pendente);
    }
    long BaixaBaseLocal(const std::string&, uint32_t) override { return E_FAIL; }
    bool ExecutaEncerramentoECF() override {
        CQHDadosEmissorECF emissor;
        emissor.SetNumeroSerial(m_parametros.serie);
        return m_controle.ExecutaEncerramentoECF(emissor);
    }
    void Recarrega() override {}
    void ReabreEmpresa() override {}
    void Fechar() override {}
    bool NotaManualNaTelaCupom() override { return false; }
    bool GetModoNotaManual() override { return false; }
    void SetModoNotaManual(bool) override {}
    bool ConexaoLocal() override { return false; }
    bool PodeEmitirDocumentoNaoFiscal(int32_t&) override { return true; }
    CComandosCaixa::RespostaTela AbreTela(uint32_t) override { return {}; }

private:
    CSincronizacaoCaixa& m_trabalhador;
    CSincronizacaoCaixa::Parametros m_parametros;
    CQHControleSincronizacao m_controle;
};

// "Encerrar ECF" refused while a coupon waited (the server down) left the
// worker stopped: the server came back and the coupon never went, with
// nothing on the status line. Now the worker runs on: the status line
// shows the wait, and the coupon is on the server one upload period after
// the server is back.
TEST_F(SincronizacaoServidor, RefusedCloseDownLeavesTheUploadsRunning) {
    ASSERT_NO_FATAL_FAILURE(IniciaTrabalhador());
    servidor_.Mata();
    ASSERT_NO_FATAL_FAILURE(GravaCupom(51));
    ApresentadorFalso apresentador;
    CSincronizacaoCaixa::Parametros p;
    p.empresa = CPreparaDemo::kEmpresa;
    p.usuario = caixa_;
    p.minutosEnvio = 1;
    p.serie = CPreparaDemo::kSerie;
    ServicosEncerramento servicos(*trabalhador_, p, caixa_);
    CComandosCaixa comandos(servicos);
    comandos.OnEditarEncerrarECF();
    ASSERT_EQ(apresentador.caixas.size(), 1u);
    EXPECT_EQ(apresentador.caixas[0].numero, 284);
    ASSERT_TRUE(trabalhador_->EmExecucao());

    // The restarted worker's first upload fails at once: the status line.
    ASSERT_TRUE(EsperaEnvios(1));
    CAvisoEnvioCaixa aviso(10);
    EXPECT_TRUE(aviso.Avalia(trabalhador_->GetEstadoEnvio(), relogio_.Ticks(), true).falhando);
    EXPECT_EQ(NoServidor().count(51), 0u);

    ASSERT_NO_FATAL_FAILURE(Recomeca());
    ASSERT_NO_FATAL_FAILURE(Envio());
    EXPECT_FALSE(aviso.Avalia(trabalhador_->GetEstadoEnvio(), relogio_.Ticks(), true).falhando);
    EXPECT_EQ(NoServidor(), (std::map<uint32_t, int>{{51, 1}}));
}

// The server killed at random moments while the till sells: between
// uploads, or while one runs. After each restart every coupon stored so far
// is on the server within two uploads, and once. The seed is printed;
// VB_SEMENTE_SERVIDOR replays a run.
TEST_F(SincronizacaoServidor, MortesAleatoriasDoServidorNaoPerdemNemRepetemCupons) {
    uint64_t semente = 11;
    if (const char* texto = std::getenv("VB_SEMENTE_SERVIDOR"))
        semente = std::strtoull(texto, nullptr, 10);
    std::printf("seed %llu\n", static_cast<unsigned long long>(semente));
    std::mt19937_64 sorte(semente);
    ASSERT_NO_FATAL_FAILURE(IniciaTrabalhador());
    std::map<uint32_t, int> todos;
    uint32_t coo = 0;
    int falhas = 0;  // uploads the kill made fail
    for (int rodada = 0; rodada < 10; ++rodada) {
        SCOPED_TRACE("round " + std::to_string(rodada));
        const int cupons = 1 + static_cast<int>(sorte() % 4);
        for (int i = 0; i < cupons; ++i) {
            ASSERT_NO_FATAL_FAILURE(GravaCupom(++coo));
            todos[coo] = 1;
        }
        switch (sorte() % 3) {
            case 0:  // killed between two uploads
                ASSERT_NO_FATAL_FAILURE(MataERecomeca());
                break;
            case 1: {  // killed while an upload runs, or about to
                const pid_t pid = servidor_.Pid();
                const auto atraso = std::chrono::microseconds(sorte() % 40000);
                std::thread mata([pid, atraso] {
                    std::this_thread::sleep_for(atraso);
                    ::kill(pid, SIGKILL);
                });
                ASSERT_NO_FATAL_FAILURE(Envio());
                mata.join();
                if (trabalhador_->GetEstadoEnvio().falhando) ++falhas;
                ASSERT_NO_FATAL_FAILURE(MataERecomeca());
                break;
            }
            default:  // no kill this round
                break;
        }
        ASSERT_NO_FATAL_FAILURE(Envio());
        if (NoServidor() != todos) {
            ASSERT_NO_FATAL_FAILURE(Envio());
        }
        EXPECT_FALSE(trabalhador_->GetEstadoEnvio().falhando)
            << trabalhador_->GetEstadoEnvio().status;
        ASSERT_EQ(NoServidor(), todos) << "seed " << semente;
    }
    std::printf("uploads cut by a kill: %d\n", falhas);
}

}  // namespace
