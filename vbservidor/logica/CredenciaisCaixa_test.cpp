// Till credentials: the server's store on its own, then issued to a till and
// exchanged by it for a session through the channel on the demo company.
#include "vbservidor/logica/CredenciaisCaixa.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "plataforma/GravacaoAtomica.h"
#include "plataforma/Registro.h"
#include "plataforma/SistemaArquivos.h"
#include "vbnucleo/acesso/TiposAcesso.h"
#include "vbnucleo/canal/CanalCliente.h"
#include "vbnucleo/canal/StatusCanal.h"
#include "vbnucleo/registros/QHDadosMestre.h"
#include "vbnucleo/registros/QHDadosUsuarioPermissao.h"
#include "vbnucleo/remoto/CredencialCaixa.h"
#include "vbservidor/logica/ServidorDemoTeste.h"

namespace {

constexpr const char* kSerie = "ZV2026ECF00000000001";
constexpr const char* kOutraSerie = "ZV2026ECF00000000002";
// A printer no record of the company holds.
constexpr const char* kSerieInventada = "ZV2026ECF99999999999";
constexpr uint32_t kVendedor = 3;

bool Privado(const std::string& arquivo) {
    std::vector<uint8_t> bytes;
    int erro = 0;
    return sistemaarquivos::LeSegredo(arquivo, 1u << 20, &bytes, &erro) ==
           sistemaarquivos::FalhaSegredo::nenhuma;
}

std::string Conteudo(const std::string& arquivo) {
    std::string texto;
    sistemaarquivos::LeArquivoInteiro(arquivo, &texto);
    return texto;
}

using Emissao = ICredenciaisCanal::Emissao;

// The credential issued, or empty when it was not.
std::string Emite(CCredenciaisCaixa& credenciais, const std::string& empresa,
                  const std::string& serie, uint32_t usuario, const std::string& atual = "",
                  bool supervisor = false) {
    std::string credencial;
    const Emissao e = credenciais.Emite(empresa, serie, usuario, atual, supervisor, &credencial);
    EXPECT_EQ(e == Emissao::Emitida, !credencial.empty());
    return credencial;
}

TEST(CCredenciaisCaixa, ConfereEmpresaSerieEUsuarioDaCredencialViva) {
    PastaTemporaria pasta;
    CCredenciaisCaixa credenciais(pasta.Arquivo("credenciais.txt"));
    const std::string credencial = Emite(credenciais, "DEMO", kSerie, 2);
    ASSERT_EQ(credencial.size(), 64u);
    const std::string outra = Emite(credenciais, "DEMO", kOutraSerie, 2);
    ASSERT_EQ(outra.size(), 64u);
    EXPECT_NE(credencial, outra);

    const struct {
        std::string credencial, empresa, serie;
        uint32_t usuario;
        bool aceita;
    } casos[] = {
        {credencial, "DEMO", kSerie, 2, true},
        {credencial, "DEMO", "zv2026ecf00000000001", 2, true},  // serials differ in case only
        {credencial, "DEMO", kOutraSerie, 2, false},
        {credencial, "OUTRA", kSerie, 2, false},
        {credencial, "DEMO", kSerie, 1, false},  // never another user, the supervisor least
        {outra, "DEMO", kSerie, 2, false},
        {credencial.substr(0, 63), "DEMO", kSerie, 2, false},
        {std::string(64, '0'), "DEMO", kSerie, 2, false},
        {std::string(64, 'z'), "DEMO", kSerie, 2, false},
    };
    for (const auto& c : casos) {
        std::string vinculo;
        EXPECT_EQ(credenciais.Confere(c.credencial, c.empresa, c.serie, c.usuario, &vinculo),
                  c.aceita)
            << c.empresa << " " << c.serie << " " << c.usuario;
        EXPECT_EQ(credenciais.Viva(vinculo), c.aceita);
    }

    // A new credential replaces the till's earlier one.
    const std::string nova = Emite(credenciais, "DEMO", kSerie, 2);
    EXPECT_FALSE(credenciais.Confere(credencial, "DEMO", kSerie, 2, nullptr));
    EXPECT_TRUE(credenciais.Confere(nova, "DEMO", kSerie, 2, nullptr));

    // Revoked by another instance on the same file (vbservidor --revoga).
    CCredenciaisCaixa outroProcesso(pasta.Arquivo("credenciais.txt"));
    EXPECT_TRUE(outroProcesso.Revoga("DEMO", kSerie));
    EXPECT_FALSE(outroProcesso.Revoga("DEMO", kSerie));
    EXPECT_FALSE(credenciais.Confere(nova, "DEMO", kSerie, 2, nullptr));
    EXPECT_TRUE(credenciais.Confere(outra, "DEMO", kOutraSerie, 2, nullptr));
}

// Another user's live credential is replaced only with that credential in
// hand (the request comes from its till) or by a supervisor.
TEST(CCredenciaisCaixa, CredencialVivaDeOutroUsuarioSoSeSubstituiComElaOuPorSupervisor) {
    const struct {
        const char* caso;
        uint32_t usuario;
        int atual;  // 0 none, 1 the live one, 2 another till's
        bool supervisor;
        bool revogada;
        Emissao esperada;
    } casos[] = {
        {"another user, nothing shown", 3, 0, false, false, Emissao::Recusada},
        {"another user, another till's credential", 3, 2, false, false, Emissao::Recusada},
        {"another user at that till", 3, 1, false, false, Emissao::Emitida},
        {"a supervisor", 1, 0, true, false, Emissao::Emitida},
        {"the same user", 2, 0, false, false, Emissao::Emitida},
        {"the live one revoked", 3, 0, false, true, Emissao::Emitida},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        PastaTemporaria pasta;
        CCredenciaisCaixa credenciais(pasta.Arquivo("credenciais.txt"));
        const std::string viva = Emite(credenciais, "DEMO", kSerie, 2);
        const std::string outra = Emite(credenciais, "DEMO", kOutraSerie, 3);
        if (c.revogada) {
            ASSERT_TRUE(credenciais.Revoga("DEMO", kSerie));
        }
        const std::string atuais[] = {"", viva, outra};
        std::string nova;
        EXPECT_EQ(
            credenciais.Emite("DEMO", kSerie, c.usuario, atuais[c.atual], c.supervisor, &nova),
            c.esperada);
        const bool emitida = c.esperada == Emissao::Emitida;
        EXPECT_EQ(nova.empty(), !emitida);
        EXPECT_EQ(credenciais.Confere(viva, "DEMO", kSerie, 2, nullptr), !emitida && !c.revogada);
        if (emitida) {
            EXPECT_TRUE(credenciais.Confere(nova, "DEMO", kSerie, c.usuario, nullptr));
        }
        EXPECT_TRUE(credenciais.Confere(outra, "DEMO", kOutraSerie, 3, nullptr));
    }
}

// A session keeps what Viva checks: a revocation by another process or a
// replacement ends it at once, though the store keeps the file it read.
TEST(CCredenciaisCaixa, VivaSegueARevogacaoEASubstituicao) {
    PastaTemporaria pasta;
    const std::string arquivo = pasta.Arquivo("credenciais.txt");
    CCredenciaisCaixa credenciais(arquivo);
    CCredenciaisCaixa outroProcesso(arquivo);
    for (const bool revoga : {true, false}) {
        SCOPED_TRACE(revoga ? "revoked" : "replaced");
        const std::string credencial = Emite(credenciais, "DEMO", kSerie, 2);
        std::string vinculo;
        ASSERT_TRUE(credenciais.Confere(credencial, "DEMO", kSerie, 2, &vinculo));
        EXPECT_EQ(vinculo.find(credencial.substr(0, 8)), std::string::npos);
        EXPECT_TRUE(credenciais.Viva(vinculo));
        EXPECT_TRUE(credenciais.Viva(vinculo));
        if (revoga) {
            ASSERT_TRUE(outroProcesso.Revoga("DEMO", kSerie));
        } else {
            ASSERT_FALSE(Emite(outroProcesso, "DEMO", kSerie, 3, credencial).empty());
        }
        EXPECT_FALSE(credenciais.Viva(vinculo));
    }
    EXPECT_FALSE(credenciais.Viva(""));
    EXPECT_FALSE(credenciais.Viva(std::string(32, '\0')));
}

TEST(CCredenciaisCaixa, GuardaSoODigestEmArquivoPrivado) {
    PastaTemporaria pasta;
    const std::string arquivo = pasta.Arquivo("credenciais.txt");
    CCredenciaisCaixa credenciais(arquivo);
    const std::string credencial = Emite(credenciais, "DEMO", kSerie, 2);
    ASSERT_FALSE(credencial.empty());
    EXPECT_TRUE(Privado(arquivo));
    const std::string texto = Conteudo(arquivo);
    EXPECT_EQ(texto.find(credencial), std::string::npos);
    EXPECT_EQ(texto.find(credencial.substr(0, 16)), std::string::npos);
    EXPECT_NE(texto.find("DEMO\tZV2026ECF00000000001\t2\t"), std::string::npos);
    // Names that could break the file are refused.
    EXPECT_EQ(Emite(credenciais, "DE\tMO", kSerie, 2), "");
    EXPECT_EQ(Emite(credenciais, "DEMO", "A\nB", 2), "");

    // A store others may write could hold a digest of theirs: nothing is
    // accepted from it, and nothing issued into it.
    sistemaarquivos::RemoveArquivo(arquivo);
    ASSERT_TRUE(gravacao::Grava(arquivo, texto, 0664));
    EXPECT_FALSE(credenciais.Confere(credencial, "DEMO", kSerie, 2, nullptr));
    EXPECT_EQ(Emite(credenciais, "DEMO", kSerie, 2), "");
}

class CredencialCaixa : public ServidorDemoTeste {
protected:
    // The company's second till (kOutraSerie) beside the demo's own printer.
    void AcrescentaAoErp(const std::string& base) override {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(base.c_str(), &db), SQLITE_OK);
        const int r = sqlite3_exec(
            db,
            "INSERT INTO emissores_ecf (id, filial_id, codigo, marca, modelo, numero_serie, "
            "numero_caixa) VALUES (2, 1, 'ECF02', 'SIMULADOR', 'ECF SIMULADO', "
            "'ZV2026ECF00000000002', 2)",
            nullptr, nullptr, nullptr);
        sqlite3_close(db);
        ASSERT_EQ(r, SQLITE_OK);
    }

