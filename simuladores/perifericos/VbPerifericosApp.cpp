/*
 * Supplies the framework with the document, view and frame of a small settings program, and turns
 * a button press into a screen opened by the factory. OnInit registers the screens first; creating
 * the view puts the button panel in the top window, and the document checks the user's right once
 * the company session opens. The button handlers and the document both read the session from the
 * current program.
 */
#include "simuladores/perifericos/VbPerifericosApp.h"

#include <wx/button.h>
#include <wx/panel.h>
#include <wx/sizer.h>

#include "framework/QHZVFCView.h"
#include "framework/QHZVVelmoDocument.h"
#include "framework/QHZVVelmoMainFrame.h"
#include "plataforma/TiposWin.h"
#include "vbtelas/impressora/TelasConfiguracaoDispositivos.h"
#include "vbtelas/kit/ApresentadorWx.h"
#include "vbtelas/kit/FabricaTelas.h"
#include "vbtelas/kit/RotinasTela.h"

namespace {

// Alt and the underlined letter press a button.
constexpr const char* kRotulos[] = {"&Impressora Fiscal...", "&Balança...", "&TEF...",
                                    "Impressora &Não Fiscal..."};

// Null when no program is current, so callers test the result before using it.
CQHZVVelmoAppInfo* InfoPrograma() {
    CQHZVVelmoPrograma* p = CQHZVVelmoPrograma::AtualVelmo();
    return p ? p->GetAppInfo() : nullptr;
}

// After the company session opens: only a user with the right stays.
class DocumentoPerifericos : public CQHZVVelmoDocument {
public:
    void AbreEmpresa() override {
        CQHZVVelmoDocument::AbreEmpresa();
        CQHZVVelmoAppInfo* info = InfoPrograma();
        if (!info || !info->EmpresaAberta()) return;
        CQHZVVelmoUsuario* usuario = CQHZVVelmoPrograma::AtualVelmo()->GetUsuarioVelmo();
        // A null user falls through to the refusal, just like one without the right.
        if (usuario && CVbPerifericosApp::PodeConfigurar(usuario->GetPermissao())) return;
        MostraMensagem(nullptr, 158, MB_OK | MB_ICONWARNING);
        // Forced, so a close handler cannot veto it.
        if (wxWindow* topo = wxTheApp->GetTopWindow()) topo->Close(true);
        wxTheApp->ExitMainLoop();
    }
};

class VisaoPerifericos : public CQHZVFCViewWx {
public:
    bool OnCreate(wxDocument* documento, long flags) override {
        if (!wxView::OnCreate(documento, flags)) return false;
        if (wxWindow* moldura = wxTheApp->GetTopWindow()) CVbPerifericosApp::CriaPainel(moldura);
        return true;
    }
};

}  // namespace

wxWindow* CVbPerifericosApp::CriaPainel(wxWindow* moldura) {
    auto* painel = new wxPanel(moldura, wxID_ANY);
    auto* coluna = new wxBoxSizer(wxVERTICAL);
    // Labels pair with screens by position, so both arrays must change together: index 1 gives
    // 11167 the label "&Balança...".
    for (size_t i = 0; i < std::size(kTelas); ++i) {
        const uint32_t tela = kTelas[i];
        // The screen number doubles as the window id, which lets FindWindow(11167) return the
        // scale's button.
        auto* botao = new wxButton(painel, static_cast<wxWindowID>(tela), TextoParaWx(kRotulos[i]));
        // The context is filled at each press, not when the panel is built, so it carries the
        // session as it stands then.
        botao->Bind(wxEVT_BUTTON, [painel, tela](wxCommandEvent&) {
            ContextoTela contexto;
            contexto.pai = painel;
            if (CQHZVVelmoAppInfo* info = InfoPrograma()) {
                contexto.empresa = info->m_empresa;
                contexto.usuario = info->m_usuario;
                contexto.sessao = info->m_sessao;
            }
            CFabricaTelas::AbreOuAvisa(tela, contexto);
        });
        coluna->Add(botao, 0, wxEXPAND | wxALL, 6);
    }
    painel->SetSizer(coluna);
    return painel;
}

CVbPerifericosApp::CVbPerifericosApp() { GetPrograma().SetTitulo(kTitulo); }

bool CVbPerifericosApp::OnInit() {
    RegistraTelasConfiguracaoDispositivos();
    return CQHZVVelmoApp::OnInit();
}

CQHZVFCDocument* CVbPerifericosApp::CriaDocumento() { return new DocumentoPerifericos(); }

wxView* CVbPerifericosApp::CriaVisao() { return new VisaoPerifericos(); }

CQHZVFCMainFrame* CVbPerifericosApp::CriaMoldura(wxDocManager* gerenciador) {
    return new CQHZVVelmoMainFrame(gerenciador, kTitulo);
}
