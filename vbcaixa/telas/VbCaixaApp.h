#pragma once
// CVbCaixaApp: the till program. Owns the process's synchronisation
// controller (it exists before anything else runs); a till with a local
// base starts on the company and operator of its control file, without the
// company dialog.

#include <memory>

#include "framework/QHZVFCApp.h"

class CAvisoEnvioCaixa;
class CQHControleSincronizacao;
class wxTimer;

class CVbCaixaApp : public CQHZVVelmoApp {
public:
    static constexpr const char* kTitulo = "Venda - Emissor de Cupons Fiscais";

    CVbCaixaApp();
    ~CVbCaixaApp() override;

    bool OnInit() override;
    int OnExit() override;

    CQHControleSincronizacao& GetControleSincronizacao() { return *m_controle; }
    // Closes the main window, or ends the loop when there is none, once
    // the main loop runs with no dialog's loop or yield inside it.
    void Fechar();

    // The till has a session on the server; without one it sells on its
    // local base and the status bar says so.
    bool GetConectado() const { return m_conectado; }
    void SetConectado(bool conectado);

    static CVbCaixaApp* Atual();

    // A look at the worker's uploads (every few seconds while the till
    // runs): the status line while they fail, the notice when the coupons
    // waited too long, connected again once the worker opened a session.
    void AcompanhaEnvio();

protected:
    CQHZVFCDocument* CriaDocumento() override;
    wxView* CriaVisao() override;
    CQHZVFCMainFrame* CriaMoldura(wxDocManager* gerenciador) override;
    // ParseCommandLine: the framework's reading, then the control file's
    // company and operator when it names both.
    void LeLinhaComando(const CQHZVFCParametros& parametros) override;
    // The PAF identification file of the start and the day closing's PAF
    // registers file (CRegistrosPAFCaixa).
    virtual void RegistraArquivosPAF();

private:
    std::unique_ptr<CQHControleSincronizacao> m_controle;
    // False when a restart from the control file could not open the
    // operator's session on the server, until a login at an operator change.
    bool m_conectado = true;
    bool m_envioFalhando = false;
    bool m_avisando = false;
    std::unique_ptr<CAvisoEnvioCaixa> m_aviso;
    std::unique_ptr<wxTimer> m_relogioEnvio;
    bool m_fechamentoPedido = false;
    void MostraConexao();
    void FechaNoLacoPrincipal();
};
