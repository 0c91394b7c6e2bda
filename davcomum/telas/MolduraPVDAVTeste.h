#pragma once
// What the screen tests of the DAV-type programs share: a temporary
// registry with the system's messages, a program on company 01, the test
// back end, a fake message presenter and the program's frame.

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/docview.h>

#include <cstdlib>
#include <string>

#include "davcomum/telas/MainFrame.h"
#include "framework/QHZVFCPrograma.h"
#include "plataforma/Registro.h"
#include "test/support/AcessoTeste.h"
#include "test/support/ApresentadorFalso.h"
#include "test/support/PastaTemporaria.h"

class MolduraPVDAVTeste : public ::testing::Test {
protected:
    explicit MolduraPVDAVTeste(const ProgramaPVDAV& programaPVDAV)
        : m_programaPVDAV(programaPVDAV) {}

    void SetUp() override {
        setenv("VB_REGISTRY", pasta.Caminho().c_str(), 1);
        Registro::GravaTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo", "Mensagens",
                             std::string(VB_SOURCE_DIR) + "/dados");
        CQHZVFCPrograma::Define(&programa);
        programa.GetAppInfo()->m_empresa = "01";
        programa.GetAppInfo()->m_usuario = 1;
        gerenciador = new wxDocManager;
        moldura = new CMainFrame(gerenciador, m_programaPVDAV);
        wxTheApp->SetTopWindow(moldura);
    }
    void TearDown() override {
        moldura->Destroy();
        delete gerenciador;
        wxTheApp->SetTopWindow(nullptr);
        CQHZVFCPrograma::Define(nullptr);
        unsetenv("VB_REGISTRY");
    }

    const ProgramaPVDAV& m_programaPVDAV;
    PastaTemporaria pasta;
    ApresentadorFalso apresentador;
    CInstalaAcessoTeste acesso;
    CQHZVVelmoPrograma programa;
    wxDocManager* gerenciador = nullptr;
    CMainFrame* moldura = nullptr;
};
