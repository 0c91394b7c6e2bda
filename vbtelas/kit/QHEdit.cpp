#include "vbtelas/kit/QHEdit.h"

#include <algorithm>
#include <exception>
#include <vector>

#include <wx/button.h>
#include <wx/clipbrd.h>
#include <wx/modalhook.h>
#include <wx/utils.h>

#include "plataforma/TiposWin.h"
#include "vbnucleo/base/QHMensagens.h"
#include "vbtelas/kit/ApresentadorWx.h"
#include "vbtelas/kit/CaractereOculto.h"
#include "vbtelas/kit/ObservadorEntrada.h"
#include "vbtelas/kit/RotinasTela.h"
#include "vbtelas/kit/TeclasWx.h"

wxDEFINE_EVENT(EVT_QH_EDIT_SAIU, wxCommandEvent);

namespace {

// Windows-1252 of a wx text, or nothing when a character has no byte there.
bool ParaCp1252(const wxString& texto, std::string& saida) {
    saida = TextoDeWx(texto);
    return TextoParaWx(saida) == texto;
}

// The deferral of the window's thread: how many Adiamento live, how many
// modal windows opened under them, and the edits whose model waits.
struct EstadoAdiamento {
    int nivel = 0;
    int modais = 0;
    std::vector<CQHEdit*> pendentes;
};

EstadoAdiamento& Estado() {
    thread_local EstadoAdiamento estado;
    return estado;
}

bool EhCancelar(wxWindow* janela, wxWindow* pai) {
    if (!janela) return false;
    if (janela->GetId() == wxID_CANCEL && janela->GetParent() == pai) return true;
    // Not wxDynamicCast: it static-casts before it checks, undefined for another class.
    auto* botao = dynamic_cast<wxButton*>(janela);
    return botao && botao->GetLabelText() == "Cancelar";
}

}  // namespace

CQHEdit::CQHEdit(wxWindow* pai, wxWindowID id, long estilo)
    : CQHEdit(pai, id, estilo, std::make_unique<ModeloEdit>()) {}

CQHEdit::CQHEdit(wxWindow* pai, wxWindowID id, long estilo, std::unique_ptr<ModeloEdit> modelo)
    : wxTextCtrl(pai, id, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                 estilo & (wxTE_READONLY | wxTE_PASSWORD | wxTE_RIGHT | wxTE_CENTRE)),
      m_modelo(std::move(modelo)) {
    Liga(estilo);
}

// A modal window runs its own loop, which paints: what waits is shown
// first, and edits are not deferred while it is open.
class CQHEdit::GanchoModal : public wxModalDialogHook {
public:
    static GanchoModal& DaThread() {
        thread_local GanchoModal gancho;
        return gancho;
    }

protected:
    int Enter(wxDialog* /*dialogo*/) override {
        CQHEdit::AplicaPendentes();
        ++Estado().modais;
        return wxID_NONE;
    }
    void Exit(wxDialog* /*dialogo*/) override { --Estado().modais; }
};

CQHEdit::Adiamento::Adiamento() {
    if (Estado().nivel++ == 0) GanchoModal::DaThread().Register();
}

CQHEdit::Adiamento::~Adiamento() {
    EstadoAdiamento& estado = Estado();
    if (--estado.nivel > 0) return;
    GanchoModal::DaThread().Unregister();
    estado.modais = 0;
    AplicaPendentes();
}

CQHEdit::~CQHEdit() { DeixaDeEsperar(); }

void CQHEdit::Liga(long estilo) {
    m_modelo->somenteLeitura = (estilo & wxTE_READONLY) != 0;
    m_modelo->janelaExiste = true;
    FixaCaractereOculto(*this);
    Bind(wxEVT_KEY_DOWN, &CQHEdit::OnTecla, this);
    Bind(wxEVT_CHAR, &CQHEdit::OnCaractere, this);
    Bind(wxEVT_SET_FOCUS, &CQHEdit::OnGanhaFoco, this);
    Bind(wxEVT_KILL_FOCUS, &CQHEdit::OnPerdeFoco, this);
    Bind(wxEVT_TEXT_PASTE, &CQHEdit::OnColarEvento, this);
    Bind(wxEVT_TEXT_CUT, [this](wxClipboardTextEvent&) {
        Sincroniza();
        std::string texto;
        if (m_modelo->Recortar(texto) && wxTheClipboard->Open()) {
            wxTheClipboard->SetData(new wxTextDataObject(TextoParaWx(texto)));
            wxTheClipboard->Close();
        }
        Aplica();
    });
    Aplica();
}