    void SetUp() override {
        ServidorDemoTeste::SetUp();
        // Here the salesperson takes turns at the till as well: a credential
        // is only a till operator's.
        ASSERT_NO_FATAL_FAILURE(PermiteCaixa(kVendedor));
        arquivoServidor_ = pasta_.Arquivo("servidor_credenciais.txt");
        credenciais_ = std::make_shared<CCredenciaisCaixa>(arquivoServidor_);
        servidor_->Servidor().DefineCredenciais(credenciais_);
    }

    // The cashier's first login on this till, which issues its credential.
    void PrimeiroLogin() {
        CFachadaTeste fachada;
        ASSERT_GE(Entra(fachada, "CAIXA", "CX456", kEmpresa), 0);
        ASSERT_EQ(CCredencialCaixa::Emite(kSerie), 0);
        CSessaoCanal::Limpa();
    }

    // A password login: the process's session becomes that user's.
    static void EntraComo(const std::string& apelido, const std::string& senha) {
        CFachadaTeste fachada;
        ASSERT_GE(Entra(fachada, apelido, senha, kEmpresa), 0) << apelido;
    }

    // The credential this machine keeps (the till's file).
    static std::string Guardada() { return Conteudo(CCredencialCaixa::Arquivo()); }
    static void Guarda(const std::string& credencial) {
        CCredencialCaixa::Apaga();
        if (!credencial.empty()) {
            ASSERT_TRUE(gravacao::Grava(CCredencialCaixa::Arquivo(), credencial, 0600));
        }
    }

