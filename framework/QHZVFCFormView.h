#pragma once
// CQHZVFCFormView: the form of a module program, a wx view whose window is
// a scrolled panel (the form) holding the program's controls and, when it
// has pages, one CQHTabCtrl whose pages are framework tab pages. It shows
// the document's record and collects it back, moves the focus with Enter,
// Tab and the page keys (into and out of the tab pages), presses buttons
// with Enter, runs the screen's shortcut keys and clears its controls.
//
// A program derives from CQHZVVelmoFormView and
// - builds its controls in CriaControles (parent: the form panel);
// - shows and stores them in OnMostraRegistro / OnColetaRegistro;
// - hands its shortcut map (a CQHControleComandos<its class>) to
//   SetControleComandos and binds it in AssociaComandos.
// Every wx handler of the view catches what the program throws, reports it
// through the presenter and keeps the window open.

#include <memory>

#include <wx/docview.h>

#include "framework/QHZVFCAviso.h"
#include "framework/QHZVFCMainForm.h"
#include "framework/QHZVFCView.h"
#include "framework/RotinasFormulario.h"
#include "vbtelas/kit/QHControleComandos.h"
#include "vbtelas/kit/TeclaNavegacao.h"

class wxScrolledWindow;
class wxUpdateUIEvent;
class CQHZVFCDocument;

class CQHZVFCFormView : public wxView, public CQHZVFCMainForm, public CQHZVFCView {
public:
    CQHZVFCFormView();
    ~CQHZVFCFormView() override;
    CQHZVFCFormView(const CQHZVFCFormView&) = delete;
    CQHZVFCFormView& operator=(const CQHZVFCFormView&) = delete;

    // The standard creation, then the form under GetPaiFormulario (when
    // there is one; otherwise the program calls CriaJanela itself). A view
    // that AdiaFormularioAteMostrar leaves the form of a hidden top-level
    // parent for CriaJanelaAdiada.
    bool OnCreate(wxDocument* documento, long flags) override;
    // Builds the form OnCreate left for later (the main frame does, when it
    // is first shown); false when none was left.
    bool CriaJanelaAdiada();
    bool OnClose(bool apagarJanela) override;
    void OnDraw(wxDC* /*dc*/) override {}
    // A document notice (CQHZVFCDica) goes to OnUpdateAviso.
    void OnUpdate(wxView* remetente, wxObject* dica) override;

    // Makes the form panel under pai and lets the program build its
    // controls; false when it already exists.
    bool CriaJanela(wxWindow* pai);
    wxScrolledWindow* GetFormulario() const { return m_formulario; }
    // The form view whose form panel the window is; null for any other.
    static CQHZVFCFormView* DoFormulario(wxWindow* janela);
    wxWindow* GetJanelaFormulario() override;

    // The notice dispatch of the form: 3 collect-and-confirm, 6 show,
    // 11 clear, 12 collect, others to the view interface; then 5, 7 and 11
    // confirm the form (AtualizaVisao); 7 with the close flag closes the
    // main window.
    virtual void OnUpdateAviso(CQHZVFCView* remetente, int tipo, AvisoFramework* aviso);

    // Key filter of the form (fed by wxEVT_CHAR_HOOK): true when consumed.
    virtual bool PreTranslateMessage(const TeclaNavegacao& tecla, wxWindow* foco);
    // The next (previous) control of the form, into and out of tab pages.
    virtual void TrocarFoco(bool anterior);
    // A click of the control (its id as a button command).
    virtual void AcionaBotao(wxWindow* controle);
    // The key to the shortcut map; false without one or when no command ran.
    virtual bool AcionaComando(const TeclaNavegacao& tecla);
    // Binds the screen's commands; negative is a failure (fatal 389234).
    virtual long AssociaComandos(CQHControleComandosBase* /*comandos*/) { return 0; }
    // Makes what the form shows the document's unchanged state.
    virtual void AtualizaVisao();
    // Command 2 (IDCANCEL, Esc): closes the main window.
    virtual void OnCancelar();

    // The view interface.
    void OnRegistro(int32_t posicao) override;
    void OnRegistros(int quantidade, const std::vector<int32_t>* selecionadas) override;
    void OnInclusao() override;
    void OnFechaEmpresa() override;
    void OnInicializa() override;
    void OnFinaliza() override;

    // The shortcut map (owned).
    void SetControleComandos(std::unique_ptr<CQHControleComandosBase> comandos);
    CQHControleComandosBase* GetControleComandos() const { return m_comandos.get(); }
    // For CQHControleComandos<T>: the form's control with that id.
    std::unique_ptr<ControleDeComando> ControleComando(int id);

    // When set, notice 7 (document reinitialised) closes the program.
    void SetFechaAoReinicializar(bool fecha) { m_fecha = fecha; }
    bool GetFechaAoReinicializar() const { return m_fecha; }

    // The idle update of one control (wxEVT_UPDATE_UI reaching the form):
    // true when it was decided here. Nothing is decided in the framework.
    virtual bool AtualizaControle(wxUpdateUIEvent& /*evento*/) { return false; }

protected:
    // The program's controls, built once with the form panel as parent.
    virtual void CriaControles(wxWindow* /*formulario*/) {}
    // True for a program whose frame stays hidden through the company choice
    // and the login at its start: its form is built when the frame first
    // shows, so the login does not wait for it and a cancelled login never
    // builds it.
    virtual bool AdiaFormularioAteMostrar() const { return false; }
    // The parent of the form at OnCreate: the view's frame, else the
    // application's top window.
    virtual wxWindow* GetPaiFormulario();
    CQHZVFCDocument* GetDocumentoFC() const;
    // Runs a handler body; what it throws is reported, the window stays.
    template <class F>
    void Protege(F&& corpo);

private:
    friend class FormularioWx;
    void OnCharHook(wxKeyEvent& evento);
    void OnComandoCancelar(wxCommandEvent& evento);
    void ColetaDocumento(CQHZVFCDocument& documento);

    std::unique_ptr<CQHControleComandosBase> m_comandos;
    bool m_fecha = false;
    bool m_adiado = false;
    wxScrolledWindow* m_formulario = nullptr;  // owned by its parent window
};

template <class F>
void CQHZVFCFormView::Protege(F&& corpo) {
    ProtegeHandler(std::forward<F>(corpo));
}
