// Screen smoke test of a module program under Xvfb: started without company
// and user, it shows the company list and the login of the server program
// on loopback over the demo ERP company. A robot on the idle events plays
// the person at the machine; each case runs in its own process.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <wx/app.h>
#include <wx/init.h>
#include <wx/listbox.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/PosicaoJanela.h"
#include "framework/QHZVFCPrograma.h"
#include "vbnucleo/canal/CanalCliente.h"
#include "framework/QHZVVelmoMainFrame.h"
#include "plataforma/GravacaoAtomica.h"
#include "plataforma/Registro.h"
#include "test/smoke/programa_minimo/ProgramaMinimo.h"
#include "test/support/AcessoTeste.h"
#include "test/support/EmpresaDemoTeste.h"
#include "test/support/FachadaRemotaTeste.h"
#include "test/support/PastaTemporaria.h"
#include "test/support/ProcessoFilho.h"
#include "test/support/ServidorCanalTeste.h"
#include "vbnucleo/arquivos/RegVersao.h"
#include "vbnucleo/canal/QHAcessoEncaminhado.h"
#include "vbnucleo/integracao/QHAtualizaDadosVelmo.h"
#include "vbnucleo/local/QHAcessoLocal.h"
#include "vbnucleo/registros/QHDadosMestre.h"
#include "vbnucleo/remoto/QHAcessoServidor.h"
#include "vbservidor/logica/ProgramaServidor.h"
#include "vbtelas/cadastros/QHEmpresaDlg.h"
#include "vbtelas/cadastros/QHUsuarioDlg.h"
#include "vbtelas/kit/ApresentadorWx.h"
#include "vbtelas/kit/ConsultaTela.h"
#include "vbtelas/kit/FabricaTelas.h"
#include "vbtelas/kit/QHZVStatusBar.h"

namespace {

// Records every box and answers its default button; writes the numbers to
// the report.
class ApresentadorRegistro : public Apresentador {
public:
    int Mostra(const CaixaMensagem& caixa) override {
        numeros.push_back(caixa.numero);
        return BotaoPadrao(caixa.estilo);
    }
    void MostraErroFatal(const CaixaMensagem& caixa) override { fatais.push_back(caixa.texto); }
    std::vector<int32_t> numeros;
    std::vector<std::string> fatais;
};

// The person at the machine: one step per state of the screens.
struct Roteiro {
    std::vector<std::string> senhas;  // tried in order
    bool linhaComando = false;        // -E, -U and -L of a real login's session
    bool comToken = false;            // ... with the launcher's token file
    bool cancelaLogin = false;
    std::size_t tentativas = 0;
    int cancelamentos = 0;
    int dialogos = 0;  // login boxes seen
    // OK pressed on the company box as it opens, before its own automatic
    // OK for a single company runs.
    bool okAoAbrir = false;
    int loginsJuntos = 0;  // most login boxes shown at once
};

class AppTeste : public CProgramaMinimoApp {
public:
    Roteiro roteiro;
    ApresentadorRegistro* apresentador = nullptr;
    std::vector<std::string> relatorio;

    bool OnInit() override {
        Bind(wxEVT_IDLE, &AppTeste::OnOcioso, this);
        return CProgramaMinimoApp::OnInit();
    }

    // As the company box shows, a timer (run by the loop before its idle
    // time, where the box's own automatic OK waits) presses OK: a person's
    // Enter arriving first.
    int FilterEvent(wxEvent& evento) override {
        if (roteiro.okAoAbrir && evento.GetEventType() == wxEVT_SHOW &&
            static_cast<wxShowEvent&>(evento).IsShown()) {
            if (auto* lista = dynamic_cast<CQHEmpresaDlg*>(evento.GetEventObject())) {
                roteiro.okAoAbrir = false;
                m_enter.Bind(wxEVT_TIMER, [lista](wxTimerEvent&) {
                    wxCommandEvent ok(wxEVT_BUTTON, IDOK);
                    ok.SetEventObject(lista->FindWindow(IDOK));
                    lista->GetEventHandler()->ProcessEvent(ok);
                });
                m_enter.StartOnce(1);
            }
        }
        return CProgramaMinimoApp::FilterEvent(evento);
    }

protected:
    // The server lives in this process: the server objects' facades reach
    // the session of the call, the program's own reach the channel.
    void RegistraBackEnds() override {
        CQHAcesso::DefineFabricaBackEnd([](bool local) -> std::unique_ptr<CQHAcessoBase> {
            if (local) return std::make_unique<CQHAcessoLocal>();
            if (CQHAcessoBase* atual = CQHAcessoEncaminhado::DaChamadaAtual())
                return std::make_unique<CQHAcessoEncaminhado>(*atual);
            return std::make_unique<CQHAcessoServidor>();
        });
    }