    // The status of an uncached read on the process's session.
    static long LeUsuario(uint32_t usuario) {
        CFachadaTeste fachada;
        if (const long r = fachada.Inicializa(DadosInicializa(kEmpresa, usuario), false); r < 0)
            return r;
        CQHDadosUsuario lido;
        return fachada.LeUsuario(kCaixa, &lido);
    }

    // Whether the process's session may fetch the users' password hashes.
    static long BuscaSenhas(uint32_t usuario) {
        CFachadaTeste fachada;
        if (const long r = fachada.Inicializa(DadosInicializa(kEmpresa, usuario), false); r < 0)
            return r;
        std::vector<uint8_t> conteudo;
        return fachada.BuscaArquivoServidor(TipoArquivoDadosEmpresa, "QHUSUHSH.DAT", &conteudo, 0);
    }

    std::string arquivoServidor_;
    std::shared_ptr<CCredenciaisCaixa> credenciais_;
};

// The fault: any user with a password minted a till credential for a
// made-up serial, and with it the password hashes.
TEST_F(CredencialCaixa, CredencialSoParaImpressoraDosRegistrosDaEmpresa) {
    ASSERT_NO_FATAL_FAILURE(PrimeiroLogin());
    const std::string antes = Conteudo(arquivoServidor_);
    const struct {
        const char* caso;
        const char* apelido;
        const char* senha;
        uint32_t usuario;
    } casos[] = {
        {"cashier", "CAIXA", "CX456", kCaixa},
        {"salesperson", "VENDEDOR", "VD789", kVendedor},
        {"supervisor", "SUPERVISOR", "SUP123", kSupervisor},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        ASSERT_NO_FATAL_FAILURE(EntraComo(c.apelido, c.senha));
        ASSERT_NO_FATAL_FAILURE(Guarda(""));
        EXPECT_EQ(CCredencialCaixa::Emite(kSerieInventada), canal::kAcessoNegado);
        EXPECT_FALSE(CCredencialCaixa::Existe());
        EXPECT_EQ(Conteudo(arquivoServidor_), antes) << "nothing written";
        if (c.usuario != kSupervisor) {
            EXPECT_EQ(BuscaSenhas(c.usuario), canal::kAcessoNegado) << "no password hashes";
        }
    }
    // The company's own printers still get theirs.
    ASSERT_NO_FATAL_FAILURE(EntraComo("VENDEDOR", "VD789"));
    ASSERT_NO_FATAL_FAILURE(Guarda(""));
    EXPECT_EQ(CCredencialCaixa::Emite(kOutraSerie), 0);
    EXPECT_EQ(BuscaSenhas(kVendedor), 0);
}

