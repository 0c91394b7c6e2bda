/*
 * Runs the channel server end to end: a client facade, or a bare call, goes over TLS to a server
 * whose back end is a test double. The tests compare the status the client gets with the calls
 * that reached the double, since a refused call must leave the double's counts as they were. The
 * process holds one current session token, set by a login and sent with later calls, so the last
 * login decides for whom a call runs, whichever facade makes it. Login delays, locks and session
 * expiry follow a fake clock that the tests move by hand.
 */
#include "vbnucleo/canal/ServidorCanal.h"

#include <grpcpp/grpcpp.h>
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "plataforma/GravacaoAtomica.h"
#include "test/support/AcessoLoginTeste.h"
#include "test/support/CredenciaisCanalTeste.h"
#include "test/support/FachadaRemotaTeste.h"
#include "test/support/RelogioFalso.h"
#include "test/support/ServidorCanalTeste.h"
#include "vbnucleo/base/ServidorPerdido.h"
#include "vbnucleo/canal/CodificacaoCanal.h"
#include "vbnucleo/canal/CompactacaoCanal.h"
#include "vbnucleo/canal/StatusCanal.h"
#include "vbnucleo/canal/canal.grpc.pb.h"
#include "vbnucleo/registros/QHDadosFilial.h"
#include "vbnucleo/registros/QHDadosMapaResumo.h"
#include "vbnucleo/remoto/CredencialCaixa.h"
#include "vbnucleo/remoto/SessaoLancador.h"

namespace {

constexpr uint32_t kUsuarioAna = 7;
constexpr uint32_t kUsuarioChefe = 9;

// Gives a test its own clock, data, users and server. Of the two users "chefe" is the supervisor;
// neither gets a permission record here, so a test that needs a right must define it.
class ServidorCanal : public ::testing::Test {
protected:
    void SetUp() override {
        // Installed before the server is built, so that the server measures time on the fake clock
        // from its start.
        Relogio::Define(&relogio);
        (*usuarios)["ana"] = {"s1", kUsuarioAna, false};
        (*usuarios)["chefe"] = {"s2", kUsuarioChefe, true};
        ConfiguracaoCanal configuracao;
        // A low limit of 65536 bytes lets tests cross it cheaply: a 100 KiB request or the answer
        // for 100 branches is already too large.
        configuracao.tamanhoMaximo = 64 * 1024;
        servidor = std::make_unique<CServidorCanalTeste>(
            [d = dados, u = usuarios] { return std::make_unique<CAcessoLoginTeste>(d, u); },
            configuracao);
        CQHDadosMestre mestre;
        // 42 is a mark to recognise: SegundoClienteFunciona expects it back, which shows that the
        // answer carries the stored record and not an empty one.
        mestre.SetPonteiroTabPrecoProduto(42);
        dados->DefineRegistro(0, mestre);
    }
    void TearDown() override {
        // The order matters. The server goes first because it may still read the clock while it
        // runs. The clock is unhooked last, and must be: it is a member of the fixture, and the
        // pointer held for the process would otherwise outlive it. The till's credential is also
        // process-wide and would leak into the next test.
        servidor.reset();
        CCredencialCaixa::Apaga();
        Relogio::Define(nullptr);
    }

    // A call straight on the channel, with the process's token.
    long ChamaBruto(int32_t numero, const std::string& bytes, vbcanal::Quadro* resposta) {
        // Sends the bytes as they are, without the facade's encoding, so that tests can send
        // malformed requests. With no channel to be had, the status that Obtem filled in is the
        // result.
        long status = 0;
        auto canal = CCanalCliente::Obtem(ConfiguracaoCanal::Le(), &status);
        if (!canal) return status;
        return canal->Chama(numero, bytes, resposta);
    }

    // The second client: a read that must keep working.
    void SegundoClienteFunciona() {
        // LeMestre is refused without a session, so a test must have logged in before it calls
        // this.
        CQHDadosMestre mestre;
        EXPECT_EQ(segundo.LeMestre(&mestre), 0);
        EXPECT_EQ(mestre.GetPonteiroTabPrecoProduto(), 42u);
    }

