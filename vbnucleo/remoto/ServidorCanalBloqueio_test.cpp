// The server channel under attack: nicknames that dodge the lock-out, the
// user search as a password oracle, and a slow call holding every other.
#include <grpcpp/grpcpp.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "plataforma/Registro.h"
#include "test/support/AcessoLoginTeste.h"
#include "test/support/FachadaRemotaTeste.h"
#include "test/support/RedeLoopbackTeste.h"
#include "test/support/RelogioFalso.h"
#include "test/support/ServidorCanalTeste.h"
#include "vbnucleo/canal/CodificacaoCanal.h"
#include "vbnucleo/canal/ServidorCanal.h"
#include "vbnucleo/canal/StatusCanal.h"
#include "vbnucleo/canal/canal.grpc.pb.h"

namespace {

using namespace std::string_literals;

constexpr uint32_t kUsuarioAna = 7;
constexpr uint32_t kUsuarioChefe = 9;

// A door a back end's call waits at until the test opens it.
struct Portao {
    std::mutex trava;
    std::condition_variable sinal;
    bool chegou = false;
    bool aberto = false;

    void Espera() {
        std::unique_lock<std::mutex> t(trava);
        chegou = true;
        sinal.notify_all();
        sinal.wait(t, [this] { return aberto; });
    }
    void EsperaChegada() {
        std::unique_lock<std::mutex> t(trava);
        sinal.wait(t, [this] { return chegou; });
    }
    void Abre() {
        std::lock_guard<std::mutex> t(trava);
        aberto = true;
        sinal.notify_all();
    }
};

// The login back end with the user search's password check of the user file
// (nickname and password as the users' table has them); a branch read and
// the login of "lento" wait at the door.
class CAcessoBloqueioTeste : public CAcessoLoginTeste {
public:
    CAcessoBloqueioTeste(std::shared_ptr<CDadosAcessoTeste> dados,
                         std::shared_ptr<std::map<std::string, UsuarioTeste>> usuarios,
                         std::shared_ptr<Portao> portao)
        : CAcessoLoginTeste(dados, usuarios), m_usuarios(usuarios), m_portao(portao) {}

    int BuscaUsuarios(const _REG_QH_FILTRO_USUARIOPS& filtro, T_Lista<CQHDadosUsuario>* lista,
                      CQHDadosErro* erro) override {
        const int feito = CAcessoLoginTeste::BuscaUsuarios(filtro, lista, erro);
        if (feito == 0 || filtro.VerificaSenha == 0) return feito;
        lista->RemoveTodos();
        auto achado = m_usuarios->find(leiaute::LeTexto(filtro.Apelido));
        if (achado != m_usuarios->end() && achado->second.senha == leiaute::LeTexto(filtro.Senha)) {
            CQHDadosUsuario usuario;
            usuario.SetPonteiroUsuario(achado->second.numero);
            usuario.SetApelido(achado->first);
            lista->Adiciona(usuario);
        }
        return feito;
    }
    int FazLogin(const CQHDadosInicializa& inicializa, CQHDadosUsuario* usuario,
                 CQHDadosErro* erro) override {
        if (usuario->GetApelido() == "lento") m_portao->Espera();
        return CAcessoLoginTeste::FazLogin(inicializa, usuario, erro);
    }
    int LeFilial(uint32_t numero, CQHDadosFilial* filial, CQHDadosErro* erro) override {
        m_portao->Espera();
        return CAcessoLoginTeste::LeFilial(numero, filial, erro);
    }

private:
    std::shared_ptr<std::map<std::string, UsuarioTeste>> m_usuarios;
    std::shared_ptr<Portao> m_portao;
};

class ServidorCanalBloqueio : public ::testing::Test {
protected:
    void SetUp() override {
        Relogio::Define(&relogio);
        (*usuarios)["ana"] = {"s1", kUsuarioAna, false};
        (*usuarios)["chefe"] = {"s2", kUsuarioChefe, true};
        dados->DefineRegistro(0, CQHDadosMestre());
        dados->DefineRegistro(5, CQHDadosFilial());
    }
    void TearDown() override {
        servidor.reset();
        Relogio::Define(nullptr);
    }

