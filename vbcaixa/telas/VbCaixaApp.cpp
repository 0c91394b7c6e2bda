#include "vbcaixa/telas/VbCaixaApp.h"

#include <exception>

#include "framework/QHZVFCMainFrame.h"
#include "vbcaixa/logica/InicializacaoCaixa.h"
#include "vbcaixa/telas/JanelasCaixa.h"
#include "vbcaixa/telas/RegistraTelasCaixa.h"
#include "vbcaixa/telas/VbCaixaDoc.h"
#include "vbnucleo/base/QHTrace.h"
#include "vbtelas/cadastros/QHControleSincronizacao.h"

CVbCaixaApp::CVbCaixaApp() : m_controle(std::make_unique<CQHControleSincronizacao>()) {
    GetPrograma().SetTitulo(kTitulo);
}

CVbCaixaApp::~CVbCaixaApp() = default;

CVbCaixaApp* CVbCaixaApp::Atual() { return dynamic_cast<CVbCaixaApp*>(wxApp::GetInstance()); }

bool CVbCaixaApp::OnInit() {
    GravaTrace("BOOL CVbCaixaApp::InitInstance(void)\n");
    RegistraTelasCaixa();
    if (!CQHZVVelmoApp::OnInit()) return false;
    if (CQHZVFCMainFrame* moldura = GetMoldura()) moldura->Maximize(true);
    return true;
}

CQHZVFCDocument* CVbCaixaApp::CriaDocumento() { return new CVbCaixaDoc(*m_controle); }
wxView* CVbCaixaApp::CriaVisao() { return CriaVisaoCaixa(); }
CQHZVFCMainFrame* CVbCaixaApp::CriaMoldura(wxDocManager* gerenciador) {
    return CriaMolduraCaixa(gerenciador, kTitulo);
}

void CVbCaixaApp::LeLinhaComando(const CQHZVFCParametros& parametros) {
    GravaTrace("void CVbCaixaApp::ParseCommandLine(CCommandLineInfo&)\n");
    CQHZVVelmoApp::LeLinhaComando(parametros);
    CInicializacaoCaixa::LeIdentidadeControle(*m_controle, *GetProgramaVelmo().GetAppInfo());
}

void CVbCaixaApp::Fechar() {
    GravaTrace("void CVbCaixaApp::Fechar(void)\n");
    if (wxWindow* janela = GetTopWindow()) {
        janela->GetEventHandler()->CallAfter([janela] { janela->Close(); });
        return;
    }
    ExitMainLoop();
}