    RelogioFalso relogio;
    std::shared_ptr<CDadosAcessoTeste> dados = std::make_shared<CDadosAcessoTeste>();
    std::shared_ptr<std::map<std::string, UsuarioTeste>> usuarios =
        std::make_shared<std::map<std::string, UsuarioTeste>>();
    std::unique_ptr<CServidorCanalTeste> servidor;
    CInstalaRemoto remoto;
    CFachadaTeste fachada;
    CFachadaTeste segundo;
};

// The fault: a second server started on the port another one listens on
// said it listened there too (the port was shared), and the clients'
// connections went to either at random: logins on the one without the
// session, calls on the other company. Now it does not start.
TEST_F(ServidorCanal, UmSegundoServidorNaMesmaPortaNaoInicia) {
    CertificadoTeste certificado;
    ConfiguracaoCanal configuracao;
    // The port is read from the running server, so the clash is certain whatever port the fixture
    // was given.
    configuracao.porta = static_cast<uint32_t>(servidor->Porta());
    CServidorCanal outro(configuracao, certificado.certificado, certificado.chave,
                         [d = dados, u = usuarios] {
                             return std::make_unique<CAcessoLoginTeste>(d, u);
                         });
    // Inicia must both return false and say why. The reason has to contain the port number, the
    // detail someone needs to find the other server.
    std::string motivo;
    EXPECT_FALSE(outro.Inicia(&motivo)) << "port " << configuracao.porta << " taken twice";
    EXPECT_NE(motivo.find(std::to_string(configuracao.porta)), std::string::npos) << motivo;
    // The first one still answers.
    fachada.Inicializa(DadosInicializa(""), false);
    // The company list needs no session, which makes it a check that the first server still
    // answers without a login before it.
    T_Lista<CQHDadosBaseDados> empresas;
    EXPECT_EQ(fachada.GetListaEmpresas(&empresas), 0);
}

TEST_F(ServidorCanal, OLoginAbreUmaSessaoEOUsuarioVoltaSemSenha) {
    fachada.Inicializa(DadosInicializa(""), false);
    CQHDadosUsuario usuario;
    usuario.SetApelido("ana");
    usuario.SetSenha("s1");
    // The client's name for the user must not come back: the answer below holds the server's
    // "Usuario ana", so the record was replaced from the server's side and the password blanked.
    usuario.SetNome("nao vai");
    ASSERT_EQ(fachada.FazLogin(DadosInicializa("01"), &usuario), 0);
    EXPECT_EQ(usuario.GetPonteiroUsuario(), kUsuarioAna);
    EXPECT_EQ(usuario.GetSenha(), "");
    EXPECT_EQ(usuario.GetNome(), "Usuario ana");
    EXPECT_EQ(CSessaoCanal::Token().size(), 64u);
    EXPECT_EQ(servidor->Servidor().SessoesAbertas(), 1);
    // The session's back end holds the login's company and user.
    EXPECT_EQ(dados->ultimaEmpresa, "01");
    EXPECT_EQ(dados->ultimoUsuario, kUsuarioAna);
}

TEST_F(ServidorCanal, SenhaErradaEUsuarioDesconhecidoDaoOMesmoErroECincoFalhasBloqueiam) {
    fachada.Inicializa(DadosInicializa(""), false);
    auto login = [&](const std::string& apelido, const std::string& senha) {
        // A client that waits out its address's slowing (4 s at most before the lock).
        relogio.Avanca(10 * 1000);
        // The result pairs the returned status with the code in the facade's last error, so
        // comparing two logins compares everything a program could tell them apart by.
        CQHDadosUsuario usuario;
        usuario.SetApelido(apelido);
        usuario.SetSenha(senha);
        const long status = fachada.FazLogin(DadosInicializa("01"), &usuario);
        return std::make_pair(status, fachada.GetUltimoErro()->GetCodigoErro());
    };
    // An unknown nickname and a wrong password must look alike, or the answer would tell which
    // nicknames exist. This also counts as the first failure of "ana"; the next line makes the
    // second.
    EXPECT_EQ(login("ninguem", "x"), login("ana", "errada"));
    EXPECT_EQ(login("ana", "errada").first, canal::kLoginRecusado);
    login("ana", "errada");
    login("ana", "errada");
    login("ana", "errada");  // the fifth failure of "ana"
    // The right password is refused too while the lock holds, so trying on during the lock cannot
    // reveal it.
    EXPECT_EQ(login("ana", "s1").first, canal::kContaBloqueada);
    EXPECT_EQ(login("chefe", "s2").first, 0) << "another nickname is not held back";
    // The lambda adds 10 s per login, so the last try comes 330 s after the fifth failure: two
    // logins, these 300 s and a millisecond, and its own 10 s. The test shows that the lock ends,
    // not its exact boundary.
    relogio.Avanca(300 * 1000 + 1);
    EXPECT_EQ(login("ana", "s1").first, 0);
}

TEST_F(ServidorCanal, SemTokenSoAListaDeEmpresasEAVersao) {
    dados->DefineRegistro(0, CQHDadosInfVersao());
    fachada.Inicializa(DadosInicializa(""), false);
    T_Lista<CQHDadosBaseDados> empresas;
    EXPECT_EQ(fachada.GetListaEmpresas(&empresas), 0);
    CQHDadosInfVersao versao;
    EXPECT_EQ(fachada.LeVersao(DadosInicializa(""), &versao), 0);
    CQHDadosMestre mestre;
    EXPECT_EQ(fachada.LeMestre(&mestre), canal::kAcessoNegado);
    // The refusal came from the server itself: the back end was not asked for the record.
    EXPECT_EQ(dados->Chamadas("LeMestre"), 0);
}

// A program opens its channel while its first window is built: the
// connection is up before any call, and the first call takes that channel.
// One that cannot connect is not kept, nor is one whose program ended first.
TEST_F(ServidorCanal, AChannelMadeAheadIsUpBeforeAnyCallAndServesTheFirst) {
    std::atomic<bool> desiste{false};
    // Opening the channel must not cost a call. The total is compared after Antecipa, before the
    // facade has sent anything.
    const int chamadas = dados->TotalChamadas();
    std::shared_ptr<CCanalCliente> canal = CCanalCliente::Antecipa(ConfiguracaoCanal::Le(), desiste);
    ASSERT_TRUE(canal);
    EXPECT_EQ(dados->TotalChamadas(), chamadas);
    long status = 0;
    // Compares the pointers: Obtem must hand out the very channel made ahead, not a second one
    // with the same settings.
    EXPECT_EQ(CCanalCliente::Obtem(ConfiguracaoCanal::Le(), &status), canal);
    fachada.Inicializa(DadosInicializa(""), false);
    T_Lista<CQHDadosBaseDados> empresas;
    EXPECT_EQ(fachada.GetListaEmpresas(&empresas), 0);

    ConfiguracaoCanal semServidor = ConfiguracaoCanal::Le();
    // Nothing is expected to listen on port 1, so the connection fails and Antecipa must return an
    // empty pointer instead of a channel that is not up.
    semServidor.porta = 1;
    EXPECT_FALSE(CCanalCliente::Antecipa(semServidor, desiste));
    ConfiguracaoCanal outra = ConfiguracaoCanal::Le();
    outra.endereco = "localhost";
    // The flag stands for a program that ended before its connection was up. Set beforehand, it
    // makes Antecipa give nothing back although the server is running.
    desiste = true;
    EXPECT_FALSE(CCanalCliente::Antecipa(outra, desiste));
    ConfiguracaoCanal semCertificado = ConfiguracaoCanal::Le();
    semCertificado.arquivoCertificado += ".nenhum";
    // The flag is cleared first, so the empty result below is owed to the certificate file that
    // does not exist and not to the flag.
    desiste = false;
    EXPECT_FALSE(CCanalCliente::Antecipa(semCertificado, desiste));
}

// A token the server does not know (it was restarted under the program, or
// the session ended) was answered as a refused right, which the programs
// showed as a bare status: it is the lost connection, said in words.
TEST_F(ServidorCanal, UmTokenDesconhecidoOuVencidoERecusadoComoSessaoPerdida) {
    ASSERT_EQ(Entra(fachada, "ana", "s1"), 0);
    const std::string token = CSessaoCanal::Token();
    CQHDadosMestre mestre;
    EXPECT_EQ(fachada.LeMestre(&mestre), 0);
    // As long as a real token, 64 characters, but not one this server issued. The check is thus on
    // an unknown session, not on a badly formed token.
    CSessaoCanal::Define(std::string(64, 'f'));
    EXPECT_EQ(fachada.LeMestre(&mestre), kHrSessaoPerdida);
    EXPECT_TRUE(EhServidorPerdido(fachada.LeMestre(&mestre)));
    CSessaoCanal::Define(token);
    // 480 minutes are 28,800,000 ms; one millisecond more and the session is over. The status is
    // the same as for an unknown token, so the programs have one case to handle.
    relogio.Avanca(480u * 60000u + 1);
    EXPECT_EQ(fachada.LeMestre(&mestre), kHrSessaoPerdida);
    // The expired session is gone from the count as well, and does not stay open on the server.
    EXPECT_EQ(servidor->Servidor().SessoesAbertas(), 0);
}

// A call sent now and waited for later answers as the same call made at
// once, a lost session included; one never waited for is waited for when
// dropped.
TEST_F(ServidorCanal, ACallSentAheadIsAnsweredAsTheSameCallMadeAtOnce) {
    ASSERT_EQ(Entra(fachada, "ana", "s1"), 0);
    long status = 0;
    std::shared_ptr<CCanalCliente> canal = CCanalCliente::Obtem(ConfiguracaoCanal::Le(), &status);
    ASSERT_TRUE(canal);
    CEscritorCanal pedido;
    pedido.Inteiro(static_cast<uint32_t>(EServidorAcesso::Mestre));
    const std::string token = CSessaoCanal::Token();
    // Two rounds: with the live token both ways must succeed, with the unknown one both must
    // report the lost session. The answers are compared as serialized bytes, so a difference in
    // any field would show.
    for (const std::string& sessao : {token, std::string(64, 'f')}) {
        CSessaoCanal::Define(sessao);
        vbcanal::Quadro agora, depois;
        const long direto = canal->Chama(canal::kInicializaServidor, pedido.Saida(), &agora);
        EXPECT_EQ(direto, sessao == token ? 0 : kHrSessaoPerdida);
        // The answer is written into depois while the call is under way, so that object has to
        // live until Espera returns.
        std::unique_ptr<CChamadaCanal> chamada =
            canal->Inicia(canal::kInicializaServidor, pedido.Saida(), &depois);
        EXPECT_EQ(chamada->Espera(), direto);
        EXPECT_EQ(depois.SerializeAsString(), agora.SerializeAsString());
    }
    // A call that could not be sent is built from its status alone: there is nothing to wait for,
    // and Espera gives that status back.
    EXPECT_EQ(CChamadaCanal(kHrSessaoPerdida).Espera(), kHrSessaoPerdida);
    CSessaoCanal::Define(token);
    vbcanal::Quadro largada;
    // Drops the call at once without Espera. Its destructor has to wait for the answer, since the
    // call still points to largada. The number checked next is filled in by the answer, so it is
    // nonzero if the wait took place.
    canal->Inicia(canal::kInicializaServidor, pedido.Saida(), &largada).reset();
    EXPECT_NE(largada.numero(), 0);
}

// A large answer goes without its zero runs to a client that takes it, and
// as it is to one that does not; past the largest message it is refused
// either way.
TEST_F(ServidorCanal, ALargeAnswerCrossesCompactedOnlyToAClientThatTakesIt) {
    ASSERT_EQ(Entra(fachada, "ana", "s1"), 0);
    const auto DefineFiliais = [&](uint32_t quantas) {
        // The earlier branches are removed first, so the size of the answer depends on this count
        // alone.
        dados->RemoveRegistros<CQHDadosFilial>();
        for (uint32_t i = 1; i <= quantas; ++i) {
            CQHDadosFilial filial;
            filial.SetPonteiroFilial(i);
            filial.SetRazaoSocial("Loja " + std::to_string(i));
            dados->DefineRegistro(i, filial);
        }
    };
    DefineFiliais(50);  // about 43 KiB, under the fixture's 64 KiB
    T_Lista<CQHDadosFilial> filiais;
    ASSERT_EQ(fachada.BuscaFiliais(_REG_QH_FILTRO_FILIALPS{}, &filiais), 0);
    ASSERT_EQ(filiais.GetQuantidade(), 50);
    EXPECT_EQ(filiais.GetRef(49).GetRazaoSocial(), "Loja 50");

    long status = 0;
    auto canal = CCanalCliente::Obtem(ConfiguracaoCanal::Le(), &status);
    ASSERT_TRUE(canal);
    CEscritorCanal filtro;
    canal::Codifica(filtro, _REG_QH_FILTRO_FILIALPS{});
    filtro.Inteiro<uint8_t>(1);  // the list is wanted
    vbcanal::Quadro expandida;
    // The reference for the loop below: the answer as the client's own channel hands it over, not
    // marked compact.
    ASSERT_EQ(canal->Chama(OperacaoAcesso_BuscaFiliais, filtro.Saida(), &expandida), 0);
    EXPECT_FALSE(expandida.compacto());
    const std::string alvo = "127.0.0.1:" + std::to_string(servidor->Porta());
    grpc::SslCredentialsOptions opcoes;
    opcoes.pem_root_certs = servidor->Certificado().certificado;
    grpc::ChannelArguments argumentos;
    argumentos.SetSslTargetNameOverride("vbservidor");
    // A bare stub in place of CCanalCliente, so that the test sets the compact flag itself and
    // sees the answer as it crossed. The token, which the client channel would add, has to be put
    // in the metadata by hand.
    auto stub = vbcanal::Canal::NewStub(
        grpc::CreateCustomChannel(alvo, grpc::SslCredentials(opcoes), argumentos));
    for (const bool compacto : {false, true}) {
        grpc::ClientContext contexto;
        contexto.AddMetadata(canal::kMetadadoSessao, CSessaoCanal::Token());
        vbcanal::Quadro pedido, resposta;
        pedido.set_numero(OperacaoAcesso_BuscaFiliais);
        pedido.set_dados(filtro.Saida());
        pedido.set_compacto(compacto);
        ASSERT_TRUE(stub->Chama(&contexto, pedido, &resposta).ok());
        EXPECT_EQ(resposta.compacto(), compacto);
        std::string bytes = resposta.dados();
        if (compacto) {
            // The compacted form must be under a quarter of the expanded one: for about 43 KiB,
            // less than about 11 KiB. Expanding it must give back exactly the same bytes; the
            // limit passed, 1 << 20, is 1 MiB and leaves ample room.
            EXPECT_LT(bytes.size() * 4, expandida.dados().size());
            ASSERT_TRUE(canal::Expande(resposta.dados(), 1 << 20, &bytes));
        }
        EXPECT_EQ(bytes, expandida.dados());
    }

    DefineFiliais(100);  // about 85 KiB: past the server's largest message, compacted or not
    // The limit is measured on the expanded answer. Shrunk like the one above, 85 KiB would come
    // to less than about 22 KiB and fit in 64 KiB, yet it is refused. Otherwise the same query
    // would work or fail depending on the client.
    EXPECT_EQ(fachada.BuscaFiliais(_REG_QH_FILTRO_FILIALPS{}, &filiais), canal::kArgumentoInvalido);
    EXPECT_EQ(canal->Chama(OperacaoAcesso_BuscaFiliais, filtro.Saida(), &expandida),
              canal::kArgumentoInvalido);
}

TEST_F(ServidorCanal, ASessaoDoLancadorSoNasceDeUmaSessaoVivaEViveSozinha) {
    fachada.Inicializa(DadosInicializa(""), false);
    std::string token;
    int32_t numero = 0;
    // With no session in force there is nobody to open a child session for: the request is refused
    // and the token stays empty.
    EXPECT_EQ(sessaolancador::Pede(&token, &numero), canal::kAcessoNegado) << "no session";
    EXPECT_TRUE(token.empty());
    ASSERT_EQ(Entra(fachada, "ana", "s1"), 0);
    const std::string lancador = CSessaoCanal::Token();
    ASSERT_EQ(sessaolancador::Pede(&token, &numero), 0);
    EXPECT_EQ(token.size(), 64u);
    EXPECT_NE(token, lancador);
    EXPECT_GT(numero, 0);
    // Two sessions are open, the launcher's and the child's; asking for one did not use up the
    // other.
    EXPECT_EQ(servidor->Servidor().SessoesAbertas(), 2);
    // The child's session is the same user's and works by itself.
    CSessaoCanal::Define(token);
    CQHDadosMestre mestre;
    EXPECT_EQ(fachada.LeMestre(&mestre), 0);
    EXPECT_EQ(dados->ultimoUsuario, kUsuarioAna);
    EXPECT_EQ(dados->ultimaEmpresa, "01");
    // Arguments are refused: the call takes company and user from the session.
    vbcanal::Quadro resposta;
    // Any failure will do here, so the sign alone is checked: a failure status is negative.
    EXPECT_LT(ChamaBruto(canal::kSessaoLancador, "x", &resposta), 0);
}

namespace {

// A new document of the kind, written through the facade.
long GravaDocumento(CQHAcesso& f, uint8_t tipo) {
    // Stored under key 0, which means a new document. The type decides which right the server asks
    // for, so the three kinds have a row each in the table below.
    CQHDadosPVDAV documento;
    documento.SetTipoPVDAV(tipo);
    documento.SetSituacao(1);
    uint64_t chave = 0;
    return f.GravaPVDAV(0, &documento, &chave);
}

}  // namespace

// One row per operation that needs a right: who may, who may not.
struct LinhaDireito {
    // Also the name under which the double counts its calls, so it must match the operation
    // exactly. Several rows may share one name.
    const char* operacao;
    std::function<long(CQHAcesso&)> chama;
    // Empty where no right is enough. The test then lets the supervisor make the call instead.
    std::function<void(CDadosAcessoTeste&)> concede;  // gives "ana" the right
};

TEST_F(ServidorCanal, CadaOperacaoComDireitoERecusadaAQuemNaoOTem) {
    const LinhaDireito linhas[] = {
        {"GravaPermissaoUsuario",
         [](CQHAcesso& f) {
             CQHDadosUsuarioPermissao permissao;
             // User 3 is neither of the fixture's users, so writing this record does not change
             // the rights the test is working with.
             return f.GravaPermissaoUsuario(3, &permissao);
         },
         [](CDadosAcessoTeste& d) {
             CQHDadosUsuarioPermissao p;
             p.SetPermissao_ManterPermissaoUsuario(1);
             d.DefineRegistro(kUsuarioAna, p);
         }},
        {"AtualizarBaseDados", [](CQHAcesso& f) { return f.AtualizarBaseDados(4); },
         [](CDadosAcessoTeste& d) {
             CQHDadosUsuarioPermissao p;
             p.SetPermissao_ImportarCadatros(1);
             d.DefineRegistro(kUsuarioAna, p);
         }},
        {"GravaDataAtualizacoes", [](CQHAcesso& f) { return f.GravaDataAtualizacoes(4); },
         [](CDadosAcessoTeste& d) {
             // The same right as for AtualizarBaseDados above: one permission opens both
             // operations.
             CQHDadosUsuarioPermissao p;
             p.SetPermissao_ImportarCadatros(1);
             d.DefineRegistro(kUsuarioAna, p);
         }},
        {"GravaMestre",
         [](CQHAcesso& f) {
             CQHDadosMestre mestre;
             return f.GravaMestre(&mestre);
         },
         [](CDadosAcessoTeste& d) {
             CQHDadosUsuarioPermissao p;
             p.SetPermissao_ManterPropriedadesGeral(1);
             d.DefineRegistro(kUsuarioAna, p);
         }},
        {"GravaMestreFilial",
         [](CQHAcesso& f) {
             CQHDadosMestreFilial filial;
             return f.GravaMestreFilial(1, &filial);
         },
         [](CDadosAcessoTeste& d) {
             CQHDadosUsuarioPermissao p;
             p.SetPermissao_ManterPropriedadesFilial(1);
             d.DefineRegistro(kUsuarioAna, p);
         }},
        // The summary-map form stores its last number in the branch record.
        {"GravaMestreFilial",
         [](CQHAcesso& f) {
             // The same operation as the row before with another right. Since a row grants a
             // single right, the two together show that either is enough by itself.
             CQHDadosMestreFilial filial;
             return f.GravaMestreFilial(1, &filial);
         },
         [](CDadosAcessoTeste& d) {
             CQHDadosUsuarioPermissao p;
             p.SetPermissao_EmitirFormularioMapasResumo(1);
             d.DefineRegistro(kUsuarioAna, p);
         }},
        {"GravaAtalhos",
         [](CQHAcesso& f) {
             T_Lista<CQHDadosAtalho> atalhos;
             CQHDadosAtalho atalho;
             atalho.SetTela(8);
             atalho.SetComando(15);
             atalho.SetTecla('K');
             atalhos.Adiciona(atalho);
             return f.GravaAtalhos(&atalhos);
         },
         [](CDadosAcessoTeste& d) {
             CQHDadosUsuarioPermissao p;
             p.SetPermissao_ConfigurarAtalhos(1);
             d.DefineRegistro(kUsuarioAna, p);
         }},
        {"GravaMapaResumo",
         [](CQHAcesso& f) {
             CQHDadosMapaResumo mapa;
             uint64_t chave = 0;
             return f.GravaMapaResumo(0, &mapa, &chave);
         },
         [](CDadosAcessoTeste& d) {
             CQHDadosUsuarioPermissao p;
             p.SetPermissao_ManterMapaResumo(1);
             d.DefineRegistro(kUsuarioAna, p);
         }},
        {"GravarDadosNotaFiscal",
         [](CQHAcesso& f) {
             CQHDadosCupom cupom;
             return f.GravarDadosNotaFiscal(_REG_QH_POSICAO_CUPOMPS{20261215, 1, {}}, &cupom);
         },
         [](CDadosAcessoTeste& d) {
             CQHDadosUsuarioPermissao p;
             p.SetPermissao_IntegrarFT(1);
             d.DefineRegistro(kUsuarioAna, p);
         }},
        {"GeraNotaFiscal", [](CQHAcesso& f) { return f.GeraNotaFiscal(1); },
         [](CDadosAcessoTeste& d) {
             CQHDadosUsuarioPermissao p;
             p.SetPermissao_IntegrarFT(1);
             d.DefineRegistro(kUsuarioAna, p);
         }},
        {"GravaPVDAV", [](CQHAcesso& f) { return GravaDocumento(f, CQHDadosPVDAV::kTipoPV); },
         [](CDadosAcessoTeste& d) {
             CQHDadosUsuarioPermissao p;
             p.SetPermissao_ManterPreVenda(1);
             d.DefineRegistro(kUsuarioAna, p);
         }},
        {"GravaPVDAV", [](CQHAcesso& f) { return GravaDocumento(f, CQHDadosPVDAV::kTipoDAV); },
         [](CDadosAcessoTeste& d) {
             CQHDadosUsuarioPermissao p;
             p.SetPermissao_ManterDAV(1);
             d.DefineRegistro(kUsuarioAna, p);
         }},
        {"GravaPVDAV", [](CQHAcesso& f) { return GravaDocumento(f, CQHDadosPVDAV::kTipoDAVOS); },
         [](CDadosAcessoTeste& d) {
             CQHDadosUsuarioPermissao p;
             p.SetPermissao_ManterDAVOS(1);
             d.DefineRegistro(kUsuarioAna, p);
         }},
        {"FazConversao", [](CQHAcesso& f) { return f.FazConversao(DadosInicializa("01")); },
         nullptr},
        {"EnviaArquivoServidor",
         [](CQHAcesso& f) {
             return f.EnviaArquivoServidor(TipoArquivoDadosEmpresa, "a.txt", 0, {1, 2, 3});
         },
         nullptr},
        {"RemoveArquivoServidor",
         [](CQHAcesso& f) { return f.RemoveArquivoServidor(TipoArquivoDadosEmpresa, "a.txt", 0); },
         nullptr},
    };
    for (const auto& linha : linhas) {
        SCOPED_TRACE(linha.operacao);
        // Rights left from the row before would let the first call through, so they are cleared
        // before each row.
        dados->RemoveRegistros<CQHDadosUsuarioPermissao>();
        const int antes = dados->Chamadas(linha.operacao);
        CFachadaTeste ana;
        // A new login per row is needed: a row without a right ends with the supervisor's token in
        // force, and the call that must be refused would run as him.
        ASSERT_EQ(Entra(ana, "ana", "s1"), 0);
        EXPECT_EQ(linha.chama(ana), canal::kAcessoNegado);
        EXPECT_EQ(dados->Chamadas(linha.operacao), antes) << "nothing reached the server objects";
        if (linha.concede) {
            // The right is given after the login and counts on the next call of the same session.
            // The server therefore looks permissions up when a call comes in and does not freeze
            // them at login.
            linha.concede(*dados);
            EXPECT_EQ(linha.chama(ana), 0);
        } else {
            CFachadaTeste chefe;
            ASSERT_EQ(Entra(chefe, "chefe", "s2"), 0);
            EXPECT_EQ(linha.chama(chefe), 0);
        }
        // Exactly one more than before the row: the allowed call got through and the refused one
        // did not. The count is relative because operations repeat across rows.
        EXPECT_EQ(dados->Chamadas(linha.operacao), antes + 1);
    }
    // The one record written is that of the GravaPermissaoUsuario row. The rights granted through
    // DefineRegistro go straight into the double and do not count as written.
    EXPECT_TRUE(dados->Gravados<CQHDadosUsuarioPermissao>().size() == 1);
}

TEST_F(ServidorCanal, EntradasRuinsNaoDerrubamOServidor) {
    ASSERT_EQ(Entra(segundo, "chefe", "s2"), 0);
    CEscritorCanal filialValida;
    // A sound LeFilial request is 5 bytes: 4 for the number and 1 for the presence of the out
    // record. The cases cut or extend it: 3 bytes end inside the number, and 4 bytes plus 0x07
    // have a presence byte of 7.
    filialValida.Inteiro<uint32_t>(5);
    filialValida.Inteiro<uint8_t>(1);  // the out record is wanted
    const std::string valida = filialValida.Saida();
    struct Caso {
        const char* nome;
        int32_t numero;
        std::string bytes;
    };
    // LePonteirosEmissorECF: count 3, then an array that says 1000.
    CEscritorCanal mente;
    // Says 1000 elements and carries one. The decoder has to hold the count against the bytes that
    // are left before it reads or reserves by it.
    mente.Inteiro<uint32_t>(3);
    mente.Contagem(1000);
    mente.Inteiro<uint32_t>(1);
    const Caso casos[] = {
        {"unknown operation", 99999, valida},
        {"negative operation", -1, valida},
        {"one past the last", QuantidadeOperacoesAcesso, valida},
        {"cut short", OperacaoAcesso_LeFilial, valida.substr(0, 3)},
        {"bytes left over", OperacaoAcesso_LeFilial, valida + "lixo"},
        {"garbage presence byte", OperacaoAcesso_LeFilial, valida.substr(0, 4) + "\x07"},
        {"empty", OperacaoAcesso_LeFilial, std::string()},
        {"count that lies", OperacaoAcesso_LePonteirosEmissorECF, mente.Saida()},
        {"over the size limit", OperacaoAcesso_LeFilial, std::string(100 * 1024, 'x')},
        {"login through Chama", OperacaoAcesso_FazLogin, valida},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        vbcanal::Quadro resposta;
        EXPECT_EQ(ChamaBruto(caso.numero, caso.bytes, &resposta), canal::kArgumentoInvalido);
        // Asked after each bad message, so a case that harmed the server is named by the trace and
        // does not hide behind the next one.
        SegundoClienteFunciona();
    }
    EXPECT_EQ(dados->Chamadas("LeFilial"), 0);
    EXPECT_EQ(dados->Chamadas("LePonteirosEmissorECF"), 0);
    vbcanal::Quadro resposta;
    // The undamaged message goes through, so the refusals above were due to the damage and not to
    // the message they were made from.
    EXPECT_EQ(ChamaBruto(OperacaoAcesso_LeFilial, valida, &resposta), 0) << "a sound call passes";
    EXPECT_EQ(dados->Chamadas("LeFilial"), 1);
}

TEST_F(ServidorCanal, UmaConexaoSemTLSOuComOutroCertificadoNaoChega) {
    ASSERT_EQ(Entra(segundo, "chefe", "s2"), 0);
    const std::string alvo = "127.0.0.1:" + std::to_string(servidor->Porta());
    {
        auto inseguro = grpc::CreateChannel(alvo, grpc::InsecureChannelCredentials());
        auto stub = vbcanal::Canal::NewStub(inseguro);
        grpc::ClientContext contexto;
        contexto.set_deadline(std::chrono::system_clock::now() + std::chrono::seconds(5));
        vbcanal::Quadro pedido, resposta;
        // This operation needs no session, so its failure can come from the connection alone and
        // not from a missing token.
        pedido.set_numero(OperacaoAcesso_GetListaEmpresas);
        EXPECT_FALSE(stub->Chama(&contexto, pedido, &resposta).ok());
    }
    SegundoClienteFunciona();
    {
        CertificadoTeste outro;
        grpc::SslCredentialsOptions opcoes;
        // The client trusts a different certificate than the one the server shows. The name is
        // overridden as in a good connection, so the name matches and the lack of trust is what
        // stops the handshake.
        opcoes.pem_root_certs = outro.certificado;
        grpc::ChannelArguments argumentos;
        argumentos.SetSslTargetNameOverride("vbservidor");
        auto canal = grpc::CreateCustomChannel(alvo, grpc::SslCredentials(opcoes), argumentos);
        auto stub = vbcanal::Canal::NewStub(canal);
        grpc::ClientContext contexto;
        contexto.set_deadline(std::chrono::system_clock::now() + std::chrono::seconds(5));
        vbcanal::Quadro pedido, resposta;
        pedido.set_numero(OperacaoAcesso_GetListaEmpresas);
        EXPECT_FALSE(stub->Chama(&contexto, pedido, &resposta).ok());
    }
    SegundoClienteFunciona();
}

TEST_F(ServidorCanal, OsObjetosAindaAusentesRespondemNaoImplementadoComSeuCodigo) {
    // Marks two of the server's objects as absent, though the double behind them could answer.
    servidor->Servidor().DefineAusentes({EServidorAcesso::Integracao, EServidorAcesso::Relatorios});
    ASSERT_EQ(Entra(fachada, "ana", "s1"), 0);
    // The fixture gives ana no invoice right, and the answer is still "not implemented" and not a
    // refusal: absence is settled before rights are. The server code in the error then tells which
    // object is absent, 1154 for this one and 1158 for the reports.
    EXPECT_EQ(fachada.GeraNotaFiscal(1), canal::kNaoImplementado);
    EXPECT_EQ(fachada.GetUltimoErro()->GetCodigoServidor(), 1154u);
    CQHDadosFiltroRelLogCOO filtro;
    EXPECT_EQ(fachada.EmiteRelatorioLogCOO("a", "b", "c", &filtro), canal::kNaoImplementado);
    EXPECT_EQ(fachada.GetUltimoErro()->GetCodigoServidor(), 1158u);
    EXPECT_EQ(dados->Chamadas("EmiteRelatorioLogCOO"), 0);
}

}  // namespace

