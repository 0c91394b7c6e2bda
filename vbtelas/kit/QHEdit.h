#pragma once
// The single-line edit of every screen: a thin wxTextCtrl over a typing
// model (ModeloEdit and its descendants). Each key-down, character, paste,
// cut and focus change is fed to the model and its outcome shown. The
// focus-leave check runs after the focus event (GTK cannot refuse a focus
// change): a warning is shown and the focus put back through CallAfter, and
// the parent hears of a focus loss (EVT_QH_EDIT_SAIU) only when the model
// says it is told. Under an Adiamento, what the models say goes to the
// toolkit once, when it ends.

#include <memory>
#include <string>

#include <wx/textctrl.h>

#include "vbtelas/kit/ModeloEdit.h"

// The kit's notice of an edit's focus loss, sent to the parent.
wxDECLARE_EVENT(EVT_QH_EDIT_SAIU, wxCommandEvent);

class CQHEdit : public wxTextCtrl {
public:
    CQHEdit(wxWindow* pai, wxWindowID id, long estilo = 0);
    ~CQHEdit() override;

    std::string GetText();
    virtual void SetText(const std::string& texto);
    CQHEdit& operator=(const std::string& texto) {
        SetText(texto);
        return *this;
    }
    // Inserts a text at the selection, through the model's paste rules.
    virtual void OnColar(std::string texto);
    // The clipboard's text; one it cannot hold in Windows-1252 is refused.
    void DoPaste();

    ModeloEdit& Modelo() { return *m_modelo; }
    // The control's text and selection into the model, and back.
    void Sincroniza();
    void Aplica();
    void SetFocus() override;

    // While one lives (on the window's thread), the edits' models go to the
    // toolkit once, when the outermost ends: a handler that shows a value and
    // clears it again before the screen can be painted costs the toolkit
    // nothing (each text set lays the entry out again). An edit shows its
    // model before its text is read, it takes the focus or a modal window
    // opens (whose own edits show at once), so nothing can see the difference;
    // a model that waits is not read back from the control.
    class Adiamento {
    public:
        Adiamento();
        ~Adiamento();
        Adiamento(const Adiamento&) = delete;
        Adiamento& operator=(const Adiamento&) = delete;
    };
    // Kept, so that the model's limit goes to the toolkit only when it changes.
    void SetMaxLength(unsigned long limite) override;

protected:
    CQHEdit(wxWindow* pai, wxWindowID id, long estilo, std::unique_ptr<ModeloEdit> modelo);
    // The text shown, with what waits for the end of an Adiamento shown first.
    wxString DoGetValue() const override;
    // A text into the control in place of atual, what it shows, with no event:
    // only the part that differs is removed and written (each change lays the
    // entry out again; a typed character is one insertion, not the whole text
    // twice).
    virtual void Mostra(const wxString& atual, const wxString& texto);
    // A key the edit handles before its model; true consumes it.
    virtual bool TeclaEspecial(uint32_t /*tecla*/) { return false; }
    // Keyboard edits tell the parent of a change after every key.
    bool m_avisaMudanca = false;

private:
    void Liga(long estilo);
    void OnTecla(wxKeyEvent& evento);
    void OnCaractere(wxKeyEvent& evento);
    void OnGanhaFoco(wxFocusEvent& evento);
    void OnPerdeFoco(wxFocusEvent& evento);
    void OnColarEvento(wxClipboardTextEvent& evento);
    void ValidaSaida();
    void AvisaMudanca();
    // The model into the toolkit: now, or what waits for it.
    void AplicaAgora();
    void AplicaPendente();
    // Out of the waiting list; whether it was in it.
    bool DeixaDeEsperar();
    static void AplicaPendentes();
    class GanchoModal;

    std::unique_ptr<ModeloEdit> m_modelo;
    bool m_validando = false;
    long m_limite = -1;
    bool m_pendente = false;  // its model waits for the end of an Adiamento
};