std::string CQHEdit::GetText() { return TextoDeWx(GetValue()); }

void CQHEdit::SetText(const std::string& texto) {
    m_modelo->SetTextBase(texto);
    Aplica();
}

void CQHEdit::OnColar(std::string texto) {
    Sincroniza();
    m_modelo->Colar(texto);
    Aplica();
}

void CQHEdit::DoPaste() {
    if (m_modelo->somenteLeitura || !wxTheClipboard->Open()) return;
    wxTextDataObject dados;
    const bool tem = wxTheClipboard->IsSupported(wxDF_UNICODETEXT) && wxTheClipboard->GetData(dados);
    wxTheClipboard->Close();
    std::string texto;
    if (!tem || !ParaCp1252(dados.GetText(), texto)) return;
    OnColar(texto);
}

void CQHEdit::Sincroniza() {
    // A model that waits is ahead of the control: the control has taken no
    // typing since (none comes in while a handler runs).
    if (m_pendente) return;
    long s = 0, e = 0;
    GetSelection(&s, &e);
    m_modelo->Sincroniza(TextoDeWx(GetValue()), static_cast<int>(s), static_cast<int>(e));
}

void CQHEdit::Aplica() {
    EstadoAdiamento& estado = Estado();
    if (estado.nivel > 0 && estado.modais == 0) {
        if (!m_pendente) estado.pendentes.push_back(this);
        m_pendente = true;
        return;
    }
    DeixaDeEsperar();
    AplicaAgora();
}

bool CQHEdit::DeixaDeEsperar() {
    if (!m_pendente) return false;
    auto& pendentes = Estado().pendentes;
    pendentes.erase(std::find(pendentes.begin(), pendentes.end(), this));
    m_pendente = false;
    return true;
}

void CQHEdit::AplicaPendente() {
    if (DeixaDeEsperar()) AplicaAgora();
}

void CQHEdit::AplicaPendentes() {
    // In the order they first waited; each shows its model as it is now.
    std::vector<CQHEdit*> pendentes;
    pendentes.swap(Estado().pendentes);
    for (CQHEdit* edit : pendentes) {
        edit->m_pendente = false;
        edit->AplicaAgora();
    }
}

wxString CQHEdit::DoGetValue() const {
    const_cast<CQHEdit*>(this)->AplicaPendente();
    return wxTextCtrl::DoGetValue();
}

void CQHEdit::SetFocus() {
    AplicaPendente();
    wxTextCtrl::SetFocus();
}

void CQHEdit::AplicaAgora() {
    const wxString texto = TextoParaWx(m_modelo->GetText());
    // Not waiting any more: the control's own text, read once.
    const wxString atual = wxTextCtrl::DoGetValue();
    if (atual != texto) Mostra(atual, texto);
    // Only what changed goes to the toolkit: the entry announces a limit set
    // again, and a selection set again is the display's selection claimed
    // again (round trips to the display server), at every text shown.
    if (m_limite != static_cast<long>(m_modelo->limite))
        SetMaxLength(static_cast<unsigned long>(m_modelo->limite));
    long de = 0, ate = 0;
    GetSelection(&de, &ate);
    const long inicio = m_modelo->Inicio(), fim = m_modelo->Fim();
    if (de != inicio || ate != fim || GetInsertionPoint() != fim) SetSelection(inicio, fim);
}

void CQHEdit::Mostra(const wxString& atual, const wxString& texto) {
    // What both share at their start and at their end stays in the entry.
    const size_t menor = std::min(atual.length(), texto.length());
    size_t inicio = 0;
    while (inicio < menor && atual[inicio] == texto[inicio]) ++inicio;
    size_t fim = 0;
    while (fim < menor - inicio &&
           atual[atual.length() - 1 - fim] == texto[texto.length() - 1 - fim])
        ++fim;
    EventsSuppressor semAviso(this);
    if (inicio + fim < atual.length())
        Remove(static_cast<long>(inicio), static_cast<long>(atual.length() - fim));
    if (inicio + fim < texto.length()) {
        SetInsertionPoint(static_cast<long>(inicio));
        WriteText(texto.Mid(inicio, texto.length() - fim - inicio));
    }
}

void CQHEdit::SetMaxLength(unsigned long limite) {
    m_limite = static_cast<long>(limite);
    wxTextCtrl::SetMaxLength(limite);
}

void CQHEdit::AvisaMudanca() {
    if (!m_avisaMudanca) return;
    wxCommandEvent aviso(wxEVT_TEXT, GetId());
    aviso.SetEventObject(this);
    aviso.SetString(GetValue());
    ProcessWindowEvent(aviso);
}