namespace {

TEST_F(ServidorCanal, RemovingAnInvoiceNeedsASupervisorWithTheInvoiceRight) {
    const _REG_QH_POSICAO_CUPOMPS posicao{20261215, 1, {}};
    CQHDadosUsuarioPermissao comDireito;
    comDireito.SetPermissao_IntegrarFT(1);
    CFachadaTeste ana;
    ASSERT_EQ(Entra(ana, "ana", "s1"), 0);
    // Both conditions are tried alone before they are joined: ana has the right but is no
    // supervisor, and chefe is a supervisor without the right. Being a supervisor does not bring
    // the right with it.
    dados->DefineRegistro(kUsuarioAna, comDireito);
    EXPECT_EQ(ana.RemoveCupomFiscal(posicao), canal::kAcessoNegado);
    CFachadaTeste chefe;
    ASSERT_EQ(Entra(chefe, "chefe", "s2"), 0);
    EXPECT_EQ(chefe.RemoveCupomFiscal(posicao), canal::kAcessoNegado);
    EXPECT_EQ(dados->Chamadas("RemoveCupomFiscal"), 0);
    dados->DefineRegistro(kUsuarioChefe, comDireito);
    EXPECT_EQ(chefe.RemoveCupomFiscal(posicao), 0);
    EXPECT_EQ(dados->Chamadas("RemoveCupomFiscal"), 1);
}

TEST_F(ServidorCanal, CouponHandOverCrossesWithItsKeysAndErrorsAndTheRightOfEachFlag) {
    // One text per coupon, in the order of the keys. The empty second one must cross as well, so
    // the list keeps two entries and its positions still match the coupons.
    dados->errosIntegracaoCupomFiscal = {"Produto sem saldo", ""};
    CFachadaTeste ana;
    ASSERT_EQ(Entra(ana, "ana", "s1"), 0);
    uint64_t chaves[2] = {11, 22};
    // The stock flag needs direitoES and the financial flag direitoFN. In {1, 1, 1, 0} one of the
    // two rights is missing and the whole request is refused: nothing is handed over by halves.
    const struct {
        uint8_t estoque, financeiro, direitoES, direitoFN;
        bool aceito;
    } casos[] = {{1, 0, 0, 1, false}, {1, 0, 1, 0, true}, {0, 1, 1, 0, false},
                 {0, 1, 0, 1, true},  {1, 1, 1, 0, false}, {1, 1, 1, 1, true}};
    for (const auto& c : casos) {
        CQHDadosUsuarioPermissao p;
        p.SetPermissao_IntegrarES(c.direitoES);
        p.SetPermissao_IntegrarFN(c.direitoFN);
        dados->DefineRegistro(kUsuarioAna, p);
        _REG_QH_INTEGRACAO_CUPOM_FISCALPS pedido{};
        pedido.Quantidade = 2;
        pedido.IntegrarEstoque = c.estoque;
        pedido.IntegrarFinanceiro = c.financeiro;
        // The request just points to the test's own array, which must stay alive during the call.
        pedido.ChavesCompostas = chaves;
        _REG_QH_LISTA_INTEGRACAO_ERROPS erros{0, nullptr};
        const size_t antes = dados->integracoesCupomFiscal.size();
        const long r = ana.GeraIntegracaoCupomFiscal(&pedido, &erros);
        if (!c.aceito) {
            EXPECT_EQ(r, canal::kAcessoNegado);
            EXPECT_EQ(dados->integracoesCupomFiscal.size(), antes);
            // After a refusal the error list is still empty, so this path has nothing to release
            // before it goes on.
            EXPECT_EQ(erros.Quantidade, 0u);
            continue;
        }
        EXPECT_EQ(r, 0);
        ASSERT_EQ(dados->integracoesCupomFiscal.size(), antes + 1);
        EXPECT_EQ(dados->integracoesCupomFiscal.back().chaves, (std::vector<uint64_t>{11, 22}));
        EXPECT_EQ(dados->integracoesCupomFiscal.back().integrarEstoque, c.estoque);
        ASSERT_EQ(erros.Quantidade, 2u);
        EXPECT_STREQ(erros.Lista[0].Mensagem, "Produto sem saldo");
        // 17 characters and the terminating zero: the size includes the terminator.
        EXPECT_EQ(erros.Lista[0].TamanhoMensagem, 18u);
        // The call allocated the texts and the list on the client's side; the caller has to
        // release them after each successful round.
        LiberaListaIntegracaoErro(&erros);
    }
}

// A coupon whose customer texts hold a control byte (a line break, a tab)
// is refused as an invalid argument and never stored; the same name
// without it is stored.
TEST_F(ServidorCanal, ACouponWhoseCustomerTextHoldsAControlByteIsRefused) {
    // The till's session: the right to store coupons and its printer's
    // credential.
    CQHDadosUsuarioPermissao permissao;
    permissao.SetPermissao_EmitirCupomFiscal(1);
    dados->DefineRegistro(kUsuarioAna, permissao);
    servidor->Servidor().DefineCredenciais(std::make_shared<CCredenciaisTeste>());
    DefineImpressora(*dados, 1, "SERIE-A");
    CFachadaTeste ana;
    ASSERT_EQ(Entra(ana, "ana", "s1"), 0);
    // Needs the login before it, and the serial must be that of the printer defined above. The
    // coupons below name the same printer, number 1.
    ASSERT_EQ(CCredencialCaixa::Emite("SERIE-A"), 0);
    // Line breaks, a tab and 0x7F are refused, in the name and in the district alike. 0x80 and
    // 0xE7 must pass: they are negative where char is signed, so a plain "less than 0x20" would
    // wrongly catch accented letters.
    const struct {
        std::string nome, bairro;
        bool aceito;
    } casos[] = {{"MARIA\r\n|R04|FALSO", "", false},
                 {"MARIA", "CENTRO\t", false},
                 {"MARIA\x7F", "", false},
                 {"MARIA \x80 \xE7", "CENTRO", true}};
    for (const auto& c : casos) {
        CQHDadosCupomDadosCliente cliente;
        cliente.SetNomeCliente(c.nome);
        cliente.SetBairroCliente(c.bairro);
        CQHDadosCupom cupom;
        cupom.SetPonteiroEmissorECF(1);
        cupom.AdicionaCliente(cliente);
        const size_t antes = dados->Gravados<CQHDadosCupom>().size();
        const long r = ana.GravaCupomFiscal(&cupom);
        // The same coupon goes in a list too, because that operation is a second way into storage
        // and has to apply the same check. The count below covers both calls.
        T_Lista<CQHDadosCupom> lista;
        lista.Adiciona(cupom);
        const long rLista = ana.GravaListaCupomFiscal(&lista);
        if (c.aceito) {
            EXPECT_EQ(r, 0) << c.nome;
            EXPECT_EQ(rLista, 0) << c.nome;
        } else {
            EXPECT_EQ(r, canal::kArgumentoInvalido) << c.nome;
            EXPECT_EQ(rLista, canal::kArgumentoInvalido) << c.nome;
            EXPECT_EQ(dados->Gravados<CQHDadosCupom>().size(), antes) << c.nome;
        }
    }
}

}  // namespace

