#pragma once
// For screen tests: runs one action inside the modal loop of the next dialog
// of kind D that opens (and that the test accepts), then ends the dialog
// with 99 when the action left it open.

#include <wx/dialog.h>
#include <wx/eventfilter.h>

#include <functional>
#include <utility>

template <class D>
class AcaoDialogoTeste : public wxEventFilter {
public:
    using Acao = std::function<void(D&)>;
    using Escolha = std::function<bool(D&)>;

    AcaoDialogoTeste() { wxEvtHandler::AddFilter(this); }
    ~AcaoDialogoTeste() override { wxEvtHandler::RemoveFilter(this); }
    AcaoDialogoTeste(const AcaoDialogoTeste&) = delete;
    AcaoDialogoTeste& operator=(const AcaoDialogoTeste&) = delete;

    // escolha: which dialog the action waits for (none: the next of kind D).
    void Ao(Acao acao, Escolha escolha = {}) {
        acao_ = std::move(acao);
        escolha_ = std::move(escolha);
    }

    int FilterEvent(wxEvent& evento) override {
        if (evento.GetEventType() != wxEVT_INIT_DIALOG || !acao_) return Event_Skip;
        auto* d = dynamic_cast<D*>(evento.GetEventObject());
        if (!d || (escolha_ && !escolha_(*d))) return Event_Skip;
        auto acao = std::move(acao_);
        acao_ = nullptr;
        d->CallAfter([d, acao] {
            acao(*d);
            if (d->IsModal()) d->EndModal(99);
        });
        return Event_Skip;
    }

private:
    Acao acao_;
    Escolha escolha_;
};
