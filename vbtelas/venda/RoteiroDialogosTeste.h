#pragma once
// Screen tests that drive the kit's modal dialogs by a script: each step
// runs inside the modal loop of the dialog it names, queued as that dialog
// initialises; clicks and keys are synthesized on the dialog or the focus.

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/eventfilter.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "vbtelas/kit/QHDialog.h"

// The modal dialog of the kit now up, if any.
inline CQHDialog* DialogoAberto() {
    for (wxWindow* j : wxTopLevelWindows) {
        auto* d = dynamic_cast<CQHDialog*>(j);
        if (d && d->IsModal()) return d;
    }
    return nullptr;
}

inline void Clica(wxWindow* dlg, int id) {
    wxWindow* botao = dlg->FindWindow(id);
    ASSERT_NE(botao, nullptr) << id;
    wxCommandEvent e(wxEVT_BUTTON, id);
    e.SetEventObject(botao);
    botao->GetEventHandler()->ProcessEvent(e);
}

// The focused control, else the open dialog.
inline wxWindow* Alvo() {
    wxWindow* foco = wxWindow::FindFocus();
    return foco ? foco : DialogoAberto();
}

inline void Tecla(int codigo) {
    wxWindow* alvo = Alvo();
    ASSERT_NE(alvo, nullptr);
    wxKeyEvent e(wxEVT_CHAR_HOOK);
    e.m_keyCode = codigo;
    e.SetEventObject(alvo);
    alvo->GetEventHandler()->ProcessEvent(e);
}

// Types text into the focused control, key by key: each key passes the
// dialog's hook first (shortcuts), then reaches the control as a character.
inline void Digita(const std::string& texto) {
    for (char c : texto) {
        wxWindow* alvo = Alvo();
        ASSERT_NE(alvo, nullptr);
        wxKeyEvent gancho(wxEVT_CHAR_HOOK);
        gancho.m_keyCode = c;
        gancho.SetEventObject(alvo);
        if (alvo->GetEventHandler()->ProcessEvent(gancho)) continue;
        wxKeyEvent caractere(wxEVT_CHAR);
        caractere.m_keyCode = c;
        caractere.m_uniChar = static_cast<wxChar>(c);
        caractere.SetEventObject(alvo);
        alvo->GetEventHandler()->ProcessEvent(caractere);
    }
}

class RoteiroDialogosTeste {
public:
    struct Passo {
        uint32_t dialogo;
        std::function<void(CQHDialog&)> acao;
    };

    // Runs the steps, in order; the dialogs they ran on go to abertos.
    void Roteiro(std::deque<Passo> passos) {
        m_passos = std::move(passos);
        m_filtro = std::make_unique<Filtro>(*this);
    }

    std::vector<uint32_t> abertos;

protected:
    class Filtro : public wxEventFilter {
    public:
        explicit Filtro(RoteiroDialogosTeste& roteiro) : m_roteiro(roteiro) {
            wxEvtHandler::AddFilter(this);
        }
        ~Filtro() override { wxEvtHandler::RemoveFilter(this); }
        int FilterEvent(wxEvent& evento) override {
            if (evento.GetEventType() != wxEVT_INIT_DIALOG) return Event_Skip;
            auto* d = dynamic_cast<CQHDialog*>(evento.GetEventObject());
            auto& passos = m_roteiro.m_passos;
            if (!d || passos.empty() || passos.front().dialogo != d->GetIdDialogo())
                return Event_Skip;
            Passo passo = passos.front();
            passos.pop_front();
            m_roteiro.abertos.push_back(passo.dialogo);
            d->CallAfter([d, passo] { passo.acao(*d); });
            return Event_Skip;
        }

    private:
        RoteiroDialogosTeste& m_roteiro;
    };

    std::deque<Passo> m_passos;
    std::unique_ptr<Filtro> m_filtro;
};
