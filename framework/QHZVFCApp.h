#pragma once
// CQHZVFCApp and CQHZVVelmoApp: the wx application of a module program. It
// owns the program's state (CQHZVFCPrograma) and runs the start-up in the
// framework's order: back ends and kit, the document manager with one
// template whose document, view and frame come from the program's makers,
// the PAF identification file, the command line, then the new document,
// whose company start-up decides whether the frame is shown at all.

#include <atomic>
#include <future>
#include <memory>
#include <string>

#include <wx/app.h>
#include <wx/docview.h>

#include "framework/QHZVFCPrograma.h"

class CAtivacaoPrograma;
class CCanalCliente;
class CQHZVFCDocument;
class CQHZVFCMainFrame;
class CQHZVFCParametros;

class CQHZVFCApp : public wxApp {
public:
    explicit CQHZVFCApp(std::unique_ptr<CQHZVFCPrograma> programa = nullptr);
    ~CQHZVFCApp() override;

    bool OnInit() override;
    int OnExit() override;

    CQHZVFCPrograma& GetPrograma() const { return *m_programa; }
    wxDocManager* GetGerenciador() const { return m_gerenciador; }
    CQHZVFCMainFrame* GetMoldura() const { return m_moldura; }
    const std::string& GetTitulo() const { return m_programa->GetTitulo(); }

protected:
    // The program's document, view and frame.
    virtual CQHZVFCDocument* CriaDocumento() = 0;
    virtual wxView* CriaVisao() = 0;
    virtual CQHZVFCMainFrame* CriaMoldura(wxDocManager* gerenciador) = 0;
    // The data layer's back ends: local, and the server program's channel,
    // whose connection opens beside the first window.
    virtual void RegistraBackEnds();
    // The summary-map program leaves the identification file out.
    virtual bool GeraIdentificacao() const { return true; }
    // Step 7: what the program takes from its command line.
    virtual void LeLinhaComando(const CQHZVFCParametros& /*parametros*/) {}

private:
    // Ends the channel's thread and lets the channel go.
    void LargaCanal();

    std::unique_ptr<CQHZVFCPrograma> m_programa;
    wxDocManager* m_gerenciador = nullptr;
    CQHZVFCMainFrame* m_moldura = nullptr;
    // This installation's lock of the program and its activation socket: the
    // launcher finds this program through the one and raises it through the
    // other instead of starting a second copy.
    std::unique_ptr<CAtivacaoPrograma> m_ativacao;
    // The server's channel: its library loaded and its connection made on a
    // thread of its own, kept until the program ends (its first call takes
    // the same one); m_fim stops the thread's wait when the program ends
    // first.
    std::atomic<bool> m_fim{false};
    std::future<std::shared_ptr<CCanalCliente>> m_canal;
};

class CQHZVVelmoApp : public CQHZVFCApp {
public:
    CQHZVVelmoApp();
    CQHZVVelmoPrograma& GetProgramaVelmo() const {
        return static_cast<CQHZVVelmoPrograma&>(GetPrograma());
    }

protected:
    void LeLinhaComando(const CQHZVFCParametros& parametros) override;
};