// The fault: every mint for a new serial grew the store; past its 4 MiB
// every credential session ended and no till could get one. It now holds
// one line per printer of the company, however many mints come.
TEST_F(CredencialCaixa, EmissoesSemFimNaoCrescemOArquivoAlemDasImpressoras) {
    ASSERT_NO_FATAL_FAILURE(EntraComo("CAIXA", "CX456"));
    for (int i = 0; i < 40; ++i) {
        ASSERT_NO_FATAL_FAILURE(Guarda(""));
        char serie[32];
        std::snprintf(serie, sizeof serie, "ZV2026ECF%011d", 100 + i);
        EXPECT_EQ(CCredencialCaixa::Emite(serie), canal::kAcessoNegado) << serie;
        ASSERT_EQ(CCredencialCaixa::Emite(i % 2 == 0 ? kSerie : kOutraSerie), 0) << i;
    }
    const std::string texto = Conteudo(arquivoServidor_);
    EXPECT_EQ(std::count(texto.begin(), texto.end(), '\n'), 2) << texto;
    // The last one kept opens its till's session.
    CSessaoCanal::Limpa();
    CQHDadosUsuario usuario;
    EXPECT_EQ(CCredencialCaixa::Troca(kEmpresa, kOutraSerie, kCaixa, &usuario), 0);
    EXPECT_EQ(BuscaSenhas(kCaixa), 0);
}

