// End to end: the ERP stand-in's demo company and the update run make a real
// company base; a till logs in through the channel to the server program's
// own session back end, which asks the ERP.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "plataforma/Registro.h"
#include "simuladores/erp/BaseVelmo.h"
#include "simuladores/erp/DemoVelmo.h"
#include "test/support/AcessoTeste.h"
#include "test/support/FachadaRemotaTeste.h"
#include "test/support/EmpresaDemoTeste.h"
#include "test/support/PastaTemporaria.h"
#include "test/support/RelogioFalso.h"
#include "test/support/ServidorCanalTeste.h"
#include "vbnucleo/arquivos/QHSenhaUsuario.h"
#include "vbnucleo/arquivos/RegVersao.h"
#include "vbnucleo/canal/CodificacaoCanal.h"
#include "vbnucleo/canal/QHAcessoEncaminhado.h"
#include "vbnucleo/canal/StatusCanal.h"
#include "vbnucleo/integracao/QHAtualizaDadosVelmo.h"
#include "vbnucleo/registros/QHDadosMestre.h"
#include "vbnucleo/registros/QHFiltrosVelmo.h"
#include "vbservidor/logica/ProgramaServidor.h"

namespace {

namespace fs = std::filesystem;

class LoginServidor : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("VB_REGISTRY", pasta_.Arquivo("registro").c_str(), 1);
        Relogio::Define(&relogio_);
        const std::string dados = pasta_.Arquivo("dados");
        ASSERT_TRUE(empresa_demo_teste::Prepara(pasta_));
        CQHDadosMestre mestre;
        const uint32_t codigoCliente = 1;
        std::memcpy(mestre.GetDados().Reservado0, &codigoCliente, sizeof codigoCliente);
        acesso_.Dados().DefineRegistro(0, mestre);
        REG_QH_VERSAO v{};
        v.DataCriacao = 20120101;
        v.VersaoECF = kVersaoBaseDados;
        std::memcpy(&v.VersaoMestre, kVersoesGrupo, sizeof kVersoesGrupo);
        std::ofstream(dados + "/QHVERSAO.DAT", std::ios::binary)
            .write(reinterpret_cast<const char*>(&v), sizeof v);
        {
            CQHAtualizaDadosVelmo atualizacao;
            ASSERT_EQ(atualizacao.Inicializa("DEMO", 1, 1), 0);
            ASSERT_EQ(atualizacao.AtualizaDados(0x7FFF), 0);
        }
        // The till's facade reaches the server; the server objects' own
        // facades are the in-memory ones.
        auto memoria = acesso_.PtrDados();
        CQHAcesso::DefineFabricaBackEnd([memoria](bool local) -> std::unique_ptr<CQHAcessoBase> {
            if (local || CQHAcessoEncaminhado::DaChamadaAtual() != nullptr)
                return std::make_unique<CQHAcessoTeste>(memoria);
            return std::make_unique<CQHAcessoServidor>();
        });
        servidor_ = std::make_unique<CServidorCanalTeste>(CProgramaServidor::FabricaBackEnd());
    }
    void TearDown() override {
        servidor_.reset();
        Relogio::Define(nullptr);
        unsetenv("VB_REGISTRY");
    }

    // The login's status; the user it answered and the error record.
    long Login(const std::string& apelido, const std::string& senha, CQHDadosUsuario* usuario,
               std::string* erro) {
        CFachadaTeste fachada;
        fachada.Inicializa(DadosInicializa(""), false);
        usuario->SetApelido(apelido);
        usuario->SetSenha(senha);
        const long status = fachada.FazLogin(DadosInicializa("DEMO"), usuario);
        CEscritorCanal w;
        canal::CodificaErro(w, *fachada.GetUltimoErro());
        *erro = w.Saida();
        return status;
    }

    PastaTemporaria pasta_;
    RelogioFalso relogio_;
    CInstalaAcessoTeste acesso_;
    std::unique_ptr<CServidorCanalTeste> servidor_;
};

TEST_F(LoginServidor, SenhaCertaEntraSenhaErradaRecusadaComoUsuarioDesconhecido) {
    CQHDadosUsuario supervisor;
    std::string erro;
    ASSERT_GE(Login("SUPERVISOR", "SUP123", &supervisor, &erro), 0);
    EXPECT_NE(supervisor.GetPonteiroUsuario(), 0u);
    EXPECT_EQ(supervisor.GetSenha(), "");

    CQHDadosUsuario errado;
    std::string erroSenha;
    const long senhaErrada = Login("SUPERVISOR", "SUP124", &errado, &erroSenha);
    EXPECT_EQ(senhaErrada, canal::kLoginRecusado);
    EXPECT_EQ(errado.GetPonteiroUsuario(), 0u);

    CQHDadosUsuario desconhecido;
    std::string erroUsuario;
    const long usuarioDesconhecido = Login("NINGUEM", "SUP123", &desconhecido, &erroUsuario);
    EXPECT_LT(usuarioDesconhecido, 0);
    // Nothing in the answer tells a wrong password from an unknown user.
    EXPECT_EQ(senhaErrada, usuarioDesconhecido);
    EXPECT_EQ(erroSenha, erroUsuario);
}

// The user search crosses the channel: the password it checks goes to the
// server, the users it answers come back without one.
TEST_F(LoginServidor, ABuscaDeUsuariosConfereASenhaNoServidorENaoADevolve) {
    CFachadaTeste fachada;
    ASSERT_GE(Entra(fachada, "SUPERVISOR", "SUP123", "DEMO"), 0);
    _REG_QH_FILTRO_USUARIOPS filtro{};
    std::strcpy(filtro.Apelido, "supervisor");
    std::strcpy(filtro.Senha, "SUP123");
    filtro.VerificaSenha = 1;
    T_Lista<CQHDadosUsuario> usuarios;
    ASSERT_GE(fachada.BuscaUsuarios(filtro, &usuarios), 0);
    ASSERT_EQ(usuarios.GetQuantidade(), 1);
    EXPECT_NE(usuarios.GetRef(0).GetPonteiroUsuario(), 0u);
    EXPECT_EQ(usuarios.GetRef(0).GetSenha(), "");
    std::strcpy(filtro.Senha, "SUP124");
    T_Lista<CQHDadosUsuario> nenhum;
    EXPECT_GE(fachada.BuscaUsuarios(filtro, &nenhum), 0);
    EXPECT_EQ(nenhum.GetQuantidade(), 0);
}

}  // namespace