    // The kit has just installed its presenter: the recording one takes
    // over before the start-up can show a box. A box shown before the first
    // idle event went to a real dialog that nobody closes.
    CQHZVFCMainFrame* CriaMoldura(wxDocManager* gerenciador) override {
        if (apresentador) Apresentador::Define(apresentador);
        return CProgramaMinimoApp::CriaMoldura(gerenciador);
    }

private:
    void OnOcioso(wxIdleEvent& evento) {
        evento.Skip();
        // The presenter the kit installed gives way to the recording one.
        if (apresentador && &Apresentador::Atual() != apresentador) Apresentador::Define(apresentador);
        int logins = 0;
        for (wxWindow* janela : wxTopLevelWindows)
            if (janela->IsShown() && dynamic_cast<CQHUsuarioDlg*>(janela)) ++logins;
        roteiro.loginsJuntos = std::max(roteiro.loginsJuntos, logins);
        // The innermost login box: the last one opened.
        CQHUsuarioDlg* aberto = nullptr;
        for (wxWindow* janela : wxTopLevelWindows) {
            auto* login = dynamic_cast<CQHUsuarioDlg*>(janela);
            if (login && login->IsShown() && login->IsModal()) aberto = login;
        }
        if (aberto) {
            Login(*aberto);
            evento.RequestMore();
            return;
        }
        for (wxWindow* janela : wxTopLevelWindows) {
            auto* lista = dynamic_cast<CQHEmpresaDlg*>(janela);
            if (lista && lista->IsShown() && lista->IsModal() && roteiro.cancelamentos > 0) {
                Clica(*lista, IDCANCEL);
                return;
            }
        }
        evento.RequestMore();
    }

    void Login(CQHUsuarioDlg& login) {
        if (&login != m_ultimoLogin) {
            m_ultimoLogin = &login;
            ++roteiro.dialogos;
        }
        if (roteiro.cancelaLogin || roteiro.tentativas >= roteiro.senhas.size()) {
            ++roteiro.cancelamentos;
            Clica(login, IDCANCEL);
            return;
        }
        static_cast<wxTextCtrl*>(login.FindWindow(IDC_USUARIO_NOME))->ChangeValue("supervisor");
        static_cast<wxTextCtrl*>(login.FindWindow(IDC_USUARIO_SENHA))
            ->ChangeValue(roteiro.senhas[roteiro.tentativas++]);
        Clica(login, IDOK);
    }

    CQHUsuarioDlg* m_ultimoLogin = nullptr;
    wxTimer m_enter;