// A credential a store holds for a serial the company's records do not (one
// issued before the check, or a printer since removed) opens no session.
TEST_F(CredencialCaixa, CredencialDeImpressoraForaDosRegistrosNaoAbreSessao) {
    std::string credencial;
    ASSERT_EQ(credenciais_->Emite(kEmpresa, kSerieInventada, kCaixa, "", false, &credencial),
              ICredenciaisCanal::Emissao::Emitida);
    ASSERT_NO_FATAL_FAILURE(Guarda(credencial));
    CQHDadosUsuario usuario;
    EXPECT_EQ(CCredencialCaixa::Troca(kEmpresa, kSerieInventada, kCaixa, &usuario),
              canal::kLoginRecusado);
    EXPECT_TRUE(CSessaoCanal::Token().empty());
    EXPECT_EQ(servidor_->Servidor().SessoesAbertas(), 0);
}

// A cashier locked out of the password login at a till's address by wrong
// guesses there still restarts the till on its credential.
TEST_F(CredencialCaixa, TrocaDaCredencialNaoEsperaPeloBloqueioDoApelido) {
    ASSERT_NO_FATAL_FAILURE(PrimeiroLogin());
    for (int i = 0; i < 5; ++i) {
        relogio_.Avanca(10 * 1000);  // past the address's slowing
        CFachadaTeste fachada;
        ASSERT_EQ(Entra(fachada, "CAIXA", "ERRADA", kEmpresa), canal::kLoginRecusado) << i;
    }
    CFachadaTeste fachada;
    EXPECT_EQ(Entra(fachada, "CAIXA", "CX456", kEmpresa), canal::kContaBloqueada);
    CSessaoCanal::Limpa();
    CQHDadosUsuario usuario;
    EXPECT_EQ(CCredencialCaixa::Troca(kEmpresa, kSerie, kCaixa, &usuario), 0);
    EXPECT_EQ(usuario.GetApelido(), "CAIXA");
}

TEST_F(CredencialCaixa, PrimeiroLoginEmiteERecomecoTrocaPorSessaoDoOperador) {
    ASSERT_NO_FATAL_FAILURE(PrimeiroLogin());
    const std::string arquivo = CCredencialCaixa::Arquivo();
    ASSERT_TRUE(CCredencialCaixa::Existe());
    EXPECT_TRUE(Privado(arquivo));
    const std::string credencial = Conteudo(arquivo);
    ASSERT_EQ(credencial.size(), 64u);
    // The server holds its digest only; the machine settings never hold it.
    EXPECT_EQ(Conteudo(arquivoServidor_).find(credencial), std::string::npos);
    EXPECT_EQ(Conteudo(Registro::Pasta() + "/maquina.ini").find(credencial), std::string::npos);

    CQHDadosUsuario usuario;
    ASSERT_EQ(CCredencialCaixa::Troca(kEmpresa, kSerie, kCaixa, &usuario), 0);
    EXPECT_FALSE(CSessaoCanal::Token().empty());
    EXPECT_EQ(usuario.GetApelido(), "CAIXA");
    EXPECT_EQ(usuario.GetPonteiroUsuario(), kCaixa);
    EXPECT_EQ(usuario.GetSenha(), "");

    // The session serves the till's facade in server mode.
    CFachadaTeste fachada;
    ASSERT_GE(fachada.Inicializa(DadosInicializa(kEmpresa, kCaixa), false), 0);
    CQHDadosMestre mestre;
    EXPECT_GE(fachada.LeMestre(&mestre), 0);

    // A session opened by a credential issues none.
    EXPECT_EQ(CCredencialCaixa::Emite(kSerie), canal::kAcessoNegado);
    EXPECT_EQ(Conteudo(arquivo), credencial);
}