    void Inicia(ConfiguracaoCanal configuracao = ConfiguracaoCanal()) {
        servidor = std::make_unique<CServidorCanalTeste>(
            [d = dados, u = usuarios, p = portao] {
                return std::make_unique<CAcessoBloqueioTeste>(d, u, p);
            },
            configuracao);
    }

    // A peer that waits out its address's slowing before each check (4 s at
    // most before the lock), so that only the count holds it back.
    void Pausa() { relogio.Avanca(10 * 1000); }

    // A branch read that holds the back ends' lock until the door opens, on
    // a thread; returned once it waits at the door.
    std::thread ChamadaLenta(CFachadaTeste& fachada, long* status) {
        std::thread chamada([&fachada, status] {
            CQHDadosFilial filial;
            *status = fachada.LeFilial(5, &filial);
        });
        portao->EsperaChegada();
        return chamada;
    }

    // A login with the nickname's bytes as sent, as any peer may send them:
    // the transport's status, else the answer's.
    long LoginBruto(const std::string& apelido, const std::string& senha) {
        Pausa();
        return LoginImediato(apelido, senha);
    }
    // The same, sent at once.
    long LoginImediato(const std::string& apelido, const std::string& senha,
                       std::string* texto = nullptr) {
        long status = 0;
        auto canal = CCanalCliente::Obtem(ConfiguracaoCanal::Le(), &status);
        if (!canal) return status;
        CEscritorCanal pedido;
        pedido.Texto("01");
        pedido.Texto(apelido);
        pedido.Texto(senha);
        vbcanal::Quadro resposta;
        status = canal->Login(pedido.Saida(), &resposta);
        if (status < 0) return status;
        CQHDadosErro erro;
        if (!canal::DecodificaErro(resposta.erro(), erro)) return canal::kFalha;
        if (texto != nullptr) *texto = erro.GetMensagemErro();
        return resposta.numero() == 0 ? erro.GetHr() : 0;
    }

    // The till's supervisor authorisation: the user search with the
    // password checked.
    long ConfereSenha(CQHAcesso& fachada, const std::string& apelido, const std::string& senha,
                      int* achados) {
        Pausa();
        _REG_QH_FILTRO_USUARIOPS filtro{};
        std::memcpy(filtro.Apelido, apelido.data(),
                    std::min(apelido.size(), sizeof filtro.Apelido));
        std::memcpy(filtro.Senha, senha.data(), std::min(senha.size(), sizeof filtro.Senha));
        filtro.VerificaSenha = 1;
        T_Lista<CQHDadosUsuario> lista;
        const long status = fachada.BuscaUsuarios(filtro, &lista);
        *achados = lista.GetQuantidade();
        return status;
    }

