#pragma once
// CQHZVVelmoMainFrame: the main frame with the company session: the status
// bar with user and company, the title "<application> - <company>", the
// close that asks the document first, the help commands and About.

#include <functional>
#include <span>

#include "framework/QHZVFCDocument.h"
#include "framework/QHZVFCMainFrame.h"

class CQHZVStatusBar;
class wxMenu;
class wxMenuBar;
class wxToolBar;

// Help and About commands of the frame (wx ids of 57670, 57666, 57664).
inline constexpr int ID_AJUDA_PRODUTO = IdMenuWx(57670);
inline constexpr int ID_AJUDA_INDICE = IdMenuWx(57666);
inline constexpr int ID_SOBRE = IdMenuWx(57664);
// "Sair" (57665): not the toolkit's own exit id, which brings a key of its
// own (Ctrl+Q) that no shortcut table knows of and that would close the
// program past every screen's keys.
inline constexpr int ID_SAIR = IdMenuWx(57665);

class CQHZVVelmoMainFrame : public CQHZVFCMainFrame {
public:
    // Pane flags of the status bar.
    static constexpr uint32_t kPaineisBarra = 147;

    // One button of a program's tool bar; id 0 is a separator.
    struct FerramentaBarra {
        int id;
        const char* arte;    // wxArtProvider id of the picture
        const char* dica;    // tool tip
        const char* prompt;  // status-bar text
        bool marca;          // a check button (its command carries a check)
    };

    // paineis: the status bar's pane flags (a program may leave some out).
    CQHZVVelmoMainFrame(wxDocManager* gerenciador, const std::string& titulo,
                        uint32_t paineis = kPaineisBarra);

    void ActivateFrame(uint32_t mostrar) override;
    virtual void ExibeSobre();
    // "%s - %s": the application title and the company name.
    void AtualizaTitulo();
    CQHZVStatusBar* GetBarraStatus() const { return m_barra; }

    void RestauraTitulo() override;
    void SetUsuarioBase(const std::string& usuario, const std::string& empresa) override;

protected:
    void OnEmpresa(const std::string& razaoSocial) override;
    // The default menu: company and help commands.
    virtual void CriaMenu();
    // The help menu every module program's bar ends with.
    wxMenu* CriaMenuAjuda() const;
    // The bar in place of the frame's current one (deleted).
    void TrocaBarraMenus(wxMenuBar* barra);
    // "Barra de Status" (59393) shows or hides the status bar and carries
    // its check. ("Sair" closes the frame in every program.)
    void LigaComandosJanela();

    // The frame's tool bar from the buttons, and the command that shows or
    // hides it (carrying its check). Null when the bar cannot be made.
    wxToolBar* CriaBarraFerramentas(std::span<const FerramentaBarra> botoes, int comandoExibir);

private:
    // The command shows or hides the bar and carries its check.
    void LigaExibicao(int comando, std::function<wxWindow*()> barra);
    void OnFecha(wxCloseEvent& evento);
    void OnComandoAjuda(wxCommandEvent& evento);
    void OnAjuda(wxHelpEvent& evento);

    CQHZVStatusBar* m_barra = nullptr;
};