// An operator change logs the new operator in at the till, which gets a
// credential of its own in place of the previous operator's: the restart
// after it opens the new operator's session, and the previous credential
// opens none.
TEST_F(CredencialCaixa, RecomecoAposTrocaDeOperadorTrocaACredencialDoNovo) {
    ASSERT_NO_FATAL_FAILURE(PrimeiroLogin());
    const std::string anterior = Guardada();
    ASSERT_NO_FATAL_FAILURE(EntraComo("VENDEDOR", "VD789"));
    ASSERT_EQ(CCredencialCaixa::Emite(kSerie), 0);
    CSessaoCanal::Limpa();
    CQHDadosUsuario usuario;
    ASSERT_EQ(CCredencialCaixa::Troca(kEmpresa, kSerie, kVendedor, &usuario), 0);
    EXPECT_EQ(usuario.GetApelido(), "VENDEDOR");
    EXPECT_EQ(usuario.GetPonteiroUsuario(), kVendedor);
    CSessaoCanal::Limpa();
    ASSERT_NO_FATAL_FAILURE(Guarda(anterior));
    EXPECT_EQ(CCredencialCaixa::Troca(kEmpresa, kSerie, kCaixa, &usuario), canal::kLoginRecusado);
    EXPECT_EQ(CCredencialCaixa::Troca(kEmpresa, kSerie, kVendedor, &usuario),
              canal::kLoginRecusado);
    EXPECT_TRUE(CSessaoCanal::Token().empty());
}

// A refused credential stays kept: at the next operator change it shows the
// server that the login is at this till.
TEST_F(CredencialCaixa, RecusadaPeloServidorNaoAbreSessao) {
    const struct {
        const char* caso;
        std::string empresa, serie;
        uint32_t usuario;
        bool revoga;
    } casos[] = {
        {"other printer", kEmpresa, "ZV2026ECF00000000009", kCaixa, false},
        {"other company", "OUTRA", kSerie, kCaixa, false},
        {"unknown user", kEmpresa, kSerie, 77, false},
        {"revoked", kEmpresa, kSerie, kCaixa, true},
    };
    for (const auto& c : casos) {
        ASSERT_NO_FATAL_FAILURE(PrimeiroLogin());
        const std::string credencial = Guardada();
        if (c.revoga) {
            ASSERT_TRUE(CCredenciaisCaixa(arquivoServidor_).Revoga(kEmpresa, kSerie));
        }
        CQHDadosUsuario usuario;
        EXPECT_EQ(CCredencialCaixa::Troca(c.empresa, c.serie, c.usuario, &usuario),
                  canal::kLoginRecusado)
            << c.caso;
        EXPECT_TRUE(CSessaoCanal::Token().empty()) << c.caso;
        EXPECT_EQ(Guardada(), credencial) << c.caso;
    }
    // Nothing kept: the till sells on its local base until a login.
    CCredencialCaixa::Apaga();
    CQHDadosUsuario usuario;
    EXPECT_EQ(CCredencialCaixa::Troca(kEmpresa, kSerie, kCaixa, &usuario), canal::kArquivoAusente);
}

TEST_F(CredencialCaixa, ServidorForaDoArGuardaACredencial) {
    ASSERT_NO_FATAL_FAILURE(PrimeiroLogin());
    const std::string credencial = Conteudo(CCredencialCaixa::Arquivo());
    servidor_->Servidor().Encerra();
    CQHDadosUsuario usuario;
    const long status = CCredencialCaixa::Troca(kEmpresa, kSerie, kCaixa, &usuario);
    EXPECT_LT(status, 0);
    EXPECT_NE(status, canal::kLoginRecusado);
    EXPECT_EQ(Conteudo(CCredencialCaixa::Arquivo()), credencial);
}

TEST_F(CredencialCaixa, CredencialLegivelPorOutrosNaoSeTroca) {
    ASSERT_NO_FATAL_FAILURE(PrimeiroLogin());
    const std::string arquivo = CCredencialCaixa::Arquivo();
    const std::string credencial = Conteudo(arquivo);
    sistemaarquivos::RemoveArquivo(arquivo);
    ASSERT_TRUE(gravacao::Grava(arquivo, credencial, 0644));
    CQHDadosUsuario usuario;
    EXPECT_EQ(CCredencialCaixa::Troca(kEmpresa, kSerie, kCaixa, &usuario), canal::kArquivoAusente);
    EXPECT_TRUE(CSessaoCanal::Token().empty());
}

