// Till credentials: the server's store on its own, then issued to a till and
// exchanged by it for a session through the channel on the demo company.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "plataforma/GravacaoAtomica.h"
#include "plataforma/Registro.h"
#include "plataforma/SistemaArquivos.h"
#include "vbnucleo/canal/CanalCliente.h"
#include "vbnucleo/canal/StatusCanal.h"
#include "vbnucleo/registros/QHDadosMestre.h"
#include "vbnucleo/remoto/CredencialCaixa.h"
#include "vbservidor/logica/CredenciaisCaixa.h"
#include "vbservidor/logica/ServidorDemoTeste.h"

namespace {

constexpr const char* kSerie = "ZV2026ECF00000000001";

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

TEST(CCredenciaisCaixa, ConfereSoAEmpresaESerieDaCredencialViva) {
    PastaTemporaria pasta;
    CCredenciaisCaixa credenciais(pasta.Arquivo("credenciais.txt"));
    const std::string credencial = credenciais.Emite("DEMO", kSerie, 2);
    ASSERT_EQ(credencial.size(), 64u);
    const std::string outra = credenciais.Emite("DEMO", "ZV2026ECF00000000002", 2);
    ASSERT_EQ(outra.size(), 64u);
    EXPECT_NE(credencial, outra);

    const struct {
        std::string credencial, empresa, serie;
        uint32_t usuario;
        bool aceita;
    } casos[] = {
        {credencial, "DEMO", kSerie, 2, true},
        {credencial, "DEMO", "zv2026ecf00000000001", 2, true},  // serials differ in case only
        {credencial, "DEMO", "ZV2026ECF00000000002", 2, false},
        {credencial, "OUTRA", kSerie, 2, false},
        {credencial, "DEMO", kSerie, 1, true},  // the till's operator after a change
        {outra, "DEMO", kSerie, 2, false},
        {credencial.substr(0, 63), "DEMO", kSerie, 2, false},
        {std::string(64, '0'), "DEMO", kSerie, 2, false},
        {std::string(64, 'z'), "DEMO", kSerie, 2, false},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(credenciais.Confere(c.credencial, c.empresa, c.serie, c.usuario), c.aceita)
            << c.empresa << " " << c.serie << " " << c.usuario;
    }

    // A new credential replaces the till's earlier one.
    const std::string nova = credenciais.Emite("DEMO", kSerie, 2);
    EXPECT_FALSE(credenciais.Confere(credencial, "DEMO", kSerie, 2));
    EXPECT_TRUE(credenciais.Confere(nova, "DEMO", kSerie, 2));

    // Revoked by another instance on the same file (vbservidor --revoga).
    CCredenciaisCaixa outroProcesso(pasta.Arquivo("credenciais.txt"));
    EXPECT_TRUE(outroProcesso.Revoga("DEMO", kSerie));
    EXPECT_FALSE(outroProcesso.Revoga("DEMO", kSerie));
    EXPECT_FALSE(credenciais.Confere(nova, "DEMO", kSerie, 2));
    EXPECT_TRUE(credenciais.Confere(outra, "DEMO", "ZV2026ECF00000000002", 2));
}

TEST(CCredenciaisCaixa, GuardaSoODigestEmArquivoPrivado) {
    PastaTemporaria pasta;
    const std::string arquivo = pasta.Arquivo("credenciais.txt");
    CCredenciaisCaixa credenciais(arquivo);
    const std::string credencial = credenciais.Emite("DEMO", kSerie, 2);
    ASSERT_FALSE(credencial.empty());
    EXPECT_TRUE(Privado(arquivo));
    const std::string texto = Conteudo(arquivo);
    EXPECT_EQ(texto.find(credencial), std::string::npos);
    EXPECT_EQ(texto.find(credencial.substr(0, 16)), std::string::npos);
    EXPECT_NE(texto.find("DEMO\tZV2026ECF00000000001\t2\t"), std::string::npos);
    // Names that could break the file are refused.
    EXPECT_EQ(credenciais.Emite("DE\tMO", kSerie, 2), "");
    EXPECT_EQ(credenciais.Emite("DEMO", "A\nB", 2), "");

    // A store others may write could hold a digest of theirs: nothing is
    // accepted from it, and nothing issued into it.
    sistemaarquivos::RemoveArquivo(arquivo);
    ASSERT_TRUE(gravacao::Grava(arquivo, texto, 0664));
    EXPECT_FALSE(credenciais.Confere(credencial, "DEMO", kSerie, 2));
    EXPECT_EQ(credenciais.Emite("DEMO", kSerie, 2), "");
}

class CredencialCaixa : public ServidorDemoTeste {
protected:
    void SetUp() override {
        ServidorDemoTeste::SetUp();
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

    std::string arquivoServidor_;
    std::shared_ptr<CCredenciaisCaixa> credenciais_;
};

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

// After an operator change the till restarts as the new operator: the
// credential belongs to the till, and the session to that operator.
TEST_F(CredencialCaixa, RecomecoAposTrocaDeOperadorAbreSessaoDoNovo) {
    ASSERT_NO_FATAL_FAILURE(PrimeiroLogin());
    CQHDadosUsuario usuario;
    ASSERT_EQ(CCredencialCaixa::Troca(kEmpresa, kSerie, kSupervisor, &usuario), 0);
    EXPECT_EQ(usuario.GetApelido(), "SUPERVISOR");
    EXPECT_EQ(usuario.GetPonteiroUsuario(), kSupervisor);
    EXPECT_TRUE(CCredencialCaixa::Existe());
}

TEST_F(CredencialCaixa, RecusadaPeloServidorEApagadaParaPedirLogin) {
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
        if (c.revoga) {
            ASSERT_TRUE(CCredenciaisCaixa(arquivoServidor_).Revoga(kEmpresa, kSerie));
        }
        CQHDadosUsuario usuario;
        EXPECT_EQ(CCredencialCaixa::Troca(c.empresa, c.serie, c.usuario, &usuario),
                  canal::kLoginRecusado)
            << c.caso;
        EXPECT_TRUE(CSessaoCanal::Token().empty()) << c.caso;
        EXPECT_FALSE(CCredencialCaixa::Existe()) << c.caso;
    }
    // Nothing kept: the till sells on its local base until a login.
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

}  // namespace
