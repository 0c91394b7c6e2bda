#pragma once
// CPivoApp: the launcher VbPivo, the main menu from which the programs start
// and the shared dialogs open. Its profile is "RE RUR"; switch -C naming the
// service access code ("-C-" standard input, "-C<file>" a mode-0600 file;
// checked against the machine's stored hash) opens the branch settings on
// their configuration page alone.

#include <string>

#include "framework/QHZVFCApp.h"

class CPivoApp : public CQHZVVelmoApp {
public:
    static constexpr const char* kNomeAplicacao = "RE RUR";
    static constexpr const char* kTitulo = "QH - VbPivo";

    CPivoApp();
    bool OnInit() override;

    bool GetModoServico() const { return m_modoServico; }
    static CPivoApp* Atual();

protected:
    CQHZVFCDocument* CriaDocumento() override;
    wxView* CriaVisao() override;
    CQHZVFCMainFrame* CriaMoldura(wxDocManager* gerenciador) override;
    void LeLinhaComando(const CQHZVFCParametros& parametros) override;

private:
    bool m_modoServico = false;
};