// A cashier's credential opens a session of that cashier only: the user
// number the caller sends never chooses another user.
TEST_F(CredencialCaixa, CredencialDoCaixaNaoAbreSessaoDeOutroUsuario) {
    ASSERT_NO_FATAL_FAILURE(PrimeiroLogin());
    const std::string credencial = Guardada();
    const struct {
        const char* caso;
        uint32_t usuario;
        bool aceita;
    } casos[] = {
        {"the supervisor", kSupervisor, false},
        {"another cashier", kVendedor, false},
        {"an unknown user", 77, false},
        {"the cashier who logged in", kCaixa, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        CSessaoCanal::Limpa();
        ASSERT_NO_FATAL_FAILURE(Guarda(credencial));
        CQHDadosUsuario usuario;
        EXPECT_EQ(CCredencialCaixa::Troca(kEmpresa, kSerie, c.usuario, &usuario),
                  c.aceita ? 0 : canal::kLoginRecusado);
        EXPECT_EQ(CSessaoCanal::Token().empty(), !c.aceita);
        if (c.aceita) {
            EXPECT_EQ(usuario.GetPonteiroUsuario(), kCaixa);
        }
        // Whatever session came of it, it holds no supervisor's right.
        CFachadaTeste fachada;
        fachada.Inicializa(DadosInicializa(kEmpresa, c.usuario), false);
        CQHDadosUsuarioPermissao permissao;
        permissao.SetPermissao_ManterPermissaoUsuario(1);
        EXPECT_LT(fachada.GravaPermissaoUsuario(kCaixa, &permissao), 0);
        EXPECT_LT(fachada.FazConversao(DadosInicializa(kEmpresa, c.usuario)), 0);
    }
}

// A till's live credential of another user is replaced only from that till
// (its kept credential goes with the request) or by a supervisor.
TEST_F(CredencialCaixa, CaixaNaoSubstituiACredencialDeOutroCaixa) {
    const struct {
        const char* caso;
        const char* apelido;
        const char* senha;
        int guardada;  // 0 none, 1 the cashier's own till's, 2 the other till's
        bool substitui;
    } casos[] = {
        {"cashier elsewhere, nothing kept", "CAIXA", "CX456", 0, false},
        {"cashier at its own till", "CAIXA", "CX456", 1, false},
        {"cashier at that till (operator change)", "CAIXA", "CX456", 2, true},
        {"supervisor anywhere", "SUPERVISOR", "SUP123", 0, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        CCredenciaisCaixa(arquivoServidor_).Revoga(kEmpresa, kOutraSerie);
        // The other till's seller, then the cashier at its own till.
        ASSERT_NO_FATAL_FAILURE(EntraComo("VENDEDOR", "VD789"));
        ASSERT_NO_FATAL_FAILURE(Guarda(""));
        ASSERT_EQ(CCredencialCaixa::Emite(kOutraSerie), 0);
        const std::string outroCaixa = Guardada();
        ASSERT_NO_FATAL_FAILURE(EntraComo("CAIXA", "CX456"));
        ASSERT_NO_FATAL_FAILURE(Guarda(""));
        ASSERT_EQ(CCredencialCaixa::Emite(kSerie), 0);
        const std::string proprio = Guardada();

        ASSERT_NO_FATAL_FAILURE(EntraComo(c.apelido, c.senha));
        const std::string guardadas[] = {"", proprio, outroCaixa};
        ASSERT_NO_FATAL_FAILURE(Guarda(guardadas[c.guardada]));
        EXPECT_EQ(CCredencialCaixa::Emite(kOutraSerie), c.substitui ? 0 : canal::kAcessoNegado);

        // The other till's restart still works unless it was replaced.
        CSessaoCanal::Limpa();
        ASSERT_NO_FATAL_FAILURE(Guarda(outroCaixa));
        CQHDadosUsuario usuario;
        EXPECT_EQ(CCredencialCaixa::Troca(kEmpresa, kOutraSerie, kVendedor, &usuario),
                  c.substitui ? canal::kLoginRecusado : 0);
        CSessaoCanal::Limpa();
    }
}

// Revoking a credential, or replacing it at an operator change, ends the
// sessions it opened at their next call; password sessions go on.
TEST_F(CredencialCaixa, RevogarOuSubstituirEncerraAsSessoesDaCredencial) {
    for (const bool revoga : {true, false}) {
        SCOPED_TRACE(revoga ? "revoked by another process" : "replaced at an operator change");
        ASSERT_NO_FATAL_FAILURE(EntraComo("CAIXA", "CX456"));
        const std::string senha = CSessaoCanal::Token();
        ASSERT_NO_FATAL_FAILURE(Guarda(""));
        ASSERT_EQ(CCredencialCaixa::Emite(kSerie), 0);
        CQHDadosUsuario usuario;
        ASSERT_EQ(CCredencialCaixa::Troca(kEmpresa, kSerie, kCaixa, &usuario), 0);
        const std::string porCredencial = CSessaoCanal::Token();
        ASSERT_EQ(LeUsuario(kCaixa), 0);

        if (revoga) {
            ASSERT_TRUE(CCredenciaisCaixa(arquivoServidor_).Revoga(kEmpresa, kSerie));
        } else {
            ASSERT_NO_FATAL_FAILURE(EntraComo("VENDEDOR", "VD789"));
            ASSERT_EQ(CCredencialCaixa::Emite(kSerie), 0);
        }
        CSessaoCanal::Define(porCredencial);
        EXPECT_LT(LeUsuario(kCaixa), 0);
        EXPECT_LT(LeUsuario(kCaixa), 0) << "the session is gone, not refused once";
        CSessaoCanal::Define(senha);
        EXPECT_EQ(LeUsuario(kCaixa), 0);
        CSessaoCanal::Limpa();
    }
}

// The users' password hashes (offline guessing) go only to a till's sessions
// and to supervisors; every other file of the company to any session.
TEST_F(CredencialCaixa, ArquivoDeSenhasSoVaiASessoesDeCaixaEASupervisores) {
    const std::function<void()> sessoes[] = {
        [] { EntraComo("CAIXA", "CX456"); },
        [] {
            EntraComo("CAIXA", "CX456");
            Guarda("");
            ASSERT_EQ(CCredencialCaixa::Emite(kSerie), 0);
        },
        [] {
            EntraComo("CAIXA", "CX456");
            Guarda("");
            ASSERT_EQ(CCredencialCaixa::Emite(kSerie), 0);
            CSessaoCanal::Limpa();
            CQHDadosUsuario usuario;
            ASSERT_EQ(CCredencialCaixa::Troca(kEmpresa, kSerie, kCaixa, &usuario), 0);
        },
        [] { EntraComo("SUPERVISOR", "SUP123"); },
    };
    const struct {
        const char* caso;
        int sessao;
        uint32_t usuario;
        bool senhas;
    } casos[] = {
        {"cashier's password login", 0, kCaixa, false},
        {"cashier's password login that got the till's credential", 1, kCaixa, true},
        {"session of the till's credential", 2, kCaixa, true},
        {"supervisor's password login", 3, kSupervisor, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        ASSERT_NO_FATAL_FAILURE(sessoes[c.sessao]());
        CFachadaTeste fachada;
        ASSERT_GE(fachada.Inicializa(DadosInicializa(kEmpresa, c.usuario), false), 0);
        std::vector<uint8_t> conteudo;
        EXPECT_EQ(
            fachada.BuscaArquivoServidor(TipoArquivoDadosEmpresa, "QHUSUARI.DAT", &conteudo, 0), 0);
        EXPECT_FALSE(conteudo.empty());
        const long hashes =
            fachada.BuscaArquivoServidor(TipoArquivoDadosEmpresa, "QHUSUHSH.DAT", &conteudo, 0);
        EXPECT_EQ(hashes, c.senhas ? 0 : canal::kAcessoNegado);
        EXPECT_EQ(conteudo.empty(), !c.senhas);
        if (!c.senhas) {
            // Nor under another spelling, nor its compressed copy.
            for (const char* nome : {"qhusuhsh.dat", "QHUSUHSH.ZVZ", "QhUsUhSh.zvz"}) {
                EXPECT_EQ(fachada.BuscaArquivoServidor(TipoArquivoDadosEmpresa, nome, &conteudo, 0),
                          canal::kAcessoNegado)
                    << nome;
            }
        }
        CSessaoCanal::Limpa();
    }
}

}  // namespace
