// Screen smoke test of the till under Xvfb: started on a control file (no
// company dialog) over the in-memory test back end, with no printer, the
// main window opens, the start-up asks 482, the answer No closes it. The
// installation's lock of the program is held while it runs.

#include <gtest/gtest.h>
#include <unistd.h>
#include <wx/app.h>
#include <wx/init.h>
#include <wx/menu.h>
#include <wx/timer.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "framework/QHZVFCMainFrame.h"
#include "plataforma/Processo.h"
#include "plataforma/Registro.h"
#include "plataforma/TiposWin.h"
#include "plataforma/TravaExecucao.h"
#include "test/support/AcessoTeste.h"
#include "test/support/PastaTemporaria.h"
#include "test/support/ProcessoFilho.h"
#include "vbcaixa/telas/VbCaixaApp.h"
#include "vbnucleo/registros/QHDadosInfVersao.h"
#include "vbnucleo/registros/QHDadosInicializacaoOut.h"
#include "vbnucleo/registros/QHDadosUsuarioPermissao.h"
#include "vbtelas/cadastros/QHControleSincronizacao.h"
#include "vbtelas/kit/ApresentadorWx.h"
#include "vbtelas/kit/DialogoMensagemWx.h"
#include "vbtelas/kit/ProcessManager.h"

namespace {

// Records every box; a Yes/No question is answered No.
class ApresentadorRegistro : public Apresentador {
public:
    int Mostra(const CaixaMensagem& caixa) override {
        numeros.push_back(caixa.numero);
        if (caixa.numero == 0) textos.push_back(caixa.texto);
        if ((caixa.estilo & 0xF) == MB_YESNO) return IDNO;
        return BotaoPadrao(caixa.estilo);
    }
    void MostraErroFatal(const CaixaMensagem& caixa) override { fatais.push_back(caixa.texto); }
    std::vector<int32_t> numeros;
    std::vector<std::string> textos;
    std::vector<std::string> fatais;
};

class AppTeste : public CVbCaixaApp {
public:
    ApresentadorRegistro* apresentador = nullptr;

    bool OnInit() override {
        Bind(wxEVT_IDLE, [this](wxIdleEvent& e) {
            e.Skip();
            if (apresentador && &Apresentador::Atual() != apresentador)
                Apresentador::Define(apresentador);
        });
        return CVbCaixaApp::OnInit();
    }

protected:
    // The in-memory back end installed by the test stays.
    void RegistraBackEnds() override {}
    // No key answers the identification's box here: the PAF files are
    // tested by the end-to-end test.
    void RegistraArquivosPAF() override {}
};

// Run once the start-up is done, before the main loop.
using DepoisDoInicio = std::function<void(AppTeste&, std::ofstream&)>;

int Executa(const PastaTemporaria& pasta, const DepoisDoInicio& depois = {}) {
    std::ofstream relatorio(pasta.Arquivo("relatorio.txt"));
    setenv("VB_REGISTRY", pasta.Arquivo("registro").c_str(), 1);
    const std::string instalacao = pasta.Arquivo("instalacao");
    std::filesystem::create_directories(instalacao + "/Replicado");
    Registro::GravaTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo", "Mensagens",
                         std::string(VB_SOURCE_DIR) + "/dados");
    Registro::GravaTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo\\RE RUR", "Path", instalacao);
    {
        CQHControleSincronizacao controle;
        REG_QH_CTRL_REPLICADO& registro = controle.GetRegCtrlReplicado();
        std::memset(&registro, 0, sizeof registro);
        registro.PonteiroUsuario = 5;
        CQHControleSincronizacao::GravaEmpresaControle(&registro, "EMP");
        CQHControleSincronizacao::GravaSerialControle(&registro, "ZV01");
        if (controle.GravarArquivoReplicacao() < 0) {
            relatorio << "controle\n";
            return 10;
        }
    }
    CInstalaAcessoTeste acesso;
    CQHDadosInfVersao versao;
    versao.SetVersaoBaseDados(5);
    acesso.Dados().DefineRegistro(0, versao);
    CQHDadosInicializacaoOut saida;
    saida.SetRazaoSocial("Empresa Teste");
    saida.SetNomeUsuario("CAIXA");
    saida.SetNumeroSessao(9);
    acesso.Dados().DefineRegistro(0, saida);
    CQHDadosUsuarioPermissao permissao;
    permissao.SetPonteiroUsuario(5);
    acesso.Dados().DefineRegistro(5, permissao);

