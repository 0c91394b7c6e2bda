#pragma once
// CVbCaixaApp: the till program. Owns the process's synchronisation
// controller (it exists before anything else runs); a till with a local
// base starts on the company and operator of its control file, without the
// company dialog.

#include <memory>

#include "framework/QHZVFCApp.h"

class CQHControleSincronizacao;

class CVbCaixaApp : public CQHZVVelmoApp {
public:
    static constexpr const char* kTitulo = "Venda - Emissor de Cupons Fiscais";

    CVbCaixaApp();
    ~CVbCaixaApp() override;

    bool OnInit() override;

    CQHControleSincronizacao& GetControleSincronizacao() { return *m_controle; }
    // Closes the main window, or ends the loop when there is none.
    void Fechar();

    // The till has a session on the server; without one it sells on its
    // local base and the status bar says so.
    bool GetConectado() const { return m_conectado; }
    void SetConectado(bool conectado);

    static CVbCaixaApp* Atual();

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
    void MostraConexao();
};
