#include "vbcaixa/telas/VbCaixaApp.h"

#include <cstring>
#include <exception>
#include <string>

#include "framework/BibliotecaRemota.h"
#include "framework/QHZVFCMainFrame.h"
#include "vbcaixa/logica/InicializacaoCaixa.h"
#include "vbcaixa/logica/RegistrosPAFCaixa.h"
#include "vbcaixa/telas/JanelasCaixa.h"
#include "vbcaixa/telas/RegistraTelasCaixa.h"
#include "vbcaixa/telas/VbCaixaDoc.h"
#include "vbnucleo/base/QHTrace.h"
#include "vbnucleo/registros/QHDadosUsuario.h"
#include "vbtelas/cadastros/QHControleSincronizacao.h"

CVbCaixaApp::CVbCaixaApp() : m_controle(std::make_unique<CQHControleSincronizacao>()) {
    GetPrograma().SetTitulo(kTitulo);
}

CVbCaixaApp::~CVbCaixaApp() = default;

CVbCaixaApp* CVbCaixaApp::Atual() { return dynamic_cast<CVbCaixaApp*>(wxApp::GetInstance()); }

bool CVbCaixaApp::OnInit() {
    GravaTrace("BOOL CVbCaixaApp::InitInstance(void)\n");
    RegistraTelasCaixa();
    RegistraArquivosPAF();
    if (!CQHZVVelmoApp::OnInit()) return false;
    if (CQHZVFCMainFrame* moldura = GetMoldura()) moldura->Maximize(true);
    MostraConexao();
    return true;
}

void CVbCaixaApp::RegistraArquivosPAF() {
    CRegistrosPAFCaixa::Registra(*m_controle, [] {
        const CVbCaixaApp* app = CVbCaixaApp::Atual();
        return app != nullptr && app->GetConectado();
    });
}

void CVbCaixaApp::SetConectado(bool conectado) {
    m_conectado = conectado;
    MostraConexao();
}

void CVbCaixaApp::MostraConexao() {
    CQHZVFCMainFrame* moldura = GetMoldura();
    if (moldura == nullptr || moldura->GetStatusBar() == nullptr) return;
    moldura->SetStatusText(m_conectado ? wxString()
                                       : wxString::FromUTF8("Não conectado ao servidor"));
}

CQHZVFCDocument* CVbCaixaApp::CriaDocumento() { return new CVbCaixaDoc(*m_controle); }
wxView* CVbCaixaApp::CriaVisao() { return CriaVisaoCaixa(); }
CQHZVFCMainFrame* CVbCaixaApp::CriaMoldura(wxDocManager* gerenciador) {
    return CriaMolduraCaixa(gerenciador, kTitulo);
}

void CVbCaixaApp::LeLinhaComando(const CQHZVFCParametros& parametros) {
    GravaTrace("void CVbCaixaApp::ParseCommandLine(CCommandLineInfo&)\n");
    CQHZVVelmoApp::LeLinhaComando(parametros);
    if (!CInicializacaoCaixa::LeIdentidadeControle(*m_controle, *GetProgramaVelmo().GetAppInfo())) {
        return;
    }
    // A restart without a login: the kept credential opens the operator's
    // session on the server, so uploads go on; without it the till sells on
    // its local base alone.
    const REG_QH_CTRL_REPLICADO& registro = m_controle->GetRegCtrlReplicado();
    const std::string serie(registro.NumeroSerial,
                            strnlen(registro.NumeroSerial, sizeof registro.NumeroSerial));
    CQHDadosUsuario operador;
    const long status = CBibliotecaRemota::Entrada().trocaCredencial(
        CQHControleSincronizacao::LeEmpresaControle(registro), serie, registro.PonteiroUsuario,
        &operador);
    operador.LimparSenha();
    m_conectado = status == 0;
    if (!m_conectado) GravaTrace("Caixa sem conexao com o servidor: %ld\n", status);
}

void CVbCaixaApp::Fechar() {
    GravaTrace("void CVbCaixaApp::Fechar(void)\n");
    if (wxWindow* janela = GetTopWindow()) {
        janela->GetEventHandler()->CallAfter([janela] { janela->Close(); });
        return;
    }
    ExitMainLoop();
}
