#pragma once
// CVbNotasTabBase: what the invoice form's pages share as windows: the
// page set they belong to, the editing rule, the lookup edits' start with
// the document's connection, the read-only update handler and the loading
// of the shortcut table of screen 6.

#include <cstdint>

#include "framework/QHZVFCTabDialog.h"
#include "vbnotas/telas/VbNotasPastas.h"

class CQHEditConsulta;
class CQHGridConsulta;
class wxUpdateUIEvent;

class CVbNotasTabBase : public CQHZVFCTabDialog {
public:
    static constexpr uint32_t kTelaAtalhos = 6;

    CVbNotasTabBase(CQHTabCtrl* tab, uint32_t idDialogo, CVbNotasPastas& pastas)
        : CQHZVFCTabDialog(tab, idDialogo), m_pastas(pastas) {}

protected:
    CPaginasNota& Regras() { return m_pastas.Regras(); }
    bool EhNotaEmDigitacao() { return m_pastas.EhNotaEmDigitacao(); }
    // The document's connection and the program's company, user and
    // session; the description label when given.
    void InicializaConsulta(CQHEditConsulta* edit, uint32_t rotulo = 0);
    void InicializaGrade(CQHGridConsulta* grade);
    // Loads screen 6's table into the page's map (negative: returned).
    long CarregaAtalhos(CQHControleComandosBase* comandos);
    // Binds the update handlers of display-only controls.
    void SomenteLeitura(std::initializer_list<int> ids);
    void OnUpdateSomenteLeitura(wxUpdateUIEvent& evento);
    // Runs a handler with the framework's protection.
    template <class F>
    void Protege(F&& corpo);

    CVbNotasPastas& m_pastas;
};

#include "framework/RotinasFormulario.h"

template <class F>
void CVbNotasTabBase::Protege(F&& corpo) {
    ProtegeHandler(std::forward<F>(corpo));
}
