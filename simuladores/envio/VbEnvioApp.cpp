/*
 * Plugs the export panel into the application framework. The application object supplies the
 * framework with its document, view and frame, and the real work starts when the document's
 * company session opens. The document then weighs the user's permission and either has the view
 * build the logic and the panel inside the top window, or warns and shuts the program down.
 */
#include "simuladores/envio/VbEnvioApp.h"

#include <memory>

#include "framework/QHZVFCView.h"
#include "framework/QHZVVelmoDocument.h"
#include "framework/QHZVVelmoMainFrame.h"
#include "plataforma/TiposWin.h"
#include "simuladores/envio/PainelEnvio.h"
#include "vbtelas/kit/ApresentadorWx.h"
#include "vbtelas/kit/RotinasTela.h"

namespace {

CQHZVVelmoAppInfo* InfoPrograma() {
    CQHZVVelmoPrograma* p = CQHZVVelmoPrograma::AtualVelmo();
    return p ? p->GetAppInfo() : nullptr;
}

// The cast holds because main installs a CVbEnvioApp as the wx instance before wxEntry runs.
LogicaEnvio::Tipo TipoPrograma() { return static_cast<CVbEnvioApp*>(wxTheApp)->GetTipo(); }

// The window's content, made once the company session is open.
class VisaoEnvio : public CQHZVFCViewWx {
public:
    void Abre(const CQHZVVelmoAppInfo& info, bool podeManter) {
        wxWindow* moldura = wxTheApp->GetTopWindow();
        // With a panel already up a second call does nothing; otherwise the assignment below would
        // destroy the logic that panel still refers to.
        if (!moldura || m_painel) return;
        m_logica = std::make_unique<LogicaEnvio>(TipoPrograma());
        m_logica->Inicializa(info.m_empresa, info.m_usuario, info.m_sessao);
        m_painel = PainelEnvio::PoeNaMoldura(moldura, *m_logica, podeManter);
    }
    bool OnClose(bool apagar) override {
        // The panel borrows the logic: it goes with the frame first.
        if (m_painel) m_painel->Destroy();
        m_painel = nullptr;
        return CQHZVFCViewWx::OnClose(apagar);
    }

private:
    std::unique_ptr<LogicaEnvio> m_logica;
    PainelEnvio* m_painel = nullptr;
};

// After the company session opens: only a user who may see the layouts
// stays.
class DocumentoEnvio : public CQHZVVelmoDocument {
public:
    void AbreEmpresa() override {
        CQHZVVelmoDocument::AbreEmpresa();
        CQHZVVelmoAppInfo* info = InfoPrograma();
        // A session that did not open ends here without the permission warning, which belongs to a
        // refused user alone.
        if (!info || !info->EmpresaAberta()) return;
        CQHZVVelmoUsuario* usuario = CQHZVVelmoPrograma::AtualVelmo()->GetUsuarioVelmo();
        // This instance only answers the permission questions; the view makes and initialises its
        // own.
        const LogicaEnvio regras(TipoPrograma());
        if (usuario && regras.PodeConsultar(usuario->GetPermissao())) {
            if (auto* visao = dynamic_cast<VisaoEnvio*>(GetFirstView()))
                visao->Abre(*info, regras.PodeManter(usuario->GetPermissao()));
            return;
        }
        MostraMensagem(nullptr, 158, MB_OK | MB_ICONWARNING);
        if (wxWindow* topo = wxTheApp->GetTopWindow()) topo->Close(true);
        wxTheApp->ExitMainLoop();
    }
};

}  // namespace

CVbEnvioApp::CVbEnvioApp(LogicaEnvio::Tipo tipo) : m_tipo(tipo) {
    GetPrograma().SetTitulo(Titulo(tipo));
}

bool CVbEnvioApp::OnInit() { return CQHZVVelmoApp::OnInit(); }

CQHZVFCDocument* CVbEnvioApp::CriaDocumento() { return new DocumentoEnvio(); }

wxView* CVbEnvioApp::CriaVisao() { return new VisaoEnvio(); }

CQHZVFCMainFrame* CVbEnvioApp::CriaMoldura(wxDocManager* gerenciador) {
    return new CQHZVVelmoMainFrame(gerenciador, Titulo(m_tipo));
}
