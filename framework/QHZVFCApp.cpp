#include "framework/QHZVFCApp.h"

#include <wx/dialog.h>
#include <wx/weakref.h>

#include <functional>
#include <vector>

#include "framework/BibliotecaRemota.h"
#include "framework/PosicaoJanela.h"
#include "framework/QHZVFCDocument.h"
#include "framework/QHZVFCMainFrame.h"
#include "framework/QHZVFCParametros.h"
#include "framework/RotinasFramework.h"
#include "vbnucleo/acesso/QHAcessoBase.h"
#include "vbnucleo/local/RegistraBackEnds.h"
#include "vbtelas/cadastros/TelasConsulta.h"
#include "vbtelas/kit/ApresentadorWx.h"
#include "vbtelas/kit/ProcessManager.h"
#include "vbtelas/kit/QHBrowserWnd.h"
#include "vbtelas/menufiscal/TelasMenuFiscal.h"

namespace {

// The one template: document and view from the program's makers.
class ModeloDocumento : public wxDocTemplate {
public:
    ModeloDocumento(wxDocManager* gerenciador, std::function<wxDocument*()> documento,
                    std::function<wxView*()> visao)
        : wxDocTemplate(gerenciador, "Documento", "*.*", "", "", "Documento", "Visao", nullptr,
                        nullptr),
          m_documento(std::move(documento)),
          m_visao(std::move(visao)) {}

    wxDocument* DoCreateDocument() override { return m_documento(); }
    wxView* DoCreateView() override { return m_visao(); }

private:
    std::function<wxDocument*()> m_documento;
    std::function<wxView*()> m_visao;
};

// The modal dialog on top, if one runs.
wxWindow* DialogoModal() {
    for (auto it = wxTopLevelWindows.rbegin(); it != wxTopLevelWindows.rend(); ++it) {
        auto* dialogo = wxDynamicCast(*it, wxDialog);
        if (dialogo && dialogo->IsShown() && dialogo->IsModal()) return dialogo;
    }
    return nullptr;
}

// The identification's message comes when its digests are done, over the
// window that has the keyboard by then (the login, as a rule): the box is
// that window's, and the keyboard goes back to it once the box is gone, as
// no window manager may be there to give it back.
void MostraSobreJanelaAtiva(const MensagemIdentificacao& mostra) {
    wxWindow* foco = wxWindow::FindFocus();
    wxWindow* janela = foco ? wxGetTopLevelParent(foco) : DialogoModal();
    wxWeakRef<wxWindow> focoAntes(foco);
    wxWeakRef<wxWindow> janelaAntes(janela);
    mostra(janela);
    if (janelaAntes && janelaAntes->IsShown()) janelaAntes->Raise();
    if (focoAntes && focoAntes->IsShownOnScreen()) focoAntes->SetFocus();
}

// Work already posted goes first (the company dialog's automatic OK that
// opens the login, as a rule): a dialog it opened inside the box's own loop
// would stay above the box, and the box could not end before it.
void MostraIdentificacao(wxApp* app, const MensagemIdentificacao& mostra, int adiamentos) {
    if (app->HasPendingEvents() && adiamentos < 100) {
        app->CallAfter(
            [app, mostra, adiamentos] { MostraIdentificacao(app, mostra, adiamentos + 1); });
        return;
    }
    MostraSobreJanelaAtiva(mostra);
}

}  // namespace

CQHZVFCApp::CQHZVFCApp(std::unique_ptr<CQHZVFCPrograma> programa)
    : m_programa(programa ? std::move(programa) : std::make_unique<CQHZVFCPrograma>()) {
    CQHZVFCPrograma::Define(m_programa.get());
}

CQHZVFCApp::~CQHZVFCApp() {
    LargaCanal();
    if (CQHZVFCPrograma::Atual() == m_programa.get()) CQHZVFCPrograma::Define(nullptr);
}

