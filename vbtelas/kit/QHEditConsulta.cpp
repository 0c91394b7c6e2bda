/*
 * Shows a lookup edit over its model and runs the lookup from F4, a double click or the button.
 * These paths bring the window's state into the model, run the lookup, apply the result and go
 * through DepoisDaConsulta, which handles focus, label and the choice event. The button is a
 * sibling of the edit in the parent window and exists only after Inicializa, so code here checks
 * m_botao for null and passes size, move, show and enable changes on to it.
 */
#include "vbtelas/kit/QHEditConsulta.h"

#include <algorithm>
#include <exception>

#include <wx/bitmap.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "vbtelas/kit/ApresentadorWx.h"
#include "vbtelas/kit/ImagensKit.h"
#include "vbtelas/kit/QHBotaoConsulta.h"
#include "vbtelas/kit/QHTabCtrl.h"

wxDEFINE_EVENT(EVT_QH_CONSULTA_ESCOLHIDA, wxCommandEvent);

namespace {

// Laid out by a sizer, the edit gets a right border as wide as the part of
// its button that sticks out of it: otherwise the button covers what the
// sizer puts beside the edit (the first letters of the record's name).
void ReservaLugarBotao(wxWindow* edit, wxWindow* botao) {
    wxSizer* sizer = botao ? edit->GetContainingSizer() : nullptr;
    wxSizerItem* item = sizer ? sizer->GetItem(edit) : nullptr;
    if (!item) return;
    // With the edit's right edge at 199 and the button's at 219, fora is 20: a right border of 5
    // grows to 20, and one of 25 is kept.
    const int fora = botao->GetRect().GetRight() - edit->GetRect().GetRight();
    if (fora <= 0) return;
    // This also ends the cycle: the Layout below can send the edit another size event, which then
    // finds the border wide enough.
    if ((item->GetFlag() & wxRIGHT) && item->GetBorder() >= fora) return;
    item->SetFlag(item->GetFlag() | wxRIGHT);
    // A sizer item has a single border width for its flagged sides, so another flagged side widens
    // along with the right one.
    item->SetBorder(std::max(item->GetBorder(), fora));
    // Deferred because this runs inside the edit's size handler, where a layout of the parent
    // could resize the edit again before the event is finished.
    edit->CallAfter([edit] {
        if (wxWindow* pai = edit->GetParent()) pai->Layout();
    });
}

}  // namespace

CQHEditConsulta::CQHEditConsulta(wxWindow* pai, wxWindowID id, long estilo,
                                 std::unique_ptr<ModeloEditConsulta> modelo)
    : CQHEdit(pai, id, estilo, std::move(modelo)) {
    // The model knows no window, so it asks through these two callbacks. They capture this, which
    // holds because the edit owns the model.
    Consulta().estaVisivel = [this] { return IsShownOnScreen(); };
    // The page that holds the edit, when the grandparent is the tab control.
    Consulta().mostraPasta = [this] {
        wxWindow* pagina = GetParent();
        wxWindow* avo = pagina ? pagina->GetParent() : nullptr;
        if (auto* tab = dynamic_cast<CQHTabCtrl*>(avo)) tab->SelecionaPastaWnd(pagina);
    };
    Bind(wxEVT_LEFT_DCLICK, [this](wxMouseEvent& e) {
        try {
            Sincroniza();
            const bool mudou = Consulta().DuploClique();
            Aplica();
            DepoisDaConsulta(mudou);
        } catch (const std::exception&) {
        }
        // Reached after a failed lookup too, so the control's own double click handling still
        // takes place.
        e.Skip();
    });
    // The button follows the edit.
    Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
        if (m_botao) m_botao->AtualizaPosicao();
        ReservaLugarBotao(this, m_botao);
        e.Skip();
    });
    Bind(wxEVT_MOVE, [this](wxMoveEvent& e) {
        if (m_botao) m_botao->AtualizaPosicao();
        e.Skip();
    });
    Bind(EVT_QH_EDIT_SAIU, [this](wxCommandEvent& e) {
        MostraRotulo();
        e.Skip();
    });
    Bind(wxEVT_BUTTON, [this](wxCommandEvent& e) {
        // Button events from other controls can arrive here as well; they are passed on untouched.
        if (e.GetId() != CQHBotaoConsulta::ID_BOTAO) {
            e.Skip();
            return;
        }
        try {
            if (IsEnabled()) FazConsulta();
            SetFocus();
            SetStaticText();
        } catch (const std::exception&) {
        }
    });
}

// The button goes first: it narrows and widens this edit through its pointer.
CQHEditConsulta::~CQHEditConsulta() {
    if (m_botao) m_botao->Destroy();
}

// A second call keeps the button already made. The button depends on the model's setting alone, so
// it is created even when the returned status reports a failure.
long CQHEditConsulta::Inicializa(const std::string& empresa, uint32_t usuario, int32_t sessao) {
    const long r = Consulta().Inicializa(empresa, usuario, sessao);
    if (Consulta().GetCriaBotao() && !m_botao) CriaBotao();
    Aplica();
    return r;
}