    auto* app = new AppTeste();
    ApresentadorRegistro apresentador;
    app->apresentador = &apresentador;
    wxApp::SetInstance(app);
    std::vector<std::string> argumentos = {"vbcaixa"};
    std::vector<char*> argv;
    for (std::string& a : argumentos) argv.push_back(a.data());
    argv.push_back(nullptr);
    int argc = static_cast<int>(argumentos.size());
    if (!wxEntryStart(argc, argv.data())) return 11;
    const bool iniciou = app->CallOnInit();
    relatorio << "iniciou " << iniciou << "\n";
    const std::string trava =
        CProcessManager::CaminhoTrava(instalacao, processo::CaminhoExecutavel());
    pid_t dono = 0;
    relatorio << "trava " << TravaExecucao::Ocupada(trava, &dono) << " " << (dono == getpid())
              << "\n";
    if (iniciou) {
        Apresentador::Define(&apresentador);
        CQHZVFCMainFrame* moldura = app->GetMoldura();
        relatorio << "visivel " << moldura->IsShown() << "\n";
        relatorio << "titulo " << TextoDeWx(moldura->GetTitle()) << "\n";
        relatorio << "menus " << moldura->GetMenuBar()->GetMenuCount() << "\n";
        if (depois) depois(*app, relatorio);
        // A start-up that never ends the program fails the test, not the run.
        wxTimer limite;
        bool esgotado = false;
        limite.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            esgotado = true;
            if (wxWindow* janela = app->GetTopWindow()) janela->Destroy();
            app->ExitMainLoop();
        });
        limite.StartOnce(60000);
        app->OnRun();
        relatorio << "esgotado " << esgotado << "\n";
    }
    for (int32_t n : apresentador.numeros) relatorio << "mensagem " << n << "\n";
    for (const std::string& t : apresentador.textos) relatorio << "texto " << t << "\n";
    for (const std::string& f : apresentador.fatais) relatorio << "fatal " << f << "\n";
    relatorio.flush();
    app->OnExit();
    relatorio << "solta " << TravaExecucao::Ocupada(trava) << "\n";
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

std::string Valor(const std::vector<std::string>& linhas, const std::string& chave) {
    for (const std::string& l : linhas)
        if (l.rfind(chave + " ", 0) == 0) return l.substr(chave.size() + 1);
    return "";
}

TEST(VbCaixa, MainWindowOpensOnTheControlFileAndClosesWhenThePrinterStaysOff) {
    PastaTemporaria pasta;
    Filho filho([&](Filho&) { return Executa(pasta); });
    ASSERT_EQ(filho.Termina(), 0);
    const auto linhas = Linhas(pasta);
    std::string todas;
    for (const auto& l : linhas) todas += l + "\n";
    EXPECT_EQ(Valor(linhas, "iniciou"), "1") << todas;
    EXPECT_EQ(Valor(linhas, "visivel"), "1") << todas;
    EXPECT_EQ(Valor(linhas, "titulo").rfind(CVbCaixaApp::kTitulo, 0), 0u) << todas;
    EXPECT_EQ(Valor(linhas, "menus"), "5") << todas;
    EXPECT_EQ(Valor(linhas, "trava"), "1 1") << todas;
    EXPECT_EQ(Valor(linhas, "solta"), "0") << todas;
    EXPECT_EQ(Valor(linhas, "esgotado"), "0") << todas;
    bool pergunta482 = false;
    for (const auto& l : linhas) pergunta482 = pergunta482 || l == "mensagem 482";
    EXPECT_TRUE(pergunta482) << todas;
    EXPECT_EQ(Valor(linhas, "fatal"), "") << todas;
}

// The start-up that gives up (here the printer stays off) closes the till
// once it is back in the main loop. A message box shown before then, on the
// stack and owned by the frame as every box is, used to have the close run
// inside its own loop: the frame went, and deleted the box under it.
TEST(VbCaixa, CloseAfterAFailedStartWaitsForTheMessageBoxInFront) {
    PastaTemporaria pasta;
    Filho filho([&](Filho&) {
        return Executa(pasta, [](AppTeste& app, std::ofstream& relatorio) {
            CaixaMensagem caixa{0, "Aviso", "RE RUR", MB_OK};
            DialogoMensagemWx dialogo(app.GetMoldura(), caixa);
            int ociosos = 0;
            // A few rounds of the box's loop: the close posted by the
            // start-up has had its turn when the box ends.
            dialogo.Bind(wxEVT_IDLE, [&](wxIdleEvent& e) {
                if (++ociosos < 5) {
                    e.RequestMore();
                    return;
                }
                if (dialogo.IsModal()) dialogo.EndModal(IDOK);
            });
            relatorio << "caixa " << dialogo.Executa() << "\n";
            relatorio << "moldura " << (app.GetTopWindow() == app.GetMoldura()) << "\n";
            relatorio.flush();
        });
    });
    ASSERT_EQ(filho.Termina(), 0) << filho.Fim();
    const auto linhas = Linhas(pasta);
    std::string todas;
    for (const auto& l : linhas) todas += l + "\n";
    EXPECT_EQ(Valor(linhas, "caixa"), std::to_string(IDOK)) << todas;
    EXPECT_EQ(Valor(linhas, "moldura"), "1") << todas;
    // The till still ends, in the main loop.
    EXPECT_EQ(Valor(linhas, "esgotado"), "0") << todas;
    EXPECT_EQ(Valor(linhas, "solta"), "0") << todas;
}

}  // namespace