void CQHEdit::OnTecla(wxKeyEvent& evento) {
    try {
        Sincroniza();
        const bool shift = evento.ShiftDown(), ctrl = evento.ControlDown(), alt = evento.AltDown();
        const uint32_t vk = TeclaVirtualDeWx(evento.GetKeyCode());
        if (TeclaMnemonicoMenu(vk, ctrl, alt)) {
            evento.Skip();  // the frame's menus
            return;
        }
        if (TeclaEspecial(vk)) return;
        switch (ModeloEdit::ClassificaTeclaClipboard(vk, shift, ctrl, alt)) {
            case AcaoClipboard::Copiar:
                Copy();
                return;
            case AcaoClipboard::Colar:
                DoPaste();
                return;
            case AcaoClipboard::Recortar: {
                std::string texto;
                if (m_modelo->Recortar(texto) && wxTheClipboard->Open()) {
                    wxTheClipboard->SetData(new wxTextDataObject(TextoParaWx(texto)));
                    wxTheClipboard->Close();
                }
                Aplica();
                return;
            }
            case AcaoClipboard::Nenhuma:
                break;
        }
        const bool padrao = m_modelo->TeclaPressionada(vk, shift, ctrl);
        if (padrao && vk == VK_DELETE) {
            m_modelo->PadraoTecla(vk, shift);
            Aplica();
            AvisaMudanca();
            return;
        }
        Aplica();
        AvisaMudanca();
        if (padrao) evento.Skip();  // caret movement and the dialog's keys
    } catch (const std::exception&) {
    }
}

void CQHEdit::OnCaractere(wxKeyEvent& evento) {
    try {
        const wxChar c = evento.GetUnicodeKey();
        if (c == WXK_NONE || evento.ControlDown() || evento.AltDown() ||
            (c < 0x20 && c != WXK_BACK)) {
            evento.Skip();
            return;
        }
        std::string byte;
        if (!ParaCp1252(wxString(c), byte) || byte.size() != 1) return;
        Sincroniza();
        const uint32_t codigo = static_cast<unsigned char>(byte[0]);
        if (m_modelo->Caractere(codigo)) m_modelo->PadraoCaractere(codigo);
        Aplica();
        AvisaMudanca();
    } catch (const std::exception&) {
    }
}

void CQHEdit::OnGanhaFoco(wxFocusEvent& evento) {
    evento.Skip();
    if (m_validando) return;
    const bool clique = ObservadorEntrada::BotaoPressionado();
    CallAfter([this, clique] {
        Sincroniza();
        m_modelo->GanhaFoco(clique);
        Aplica();
    });
}

void CQHEdit::OnPerdeFoco(wxFocusEvent& evento) {
    evento.Skip();
    if (m_validando) return;
    CallAfter([this] { ValidaSaida(); });
}

void CQHEdit::ValidaSaida() {
    try {
        wxWindow* foco = FindFocus();
        if (foco == this || m_validando) return;
        DestinoFoco destino = DestinoFoco::Outro;
        if (!foco)
            destino = DestinoFoco::Nenhum;
        else if (foco == GetParent())
            destino = DestinoFoco::Pai;
        else if (EhCancelar(foco, GetParent()))
            destino = DestinoFoco::Cancelar;
        Sincroniza();
        // Whether Tab is down matters only on the way to Cancel: the display
        // server is asked then only.
        const bool tab = destino == DestinoFoco::Cancelar && wxGetKeyState(WXK_TAB);
        const ResultadoFoco r = m_modelo->PerdeFoco(destino, tab);
        Aplica();
        if (r.mensagem || !r.texto.empty()) {
            // The box takes the focus: no second check while it shows.
            m_validando = true;
            if (r.mensagem)
                MostraMensagem(nullptr, r.mensagem, MB_OK | MB_ICONWARNING);
            else
                MostraMensagemTexto(TIPO_MENSAGEM_AVISO, r.texto, this);
            m_validando = false;
        }
        if (r.manterFoco) {
            m_validando = true;
            SetFocus();
            SetSelection(-1, -1);
            m_validando = false;
        }
        if (r.avisaPai) {
            wxCommandEvent aviso(EVT_QH_EDIT_SAIU, GetId());
            aviso.SetEventObject(this);
            ProcessWindowEvent(aviso);
        }
    } catch (const std::exception&) {
        m_validando = false;
    }
}

void CQHEdit::OnColarEvento(wxClipboardTextEvent&) { DoPaste(); }