// A user with the refusal right but not the maintain right may write a
// stored pending DAV only to refuse it; any other change is refused.
TEST_F(ServidorCanal, ARecusaDeUmDAVPedeODireitoDeRecusarEMaisNada) {
    constexpr uint64_t kChave = 0x0002020600000007ull;
    CQHDadosPVDAV gravado;
    gravado.SetChaveCompostaPVDAV(kChave);
    gravado.SetTipoPVDAV(CQHDadosPVDAV::kTipoDAV);
    gravado.SetSituacao(1);
    gravado.SetPonteiroCliente(5);
    CQHDadosPVDAVItem item;
    item.SetPonteiroProdutoServicoChave(12);
    CY quantidade{};
    // CY counts in ten-thousandths, so 20000 is a quantity of 2.
    quantidade.int64 = 20000;
    item.SetQuantidade(quantidade);
    gravado.AdicionaItem(item);
    dados->DefineRegistro(1, gravado);
    CQHDadosUsuarioPermissao p;
    p.SetPermissao_RecusarDAV(1);
    dados->DefineRegistro(kUsuarioAna, p);

    // The one change allowed: the document goes to situation 16 and its item to 2, with all else
    // as stored. The two variants below each break this at one point, a different customer and an
    // item left uncancelled.
    CQHDadosPVDAV recusado = gravado;
    recusado.SetSituacao(16);
    recusado.GetRefItem(0).SetSituacaoItem(2);
    CQHDadosPVDAV alterado = recusado;
    alterado.SetPonteiroCliente(6);
    CQHDadosPVDAV semCancelarItem = recusado;
    semCancelarItem.GetRefItem(0).SetSituacaoItem(0);

    CFachadaTeste ana;
    ASSERT_EQ(Entra(ana, "ana", "s1"), 0);
    uint64_t saida = 0;
    EXPECT_EQ(ana.GravaPVDAV(kChave, &alterado, &saida), canal::kAcessoNegado);
    EXPECT_EQ(ana.GravaPVDAV(kChave, &semCancelarItem, &saida), canal::kAcessoNegado);
    // Key 0 asks for a new document. There is no stored pending one to compare with, so the right
    // to refuse does not cover it.
    EXPECT_EQ(ana.GravaPVDAV(0, &recusado, &saida), canal::kAcessoNegado) << "not stored";
    EXPECT_EQ(dados->Chamadas("GravaPVDAV"), 0);
    EXPECT_EQ(ana.GravaPVDAV(kChave, &recusado, &saida), 0);
    EXPECT_EQ(dados->Chamadas("GravaPVDAV"), 1);

    // Makes the refused document the stored one by hand. The call that was accepted just before is
    // now turned down, since the stored situation is 16 and no longer 1.
    dados->DefineRegistro(1, recusado);
    EXPECT_EQ(ana.GravaPVDAV(kChave, &recusado, &saida), canal::kAcessoNegado)
        << "an already refused DAV is not pending";
}
