#pragma once
// The routines shared by the framework's form views, dialogs and tab pages:
// the key classes, the clearing of controls by kind, the tab control of a
// window and its framework pages, and the company rule's enabling walk.

#include <exception>
#include <functional>
#include <utility>
#include <vector>

#include "framework/QHZVFCException.h"
#include "vbtelas/kit/TeclaNavegacao.h"

class wxWindow;
class CQHTabCtrl;
class CQHZVFCDialogBase;

// 0 next field, 1 previous field, 2 next page, 3 previous page, 4 press the
// focused button, 5 escape, 6 shortcut candidate, 7 not handled.
int ClassificaTecla(const TeclaNavegacao& tecla);

// The first tab control among the window's controls (plain panels are
// looked into, tab pages are not); null when there is none.
CQHTabCtrl* PegaTabCtrl(wxWindow* janela);
// The framework pages of the window's tab control, in tab order; a page of
// another kind is left out.
std::vector<CQHZVFCDialogBase*> PaginasFramework(wxWindow* janela);
// Every page window of the window's tab control, in tab order.
std::vector<wxWindow*> PaginasJanela(wxWindow* janela);

// Asks whether a control keeps its content (true keeps it).
using PerguntaMantem = std::function<bool(wxWindow* controle)>;

// Clears every control of the window that the question does not keep
// (none asked: all), then every page of its tab control: a framework page
// through its own LimpaCampos, another page with LimpaControles.
void LimpaControles(wxWindow* janela, const PerguntaMantem& mantem = {});
// Text controls empty; a combo box back to its first entry (or empty text
// without entries); a check box unchecked; anything else untouched.
void LimpaControle(wxWindow* controle);

// The controls of the window and of every page (recursively) that a static
// text or static box is not; what the company rule enables and disables.
std::vector<wxWindow*> ControlesHabilitaveis(wxWindow* janela);
// A control that the company rule enables or disables: not a container
// (panel, tab control, static box, top-level window) and not a static.
bool EhControleHabilitavel(const wxWindow* janela);
// The company rule: with no company open only a push button with id 2
// (IDCANCEL) stays enabled.
bool HabilitadoSemEmpresa(const wxWindow* controle);

// Reports an exception that reached a wx handler, as a warning through the
// presenter, so the window stays open.
void ReportaExcecaoTela(const std::exception& erro);

// Runs the body of a wx handler. A framework error was already reported by
// the program's TrataErro; any other exception is reported here; the window
// stays open. Only the end of the process leaves the handler.
template <class F>
void ProtegeHandler(F&& corpo) {
    try {
        corpo();
    } catch (const CQHZVFCException&) {
    } catch (const std::exception& erro) {
        ReportaExcecaoTela(erro);
    }
}
