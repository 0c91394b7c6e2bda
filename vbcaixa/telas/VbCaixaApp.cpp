#include "vbcaixa/telas/VbCaixaApp.h"

#include <wx/dialog.h>
#include <wx/evtloop.h>
#include <wx/timer.h>

#include <cstring>
#include <exception>
#include <string>

#include "framework/BibliotecaRemota.h"
#include "framework/QHZVFCMainFrame.h"
#include "framework/QHZVVelmoAppInfo.h"
#include "plataforma/Relogio.h"
#include "vbcaixa/logica/AvisoEnvioCaixa.h"
#include "vbcaixa/logica/ServicosCaixa.h"
#include "vbcaixa/logica/InicializacaoCaixa.h"
#include "vbcaixa/logica/RegistrosPAFCaixa.h"
#include "vbcaixa/telas/JanelasCaixa.h"
#include "vbcaixa/telas/RegistraTelasCaixa.h"
#include "vbcaixa/telas/VbCaixaDoc.h"
#include "vbnucleo/base/QHMensagens.h"
#include "vbnucleo/base/QHTrace.h"
#include "vbnucleo/registros/QHDadosUsuario.h"
#include "vbtelas/cadastros/QHControleSincronizacao.h"
#include "vbtelas/kit/ApresentadorWx.h"

CVbCaixaApp::CVbCaixaApp() : m_controle(std::make_unique<CQHControleSincronizacao>()) {
    GetPrograma().SetTitulo(kTitulo);
    // A close asked while a dialog ran is done at an idle moment of the
    // main loop once the dialog is gone.
    Bind(wxEVT_IDLE, [this](wxIdleEvent& evento) {
        evento.Skip();
        FechaNoLacoPrincipal();
    });
}

CVbCaixaApp::~CVbCaixaApp() = default;

namespace {

constexpr int kIntervaloEnvioMs = 5000;

// A dialog in front of the sale screen: a notice now would come over it.
bool DialogoAberto() {
    for (wxWindow* janela : wxTopLevelWindows) {
        if (auto* dialogo = dynamic_cast<wxDialog*>(janela); dialogo && dialogo->IsShown())
            return true;
    }
    return false;
}

}  // namespace

CVbCaixaApp* CVbCaixaApp::Atual() { return dynamic_cast<CVbCaixaApp*>(wxApp::GetInstance()); }

bool CVbCaixaApp::OnInit() {
    GravaTrace("BOOL CVbCaixaApp::InitInstance(void)\n");
    RegistraTelasCaixa();
    RegistraArquivosPAF();
    if (!CQHZVVelmoApp::OnInit()) return false;
    if (CQHZVFCMainFrame* moldura = GetMoldura()) moldura->Maximize(true);
    MostraConexao();
    m_aviso = std::make_unique<CAvisoEnvioCaixa>(CAvisoEnvioCaixa::LeMinutosAviso());
    m_relogioEnvio = std::make_unique<wxTimer>();
    m_relogioEnvio->Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
        try {
            AcompanhaEnvio();
        } catch (const std::exception& erro) {
            GravaTrace("AcompanhaEnvio: %s\n", erro.what());
        }
    });
    m_relogioEnvio->Start(kIntervaloEnvioMs);
    return true;
}

int CVbCaixaApp::OnExit() {
    m_relogioEnvio.reset();
    return CQHZVVelmoApp::OnExit();
}

void CVbCaixaApp::AcompanhaEnvio() {
    CVbCaixaDoc* documento = CVbCaixaDoc::Atual();
    if (documento == nullptr || !m_aviso || m_avisando) return;
    CServicosCaixa& servicos = documento->GetServicos();
    const bool cupomAberto = servicos.MotorInicializado() && servicos.CupomAberto();
    const CAvisoEnvioCaixa::Resultado r =
        m_aviso->Avalia(servicos.GetSincronizacao().GetEstadoEnvio(), Relogio::Atual().Ticks(),
                        !cupomAberto && !DialogoAberto());
    if (r.renovada) m_conectado = true;
    if (r.falhando != m_envioFalhando || r.renovada) {
        m_envioFalhando = r.falhando;
        MostraConexao();
    }
    if (!r.avisa) return;
    m_avisando = true;
    MostraMensagemTexto(TIPO_MENSAGEM_AVISO,
                        CAvisoEnvioCaixa::TextoAviso(CAvisoEnvioCaixa::LeMinutosAviso()));
    m_avisando = false;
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
    if (!m_conectado) {
        moldura->SetStatusText(TextoParaWx("Não conectado ao servidor"));
    } else {
        moldura->SetStatusText(m_envioFalhando ? TextoParaWx(CAvisoEnvioCaixa::kTextoStatus)
                                               : wxString());
    }
}

CQHZVFCDocument* CVbCaixaApp::CriaDocumento() { return new CVbCaixaDoc(*m_controle); }
wxView* CVbCaixaApp::CriaVisao() { return CriaVisaoCaixa(); }
CQHZVFCMainFrame* CVbCaixaApp::CriaMoldura(wxDocManager* gerenciador) {
    return CriaMolduraCaixa(gerenciador, kTitulo);
}

void CVbCaixaApp::LeLinhaComando(const CQHZVFCParametros& parametros) {
    GravaTrace("void CVbCaixaApp::ParseCommandLine(CCommandLineInfo&)\n");
    CQHZVVelmoApp::LeLinhaComando(parametros);
    CQHZVVelmoAppInfo& info = *GetProgramaVelmo().GetAppInfo();
    const bool doLancador = info.m_linhaComando;
    using I = CInicializacaoCaixa::Identidade;
    const I identidade = CInicializacaoCaixa::LeIdentidadeControle(*m_controle, info);
    // The launcher's session serves its own user: nothing more to open.
    if (identidade != I::Controle) return;
    // A launcher of another company than the local base's: its session is
    // not this till's.
    if (doLancador) CBibliotecaRemota::Entrada().defineSessao(std::string());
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
    m_fechamentoPedido = true;
    CallAfter([this] { FechaNoLacoPrincipal(); });
}

void CVbCaixaApp::FechaNoLacoPrincipal() {
    if (!m_fechamentoPedido) return;
    // Posted work also runs inside a dialog's own loop and inside a yield:
    // the frame closed there would delete, with its children, the dialog
    // (the message boxes and waits live on their caller's stack) or the
    // document whose code is still running.
    const wxEventLoopBase* laco = wxEventLoopBase::GetActive();
    if (laco == nullptr || !laco->IsMain() || laco->IsYielding()) return;
    m_fechamentoPedido = false;
    if (wxWindow* janela = GetTopWindow()) {
        janela->Close();
        return;
    }
    ExitMainLoop();
}