    RelogioFalso relogio;
    std::shared_ptr<CDadosAcessoTeste> dados = std::make_shared<CDadosAcessoTeste>();
    std::shared_ptr<std::map<std::string, UsuarioTeste>> usuarios =
        std::make_shared<std::map<std::string, UsuarioTeste>>();
    std::shared_ptr<Portao> portao = std::make_shared<Portao>();
    std::unique_ptr<CServidorCanalTeste> servidor;
    CInstalaRemoto remoto;
};

// The fault: the lock-out was keyed on the whole nickname sent, the login
// read it as a C text, so "ana\0x" logged in during the cool-off and guesses
// under such names were never counted.
TEST_F(ServidorCanalBloqueio, ApelidoComZeroOuCaractereEstranhoNaoEscapaDoBloqueio) {
    Inicia();
    for (int i = 0; i < 5; ++i) ASSERT_EQ(LoginBruto("ana", "errada"), canal::kLoginRecusado);
    struct Caso {
        const char* nome;
        std::string apelido;
        long esperado;
    };
    const Caso casos[] = {
        {"the nickname itself", "ana", canal::kContaBloqueada},
        {"other case", "ANA", canal::kContaBloqueada},
        {"a zero and more", "ana\0x"s, canal::kArgumentoInvalido},
        {"a trailing zero", "ana\0"s, canal::kArgumentoInvalido},
        {"a control character", "ana\x01", canal::kArgumentoInvalido},
        {"delete", "ana\x7f", canal::kArgumentoInvalido},
        {"undefined in Windows-1252", "ana\x81", canal::kArgumentoInvalido},
        {"longer than the user file's field", "ana" + std::string(15, 'x'),
         canal::kArgumentoInvalido},
        {"empty", "", canal::kArgumentoInvalido},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(LoginBruto(caso.apelido, "s1"), caso.esperado);
    }
    EXPECT_EQ(servidor->Servidor().SessoesAbertas(), 0);
    EXPECT_EQ(dados->Chamadas("FazLogin"), 5) << "only the five guesses reached the login";
    // A refused name is no guess: after the cool-off only those five counted.
    relogio.Avanca(300 * 1000);
    EXPECT_EQ(LoginBruto("ana", "s1"), 0);
}

// The fault: the user search's password check answered whether a password
// was right, for any session and without a lock-out. It now counts with the
// logins, under the nickname checked, both ways.
TEST_F(ServidorCanalBloqueio, AConferenciaDeSenhaDaBuscaDeUsuariosContaNoBloqueio) {
    Inicia();
    CFachadaTeste ana;
    ASSERT_EQ(Entra(ana, "ana", "s1"), 0);
    int achados = -1;
    ASSERT_EQ(ConfereSenha(ana, "chefe", "s2", &achados), 0);
    EXPECT_EQ(achados, 1) << "the till's supervisor authorisation still works";

    struct Caso {
        const char* nome;
        std::function<long()> falha;   // one wrong guess
        std::function<long()> acerto;  // the right password, refused once locked
    };
    const Caso casos[] = {
        {"guesses by search lock the search",
         [&] { return ConfereSenha(ana, "chefe", "s9", &achados); },
         [&] { return ConfereSenha(ana, "chefe", "s2", &achados); }},
        {"guesses by search lock the login",
         [&] { return ConfereSenha(ana, "CHEFE", "s9", &achados); },
         [&] { return LoginBruto("chefe", "s2"); }},
        {"guesses by login lock the search", [&] { return LoginBruto("chefe", "s9"); },
         [&] { return ConfereSenha(ana, "chefe", "s2", &achados); }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        for (int i = 0; i < 5; ++i) EXPECT_NE(caso.falha(), canal::kContaBloqueada) << i;
        EXPECT_EQ(caso.acerto(), canal::kContaBloqueada);
        EXPECT_EQ(LoginBruto("ana", "s1"), 0) << "another nickname is not held back";
        relogio.Avanca(300 * 1000);
        EXPECT_EQ(caso.acerto(), 0);
    }
    std::string nome(18, 'c');
    EXPECT_EQ(ConfereSenha(ana, nome, "s2", &achados), canal::kArgumentoInvalido);
}

// The fault: five wrong logins or password checks from any client locked the
// supervisor's account for everyone. Failures now count per nickname and
// client address: the guessing address is locked out, the same nickname
// from another address goes on, and a ceiling per nickname still stops a
// guess spread over addresses. Two client addresses on loopback: 127.0.0.1
// direct, 127.0.0.2 through a relay.
TEST_F(ServidorCanalBloqueio, QuemErraASenhaNaoBloqueiaAContaDeQuemEstaNoutroEndereco) {
    ConfiguracaoCanal configuracao;
    configuracao.tentativasLoginTotal = 8;
    Inicia(configuracao);
    const int direta = servidor->Porta();
    rede_teste::CRepetidor segundoEndereco(direta, "127.0.0.2");
    auto de = [&](int porta) {
        ASSERT_TRUE(Registro::GravaNumero(Colmeia::Maquina, ConfiguracaoCanal::kChave, "Porta",
                                          static_cast<uint32_t>(porta)));
    };
    // One session of ana, its calls from either address.
    CFachadaTeste ana;
    ASSERT_EQ(Entra(ana, "ana", "s1"), 0);
    de(segundoEndereco.Porta());
    CFachadaTeste anaNoOutro;
    ASSERT_GE(anaNoOutro.Inicializa(DadosInicializa("01", kUsuarioAna), false), 0);
    int achados = 0;

    for (int i = 0; i < 5; ++i)
        ASSERT_EQ(LoginBruto("chefe", "errada"), canal::kLoginRecusado) << i;
    EXPECT_EQ(LoginBruto("chefe", "s2"), canal::kContaBloqueada);
    EXPECT_EQ(ConfereSenha(anaNoOutro, "chefe", "s2", &achados), canal::kContaBloqueada)
        << "the search's check from that address too";

    de(direta);
    EXPECT_EQ(LoginBruto("chefe", "s2"), 0) << "the supervisor's own address goes on";
    EXPECT_EQ(ConfereSenha(ana, "chefe", "s2", &achados), 0);
    EXPECT_EQ(achados, 1);

    // Three more failures from here reach the nickname's ceiling of eight.
    // This address logged in with the nickname: it keeps its own count.
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(LoginBruto("chefe", "errada"), canal::kLoginRecusado) << i;
    EXPECT_EQ(LoginBruto("chefe", "s2"), 0) << "the owner's address, past the ceiling";
    EXPECT_EQ(LoginBruto("ana", "s1"), 0) << "another nickname is not held back";

    // The faults: the ceiling locked the account everywhere, so a guess
    // spread over many addresses kept its owner out; then every fresh
    // address had a check of its own. Past the ceiling the addresses that
    // never logged in with the nickname share one check a minute, told to
    // wait, never locked.
    rede_teste::CRepetidor terceiroEndereco(direta, "127.0.0.3");
    de(terceiroEndereco.Porta());
    std::string texto;
    EXPECT_EQ(LoginImediato("chefe", "s2", &texto), canal::kAguardeTentativa);
    EXPECT_EQ(texto, "wait 60 s");
    relogio.Avanca(60 * 1000);
    EXPECT_EQ(LoginImediato("chefe", "s2"), 0) << "the minute's one check";
    de(segundoEndereco.Porta());
    EXPECT_EQ(LoginBruto("chefe", "s2"), canal::kContaBloqueada) << "its own lock holds";

    relogio.Avanca(300 * 1000);
    de(direta);
    EXPECT_EQ(LoginBruto("chefe", "s2"), 0);
    de(segundoEndereco.Porta());
    EXPECT_EQ(LoginBruto("chefe", "s2"), 0);
}

// An address that guesses wrong twice is slowed: its next check is refused,
// never run, until the slowing (doubled at each failure) has passed.
TEST_F(ServidorCanalBloqueio, UmEnderecoQueErraEsperaAntesDaProximaTentativa) {
    Inicia();
    ASSERT_EQ(LoginImediato("chefe", "errada"), canal::kLoginRecusado);
    ASSERT_EQ(LoginImediato("chefe", "errada"), canal::kLoginRecusado) << "one slip, at once";
    // The fault: a retry inside the slowing was answered that the account
    // was locked, the right password too. It is told to wait, and how long.
    relogio.Avanca(999);
    std::string texto;
    EXPECT_EQ(LoginImediato("chefe", "s2", &texto), canal::kAguardeTentativa);
    EXPECT_EQ(texto, "wait 1 s");
    EXPECT_EQ(dados->Chamadas("FazLogin"), 2) << "the refused one never reached the login";
    relogio.Avanca(1);
    ASSERT_EQ(LoginImediato("chefe", "errada"), canal::kLoginRecusado);
    EXPECT_EQ(LoginImediato("chefe", "s2", &texto), canal::kAguardeTentativa);
    EXPECT_EQ(texto, "wait 2 s");
    relogio.Avanca(1999);
    EXPECT_EQ(LoginImediato("chefe", "s2"), canal::kAguardeTentativa) << "the third doubles it";
    relogio.Avanca(1);
    EXPECT_EQ(LoginImediato("chefe", "s2"), 0);
}

// The fault: a login built its back end and ran the ERP login under the back
// ends' one lock, so a flood of logins starved every other call. Logins and
// password checks now run on back ends of their own, beside a call that holds
// the lock.
TEST_F(ServidorCanalBloqueio, LoginEConferenciaDeSenhaNaoEsperamPelasChamadasDosOutros) {
    Inicia();
    CFachadaTeste fachada;
    ASSERT_EQ(Entra(fachada, "ana", "s1"), 0);
    long lenta = 1;
    std::thread primeiro = ChamadaLenta(fachada, &lenta);
    EXPECT_EQ(LoginBruto("chefe", "errada"), canal::kLoginRecusado);
    EXPECT_EQ(LoginBruto("chefe", "s2"), 0);
    int achados = 0;
    EXPECT_EQ(ConfereSenha(fachada, "chefe", "s2", &achados), 0);
    EXPECT_EQ(achados, 1);
    portao->Abre();
    primeiro.join();
}

// Password checks beyond their places wait, within the server's limit, and
// leave the back ends to the other calls.
TEST_F(ServidorCanalBloqueio, ChecagensDeSenhaAlemDasVagasEsperamSemPrenderAsOutras) {
    ConfiguracaoCanal configuracao;
    configuracao.checagensSimultaneas = 1;
    configuracao.prazoServidorMs = 30;
    Inicia(configuracao);
    CFachadaTeste fachada;
    ASSERT_EQ(Entra(fachada, "ana", "s1"), 0);
    long lento = 1;
    std::thread primeiro([&] { lento = LoginBruto("lento", "x"); });
    portao->EsperaChegada();
    EXPECT_EQ(LoginBruto("chefe", "s2"), canal::kPrazoEsgotado);
    CQHDadosMestre mestre;
    EXPECT_EQ(fachada.LeMestre(&mestre), 0);
    portao->Abre();
    primeiro.join();
    EXPECT_EQ(lento, canal::kLoginRecusado);
    EXPECT_EQ(LoginBruto("chefe", "s2"), 0);
}

// The fault: a call waiting for the back ends waited for ever behind a slow
// one; now it gives up at the server's own limit.
TEST_F(ServidorCanalBloqueio, UmaChamadaLentaNaoPrendeAsOutrasAlemDoPrazoDoServidor) {
    ConfiguracaoCanal configuracao;
    configuracao.prazoServidorMs = 30;
    Inicia(configuracao);
    CFachadaTeste fachada;
    ASSERT_EQ(Entra(fachada, "ana", "s1"), 0);
    long lenta = 1;
    std::thread primeiro = ChamadaLenta(fachada, &lenta);
    CFachadaTeste segundo;
    ASSERT_EQ(Entra(segundo, "chefe", "s2"), 0);
    CQHDadosMestre mestre;
    EXPECT_EQ(segundo.LeMestre(&mestre), canal::kPrazoEsgotado);
    portao->Abre();
    primeiro.join();
    EXPECT_EQ(lenta, 0) << "the slow call itself ends well";
    EXPECT_EQ(segundo.LeMestre(&mestre), 0);
    servidor.reset();
    EXPECT_EQ(dados->Chamadas("LeMestre"), 1) << "the call that gave up never ran";
}

// The client's own deadline, sooner than the server's limit, ends the wait.
TEST_F(ServidorCanalBloqueio, AEsperaTerminaNoPrazoDoCliente) {
    Inicia();
    CFachadaTeste fachada;
    ASSERT_EQ(Entra(fachada, "ana", "s1"), 0);
    long lenta = 1;
    std::thread primeiro = ChamadaLenta(fachada, &lenta);
    CFachadaTeste segundo;
    ASSERT_EQ(Entra(segundo, "chefe", "s2"), 0);
    {
        grpc::SslCredentialsOptions opcoes;
        opcoes.pem_root_certs = servidor->Certificado().certificado;
        grpc::ChannelArguments argumentos;
        argumentos.SetSslTargetNameOverride("vbservidor");
        auto stub = vbcanal::Canal::NewStub(
            grpc::CreateCustomChannel("127.0.0.1:" + std::to_string(servidor->Porta()),
                                      grpc::SslCredentials(opcoes), argumentos));
        grpc::ClientContext contexto;
        contexto.AddMetadata(canal::kMetadadoSessao, CSessaoCanal::Token());
        contexto.set_deadline(std::chrono::system_clock::now() + std::chrono::milliseconds(30));
        vbcanal::Quadro pedido, resposta;
        pedido.set_numero(OperacaoAcesso_LeMestre);
        CEscritorCanal argumentosMestre;
        argumentosMestre.Inteiro<uint8_t>(1);
        pedido.set_dados(argumentosMestre.Saida());
        EXPECT_EQ(stub->Chama(&contexto, pedido, &resposta).error_code(),
                  grpc::StatusCode::DEADLINE_EXCEEDED);
    }
    // The server's side of that call has let go before the door opens.
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (servidor->Servidor().ChamadasEmEspera() != 0 &&
           std::chrono::steady_clock::now() < limite) {
        std::this_thread::yield();
    }
    EXPECT_EQ(servidor->Servidor().ChamadasEmEspera(), 0);
    portao->Abre();
    primeiro.join();
    servidor.reset();
    EXPECT_EQ(dados->Chamadas("LeMestre"), 0) << "the call whose client went never ran";
}

}  // namespace