    static void Clica(wxWindow& janela, int id) {
        wxCommandEvent clique(wxEVT_BUTTON, id);
        clique.SetEventObject(janela.FindWindow(id));
        janela.GetEventHandler()->AddPendingEvent(clique);
    }
};

// Prepares the demo company and its server in this (child) process.
struct Ambiente {
    explicit Ambiente(const PastaTemporaria& pasta) {
        setenv("VB_REGISTRY", pasta.Arquivo("registro").c_str(), 1);
        ok = empresa_demo_teste::Prepara(pasta);
        // The login box sends the password upper-cased, as the ERP expects:
        // the demo users get upper-case passwords here.
        ok = ok && velmo_erp::CriaBaseDemo(pasta.Arquivo("velmo.db"), {"SUP123", "CX456", "VD789"},
                                           true) == velmo_erp::ResultadoDemo::Criada;
        REG_QH_VERSAO v{};
        v.DataCriacao = 20120101;
        v.VersaoECF = kVersaoBaseDados;
        std::memcpy(&v.VersaoMestre, kVersoesGrupo, sizeof kVersoesGrupo);
        std::ofstream(pasta.Arquivo("dados") + "/QHVERSAO.DAT", std::ios::binary)
            .write(reinterpret_cast<const char*>(&v), sizeof v);
        {
            CInstalaAcessoTeste memoria;
            CQHDadosMestre mestre;
            const uint32_t codigoCliente = 1;
            std::memcpy(mestre.GetDados().Reservado0, &codigoCliente, sizeof codigoCliente);
            memoria.Dados().DefineRegistro(0, mestre);
            CQHAtualizaDadosVelmo atualizacao;
            ok = ok && atualizacao.Inicializa("DEMO", 1, 1) == 0 &&
                 atualizacao.AtualizaDados(0x7FFF) == 0;
        }
        servidor = std::make_unique<CServidorCanalTeste>(CProgramaServidor::FabricaBackEnd());
        // The helper's own checks do not reach the parent from this child:
        // a server that did not start is told apart from a refused login.
        servidorOk = servidor->Porta() > 0 &&
                     Registro::LeNumero(Colmeia::Maquina, ConfiguracaoCanal::kChave, "Porta") ==
                         static_cast<uint32_t>(servidor->Porta());
    }
    bool ok = false;
    bool servidorOk = false;
    std::unique_ptr<CServidorCanalTeste> servidor;
};

// Runs the program with the robot's script; the report lines of the child
// go to a file the parent reads.
int Executa(const PastaTemporaria& pasta, const Roteiro& roteiro) {
    Ambiente ambiente(pasta);
    std::ofstream relatorio(pasta.Arquivo("relatorio.txt"));
    if (!ambiente.ok) {
        relatorio << "ambiente\n";
        return 10;
    }
    if (!ambiente.servidorOk) {
        relatorio << "servidor\n";
        return 10;
    }
    std::vector<std::string> argumentos = {"ProgramaMinimo"};
    if (roteiro.linhaComando) {
        // The launcher's part: a login, its token in a 0600 file.
        CQHAcesso::DefineFabricaBackEnd([](bool) -> std::unique_ptr<CQHAcessoBase> {
            if (CQHAcessoBase* atual = CQHAcessoEncaminhado::DaChamadaAtual())
                return std::make_unique<CQHAcessoEncaminhado>(*atual);
            return std::make_unique<CQHAcessoServidor>();
        });
        CFachadaTeste fachada;
        fachada.Inicializa(DadosInicializa(""), false);
        CQHDadosUsuario usuario;
        usuario.SetApelido("SUPERVISOR");
        usuario.SetSenha("SUP123");
        if (const long status = fachada.FazLogin(DadosInicializa("DEMO"), &usuario); status < 0) {
            CQHDadosErro* erro = fachada.GetUltimoErro();
            relatorio << "login " << std::hex << status << std::dec << " codigo "
                      << erro->GetCodigoErro() << " servidor " << erro->GetCodigoServidor() << " "
                      << erro->GetMensagemErro() << "\n";
            return 12;
        }
        const std::string arquivo = pasta.Arquivo("sessao");
        if (roteiro.comToken) {
            if (!gravacao::Grava(arquivo, CSessaoCanal::Token())) return 13;
            chmod(arquivo.c_str(), 0600);
            setenv(kVariavelTokenLancador, arquivo.c_str(), 1);
        }
        CSessaoCanal::Limpa();
        argumentos.push_back("-EDEMO");
        argumentos.push_back("-U" + std::to_string(usuario.GetPonteiroUsuario()));
        argumentos.push_back("-L1");
    }
    auto* app = new AppTeste();
    app->roteiro = roteiro;
    ApresentadorRegistro apresentador;
    app->apresentador = &apresentador;
    wxApp::SetInstance(app);
    std::vector<char*> argv;
    for (std::string& a : argumentos) argv.push_back(a.data());
    argv.push_back(nullptr);
    int argc = static_cast<int>(argumentos.size());
    if (!wxEntryStart(argc, argv.data())) return 11;
    const bool iniciou = app->CallOnInit();
    relatorio << "iniciou " << iniciou << "\n";
    relatorio << "consultas " << CFabricaTelas::Existe(IDD_CONSULTA_FILIAL) << "\n";
    relatorio << "dialogo " << app->roteiro.dialogos << "\n";
    relatorio << "juntos " << app->roteiro.loginsJuntos << "\n";
    relatorio << "cancelados " << app->roteiro.cancelamentos << "\n";
    for (int32_t n : apresentador.numeros) relatorio << "mensagem " << n << "\n";
    for (const std::string& f : apresentador.fatais) relatorio << "fatal " << f << "\n";
    if (iniciou) {
        auto* moldura = static_cast<CQHZVVelmoMainFrame*>(app->GetMoldura());
        relatorio << "titulo " << TextoDeWx(moldura->GetTitle()) << "\n";
        relatorio << "visivel " << moldura->IsShown() << "\n";
        CQHZVStatusBar* barra = moldura->GetBarraStatus();
        if (barra) {
            for (int i = 0; i < barra->GetFieldsCount(); ++i)
                relatorio << "barra " << TextoDeWx(barra->GetStatusText(i)) << "\n";
        }
        moldura->SetSize(20, 30, 640, 480);
        app->CallAfter([moldura] { moldura->Close(true); });
        app->OnRun();
        relatorio << "posicao "
                  << PerfilPrograma(CProgramaMinimoApp::kTitulo).LeTexto("Settings", "Janela")
                  << "\n";
    }
    app->OnExit();
    wxEntryCleanup();
    Apresentador::Define(nullptr);
    return 0;
}

std::vector<std::string> Linhas(const PastaTemporaria& pasta) {
    std::ifstream entrada(pasta.Arquivo("relatorio.txt"));
    std::vector<std::string> linhas;
    for (std::string linha; std::getline(entrada, linha);) linhas.push_back(linha);
    return linhas;
}

// The child's report as it stands, for a failure's message.
std::string Relatorio(const PastaTemporaria& pasta) {
    std::string texto;
    for (const std::string& linha : Linhas(pasta)) texto += linha + "\n";
    return texto;
}

bool Tem(const std::vector<std::string>& linhas, const std::string& inicio) {
    for (const std::string& l : linhas)
        if (l.rfind(inicio, 0) == 0) return true;
    return false;
}

std::string Valor(const std::vector<std::string>& linhas, const std::string& chave) {
    for (const std::string& l : linhas)
        if (l.rfind(chave + " ", 0) == 0) return l.substr(chave.size() + 1);
    return "";
}

TEST(ProgramaMinimo, RightPasswordOpensTheCompanyAndKeepsThePlacement) {
    PastaTemporaria pasta;
    Roteiro roteiro;
    roteiro.senhas = {"sup123"};
    Filho filho([&](Filho&) { return Executa(pasta, roteiro); });
    ASSERT_EQ(filho.Termina(), 0) << Relatorio(pasta);
    const auto linhas = Linhas(pasta);
    EXPECT_EQ(Valor(linhas, "iniciou"), "1");
    EXPECT_FALSE(Tem(linhas, "mensagem")) << Valor(linhas, "mensagem");
    EXPECT_FALSE(Tem(linhas, "fatal")) << Valor(linhas, "fatal");
    // The look-up beside a report's "Filial" opened nothing in the launcher:
    // every program has the look-up dialogs.
    EXPECT_EQ(Valor(linhas, "consultas"), "1");
    EXPECT_EQ(Valor(linhas, "titulo").rfind("Programa Minimo - ", 0), 0u) << Valor(linhas, "titulo");
    // The company name of the initialisation exchange follows the title.
    EXPECT_GT(Valor(linhas, "titulo").size(), std::strlen("Programa Minimo - "));
    EXPECT_EQ(Valor(linhas, "visivel"), "1");
    bool barraComEmpresa = false;
    for (const std::string& l : linhas)
        if (l.rfind("barra ", 0) == 0 && l.find("DEMO") != std::string::npos) barraComEmpresa = true;
    EXPECT_TRUE(barraComEmpresa);
    const auto posicao = LePosicaoJanela(Valor(linhas, "posicao"));
    ASSERT_TRUE(posicao) << Valor(linhas, "posicao");
    EXPECT_EQ(posicao->direita - posicao->esquerda, 640);
    EXPECT_EQ(posicao->base - posicao->topo, 480);
}

TEST(ProgramaMinimo, WrongPasswordShows12ThenTheRightOneOpens) {
    PastaTemporaria pasta;
    Roteiro roteiro;
    roteiro.senhas = {"errada", "sup123"};
    Filho filho([&](Filho&) { return Executa(pasta, roteiro); });
    ASSERT_EQ(filho.Termina(), 0) << Relatorio(pasta);
    const auto linhas = Linhas(pasta);
    EXPECT_EQ(Valor(linhas, "mensagem"), "12");
    EXPECT_EQ(Valor(linhas, "iniciou"), "1");
}

// An OK on the single-company box before its automatic one opens one login
// box, not two (the second took no key and the login never completed).
TEST(ProgramaMinimo, OkBeforeTheAutomaticOneOpensOneLoginBox) {
    PastaTemporaria pasta;
    Roteiro roteiro;
    roteiro.senhas = {"sup123"};
    roteiro.okAoAbrir = true;
    Filho filho([&](Filho&) { return Executa(pasta, roteiro); });
    ASSERT_EQ(filho.Termina(), 0) << Relatorio(pasta);
    const auto linhas = Linhas(pasta);
    EXPECT_EQ(Valor(linhas, "juntos"), "1");
    // No login box after the one that logged in.
    EXPECT_EQ(Valor(linhas, "cancelados"), "0");
    EXPECT_EQ(Valor(linhas, "iniciou"), "1");
}

TEST(ProgramaMinimo, CancelledCompanyDialogEndsWithoutWindow) {
    PastaTemporaria pasta;
    Roteiro roteiro;
    roteiro.cancelaLogin = true;
    Filho filho([&](Filho&) { return Executa(pasta, roteiro); });
    ASSERT_EQ(filho.Termina(), 0) << Relatorio(pasta);
    const auto linhas = Linhas(pasta);
    EXPECT_EQ(Valor(linhas, "iniciou"), "0");
    EXPECT_FALSE(Tem(linhas, "titulo"));
    EXPECT_FALSE(Tem(linhas, "fatal")) << Valor(linhas, "fatal");
}

TEST(ProgramaMinimo, CommandLineIdentityWithTheLaunchersTokenSkipsTheDialog) {
    PastaTemporaria pasta;
    Roteiro roteiro;
    roteiro.linhaComando = true;
    roteiro.comToken = true;
    roteiro.cancelaLogin = true;
    Filho filho([&](Filho&) { return Executa(pasta, roteiro); });
    ASSERT_EQ(filho.Termina(), 0) << Relatorio(pasta);
    const auto linhas = Linhas(pasta);
    EXPECT_EQ(Valor(linhas, "iniciou"), "1");
    EXPECT_EQ(Valor(linhas, "dialogo"), "0");
    EXPECT_FALSE(Tem(linhas, "fatal")) << Valor(linhas, "fatal");
}

// A user number on a command line alone logs nobody in: the login runs.
TEST(ProgramaMinimo, CommandLineIdentityWithoutTokenAsksForTheLogin) {
    PastaTemporaria pasta;
    Roteiro roteiro;
    roteiro.linhaComando = true;
    roteiro.cancelaLogin = true;
    Filho filho([&](Filho&) { return Executa(pasta, roteiro); });
    ASSERT_EQ(filho.Termina(), 0) << Relatorio(pasta);
    const auto linhas = Linhas(pasta);
    EXPECT_EQ(Valor(linhas, "iniciou"), "0");
    EXPECT_EQ(Valor(linhas, "dialogo"), "1");
}

}  // namespace
