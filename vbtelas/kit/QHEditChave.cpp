/*
 * Ties a key edit to its model and to a label elsewhere in the parent that shows the text the
 * model gives for the key. The model's virtual calls come back to the edit through ModeloLigado,
 * so a screen can override them on the edit itself. Most operations follow one path: Sincroniza
 * takes the typed text into the model, the model acts, Aplica shows the outcome and MostraRotulo
 * brings the label up to date.
 */
#include "vbtelas/kit/QHEditChave.h"

#include <wx/stattext.h>

#include "vbtelas/kit/ApresentadorWx.h"

// The model's hooks go to the edit's own virtuals.
class CQHEditChave::ModeloLigado : public ModeloEditChave {
public:
    // Null until the constructor's body sets it, since the model is built before the edit is; the
    // forwarding hooks must not run earlier.
    CQHEditChave* edit = nullptr;
    void SetChave(uint64_t chave) override { edit->SetChave(chave); }
    void OnConsulta() override { edit->OnConsulta(); }
    bool Existe(const std::string& texto) override { return edit->Existe(texto); }
    std::string GetStaticText() override { return edit->GetStaticText(); }
    void MandaMensagem() override { edit->MandaMensagem(); }
    std::string GetTextoDefault() const override { return ModeloEditChave::GetTextoDefault(); }
};

std::unique_ptr<ModeloEditMascara> CQHEditChave::NovoModelo() {
    return std::make_unique<ModeloLigado>();
}

CQHEditChave::CQHEditChave(wxWindow* pai, wxWindowID id, long estilo)
    : CQHEditMascara(pai, id, estilo, NovoModelo()) {
    static_cast<ModeloLigado&>(Chave()).edit = this;
    Bind(wxEVT_LEFT_DCLICK, [this](wxMouseEvent& e) {
        Sincroniza();
        if (Chave().DuploClique()) Navigate();
        Aplica();
        MostraRotulo();
        e.Skip();
    });
    Bind(wxEVT_TEXT, [this](wxCommandEvent& e) {
        MostraRotulo();
        e.Skip();
    });
    // The edit gets its own focus-loss notice before the parent does; without Skip it would stop
    // here and the parent would not hear of it.
    Bind(EVT_QH_EDIT_SAIU, [this](wxCommandEvent& e) {
        MostraRotulo();
        e.Skip();
    });
}

CQHEditChave::~CQHEditChave() { Finaliza(); }

long CQHEditChave::OnInicializa() {
    Chave().OnInicializa();
    Aplica();
    return 0;
}

bool CQHEditChave::TeclaEspecial(uint32_t tecla) {
    if (tecla != VK_F4) return false;
    Sincroniza();
    const bool mudou = Chave().DuploClique();
    Aplica();
    MostraRotulo();
    if (mudou) Navigate();
    // F4 is consumed even when nothing was chosen.
    return true;
}

void CQHEditChave::SetText(const std::string& texto) {
    Chave().SetText(texto);
    Aplica();
    // CQHEdit::Mostra writes with events suppressed, so the label cannot rely on the wxEVT_TEXT
    // handler here.
    MostraRotulo();
}

void CQHEditChave::SetModoAtual(uint8_t modo) {
    Chave().SetModoAtual(modo);
    Aplica();
}

void CQHEditChave::SetStaticText() {
    Sincroniza();
    Chave().SetStaticText();
    MostraRotulo();
}

void CQHEditChave::FazConsulta() {
    Sincroniza();
    const bool mudou = Chave().FazConsulta();
    Aplica();
    // The focus returns to the edit first, so it stays here when the lookup changed nothing and
    // moves on to the next control when it did.
    SetFocus();
    MostraRotulo();
    if (mudou) Navigate();
}

bool CQHEditChave::ValidaValor() {
    Sincroniza();
    return Chave().ValidaValor();
}

void CQHEditChave::MostraRotulo() {
    const uint32_t id = Chave().GetStatic();
    // Id 0 means the edit has no label.
    if (!id || !GetParent()) return;
    auto* rotulo = dynamic_cast<wxStaticText*>(GetParent()->FindWindow(static_cast<int>(id)));
    const wxString texto = TextoParaWx(Chave().GetTextoRotulo());
    // The cast gives null for a missing id or another kind of control. Comparing first avoids
    // setting the same label again at each text event.
    if (rotulo && rotulo->GetLabel() != texto) rotulo->SetLabel(texto);
}
