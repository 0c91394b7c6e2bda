#pragma once
// What every dialog and tab page of the kit shares: the data life cycle, the
// owned shortcut table and the one key filter. A key reaches the focused
// window first as wxEVT_CHAR_HOOK and climbs to its parents; each kit window
// on the way asks PreTranslateMessage, and skips the key on to its parent
// (and at last to wx's own handling) unless it consumed it.

#include <memory>

#include "vbnucleo/acesso/QHControleComandosBase.h"
#include "vbtelas/kit/QHFormParaGrid.h"
#include "vbtelas/kit/TeclaNavegacao.h"

class wxKeyEvent;
class wxWindow;
class CQHTabCtrl;
class NoFoco;

class CQHDialogoBase : public CQHFormParaGrid {
public:
    CQHDialogoBase() = default;
    CQHDialogoBase(const CQHDialogoBase&) = delete;
    CQHDialogoBase& operator=(const CQHDialogoBase&) = delete;
    ~CQHDialogoBase() override;

    CQHControleComandosBase* GetControleComandos() const { return m_comandos.get(); }
    void SetTabCtrl(CQHTabCtrl* tab) { m_tabCtrl = tab; }
    CQHTabCtrl* GetTabCtrl() const { return m_tabCtrl; }
    void SetParentDlg(CQHDialogoBase* pai) { m_pai = pai; }
    CQHDialogoBase* GetParentDlg() const { return m_pai; }

    // Hook for a double click on a grid of the dialog.
    virtual void OnLButtonDblClkGrid() {}
    // Moves the focus to the next (previous) field of the kit's tab order.
    virtual void TrocarFoco(bool anterior);
    // Sends the button's command (its id) as a click would.
    virtual void AcionaBotao(wxWindow* botao);
    // True when the shortcut table handled the key.
    virtual bool AcionaComando(const TeclaNavegacao& tecla);
    // Derived screens bind their commands here; negative is an error.
    virtual long AssociaComandos(CQHControleComandosBase* /*comandos*/) { return 0; }

    // True when the key was consumed.
    virtual bool PreTranslateMessage(const TeclaNavegacao& tecla, wxWindow* foco);

    // The window of this dialog or page.
    virtual wxWindow* Janela() = 0;

protected:
    // Takes ownership of the screen's shortcut table (derived constructors).
    void SetControleComandos(std::unique_ptr<CQHControleComandosBase> comandos);
    // The start of the command map at initialisation: false when
    // AssociaComandos failed.
    bool InicializaComandos();
    // Binds the key filter on the window.
    void LigaTeclado();
    // The context help of F1 over the focused control.
    virtual void OnHelpInfo(wxWindow* foco);
    // The key filter's handler: asks PreTranslateMessage, skips otherwise.
    void OnCharHook(wxKeyEvent& evento);

    // Moves the focus to what the walk returned.
    static void ColocaFoco(NoFoco* alvo);

private:
    std::unique_ptr<CQHControleComandosBase> m_comandos;
    CQHTabCtrl* m_tabCtrl = nullptr;
    CQHDialogoBase* m_pai = nullptr;
};