namespace {

CQHBotaoConsulta* NovoBotao() {
    auto* botao = new CQHBotaoConsulta();
    botao->SetBtnArrayInfo(0, 0);
    const wxImage imagem = ImagemKit(IMAGEM_CONSULTA);
    botao->Inicializa(wxBitmap(imagem), wxBitmap(imagem.ConvertToGreyscale()));
    return botao;
}

}  // namespace

void CQHEditConsulta::CriaBotao() {
    if (!GetParent()) return;
    m_botao = NovoBotao();
    m_botao->Cria(GetParent(), this);
    // Enable may have been called before the button existed, so the current state is copied here.
    m_botao->Enable(IsEnabled());
}

int CQHEditConsulta::AlturaBotao(wxWindow* pai) {
    static int altura = 0;
    // 0 means not yet measured: a null parent before the first measurement returns 0 and leaves
    // the next call to try again.
    if (altura == 0 && pai) {
        CQHBotaoConsulta* prova = NovoBotao();
        prova->Create(pai);
        altura = prova->GetBestSize().y;
        prova->Destroy();
    }
    return altura;
}

bool CQHEditConsulta::Enable(bool habilita) {
    const bool r = CQHEdit::Enable(habilita);
    if (m_botao) m_botao->Enable(habilita);
    return r;
}

bool CQHEditConsulta::Show(bool mostra) {
    const bool r = CQHEdit::Show(mostra);
    if (m_botao) {
        // Moved while hidden, the edit told its button nothing.
        if (mostra) m_botao->AtualizaPosicao();
        m_botao->Show(mostra);
    }
    return r;
}

bool CQHEditConsulta::TeclaEspecial(uint32_t tecla) {
    if (tecla != VK_F4) return false;
    Sincroniza();
    if (m_botao) m_botao->SetFocus();
    // The model handles the key itself and keeps the outcome, which F4Consultou then gives to
    // DepoisDaConsulta.
    Consulta().TeclaPressionada(VK_F4, false, false);
    Aplica();
    DepoisDaConsulta(Consulta().F4Consultou());
    return true;
}

// Focus returns to the edit first because Navigate moves on from here. The event is processed at
// once, before the focus moves on, so its handlers run while the choice is fresh; without a change
// the focus just stays.
void CQHEditConsulta::DepoisDaConsulta(bool mudou) {
    SetFocus();
    MostraRotulo();
    if (mudou) {
        wxCommandEvent escolha(EVT_QH_CONSULTA_ESCOLHIDA, GetId());
        escolha.SetEventObject(this);
        ProcessWindowEvent(escolha);
    }
    if (mudou && !UltimoDaOrdem()) Navigate();
}

// Takes the parent's child list as the tab order. For edit, button, label the answer is true, as
// the edit's own button is passed over and a label takes no focus; an enabled, visible date edit
// after them makes it false.
bool CQHEditConsulta::UltimoDaOrdem() const {
    if (!GetParent()) return true;
    const wxWindowList& irmaos = GetParent()->GetChildren();
    bool depois = false;
    for (const wxWindow* w : irmaos) {
        if (w == this) {
            depois = true;
            continue;
        }
        if (depois && w != m_botao && w->IsShown() && w->IsEnabled() && w->CanAcceptFocus())
            return false;
    }
    return true;
}

// No Sincroniza here: the text on screen is about to be replaced.
void CQHEditConsulta::SetText(const std::string& texto) {
    Consulta().SetText(texto);
    Aplica();
    MostraRotulo();
}

void CQHEditConsulta::SetStaticText() {
    Sincroniza();
    Consulta().SetStaticText();
    MostraRotulo();
}

void CQHEditConsulta::SetPosicao(uint32_t ponteiro) {
    Altera([&] { Consulta().SetPosicao(ponteiro); });
}

void CQHEditConsulta::FazConsulta() {
    Sincroniza();
    const bool mudou = Consulta().FazConsulta();
    Aplica();
    DepoisDaConsulta(mudou);
}

bool CQHEditConsulta::ValidaValor() {
    Sincroniza();
    return Consulta().ValidaValor();
}

void CQHEditConsulta::MostraRotulo() {
    const uint32_t id = Consulta().GetStatic();
    if (!id || !GetParent()) return;
    auto* rotulo = dynamic_cast<wxStaticText*>(GetParent()->FindWindow(static_cast<int>(id)));
    const wxString texto = TextoParaWx(Consulta().GetTextoRotulo());
    // An unchanged text is left alone, so a hidden label is shown only when its text changes. A
    // window of another type under that id gives a null rotulo and is ignored.
    if (rotulo && rotulo->GetLabel() != texto) {
        rotulo->SetLabel(texto);
        rotulo->Show();
    }
}