bool CQHZVFCApp::OnInit() {
    // This installation's lock of the program, from the start: the launcher
    // counts the program as running, and raises it, through that lock.
    m_ativacao = std::make_unique<CAtivacaoPrograma>();
    m_ativacao->TomaTrava();
    // 1-2. The data layer's back ends (local and the server channel).
    RegistraBackEnds();
    // 3. The kit: presenter, key state, grids.
    InicializaKit();
    InicializaGrid();
    // The fiscal menu, reachable from every program and dialog.
    RegistraTelasMenuFiscal();
    // The look-up dialogs: F4 and the button of every look-up edit (the
    // report filters' branch among them) open one in every program.
    RegistraTelasConsulta();
    // 4. The profile is the settings store keyed by the application title.
    SetAppName(TextoParaWx(GetTitulo()));
    SetVendorName("ZV Revevuvo");
    // 5. One template.
    m_gerenciador = new wxDocManager;
    new ModeloDocumento(
        m_gerenciador, [this] { return static_cast<wxDocument*>(CriaDocumento()); },
        [this] { return CriaVisao(); });
    m_moldura = CriaMoldura(m_gerenciador);
    SetTopWindow(m_moldura);
    // 6. The PAF identification file, beside the first window: the digests
    // of the program files run on a worker thread, and the file and its
    // message come on this thread once they are done.
    if (GeraIdentificacao()) {
        IniciaArquivoIdentificacao([this](MensagemIdentificacao mostra) {
            CallAfter([this, mostra = std::move(mostra)] { MostraIdentificacao(this, mostra, 0); });
        });
    }
    // 7. The command line.
    CQHZVFCParametros parametros;
    std::vector<std::string> textos;
    for (int i = 0; i < argc; ++i) textos.push_back(TextoDeWx(argv[i]));
    std::vector<const char*> ponteiros;
    for (const std::string& t : textos) ponteiros.push_back(t.c_str());
    parametros.ParseCommandLine(static_cast<int>(ponteiros.size()), ponteiros.data());
    LeLinhaComando(parametros);
    // 8. The new document runs the company start-up; none open: no window.
    wxDocument* documento = nullptr;
    try {
        documento = m_gerenciador->CreateDocument(wxString(), wxDOC_NEW);
    } catch (const CQHZVFCException&) {
        documento = nullptr;
    }
    if (!documento) {
        AguardaArquivoIdentificacao();
        m_moldura->Destroy();
        m_moldura = nullptr;
        m_ativacao.reset();
        return false;
    }
    // 9. The frame.
    m_moldura->ActivateFrame(SW_SHOWNORMAL_);
    m_ativacao->Inicia([this] {
        // From the listener's thread: the raise runs on the UI thread.
        CallAfter([this] {
            if (m_moldura == nullptr || !m_moldura->IsShown()) return;
            if (m_moldura->IsIconized()) m_moldura->Iconize(false);
            m_moldura->Raise();
        });
    });
    return true;
}

void CQHZVFCApp::RegistraBackEnds() {
    DefineBackEnds([] { return CBibliotecaRemota::Entrada().criaBackEnd(); });
    // The company list is the first call: the server channel's library is
    // loaded and its connection (the transport's start, TCP and TLS) made
    // on this thread while the toolkit starts and the frame is built.
    m_canal = std::async(std::launch::async, [this] {
        const EntradaRemota& remota = CBibliotecaRemota::Entrada();
        return remota.antecipaCanal(remota.leConfiguracao(), m_fim);
    });
}

void CQHZVFCApp::LargaCanal() {
    m_fim = true;
    m_canal = {};
}

int CQHZVFCApp::OnExit() {
    LargaCanal();
    AguardaArquivoIdentificacao();
    m_ativacao.reset();
    delete m_gerenciador;
    m_gerenciador = nullptr;
    return wxApp::OnExit();
}

CQHZVVelmoApp::CQHZVVelmoApp() : CQHZVFCApp(std::make_unique<CQHZVVelmoPrograma>()) {
    GetProgramaVelmo().GetAppInfo()->m_codigoModulo = GetSiglaProjeto();
}

void CQHZVVelmoApp::LeLinhaComando(const CQHZVFCParametros& parametros) {
    LeParametrosLinhaComando(parametros, *GetProgramaVelmo().GetAppInfo());
}
