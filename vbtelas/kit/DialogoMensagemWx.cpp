/*
 * Builds a modal message box from a Win32 MB_ style and answers with the Win32 code of the chosen
 * button. DeEstilo turns the style into a table of buttons, and the constructor makes one wxButton
 * per entry, so the same index names a button in m_tabela and in m_botoes. Focus events and
 * Focaliza keep m_atual on the focused button, and the keys caught in OnCharHook act on it.
 * Clicks, keys and the close box end the loop through EndModal, whose code Executa returns.
 */
#include "vbtelas/kit/DialogoMensagemWx.h"

#include <cctype>

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "plataforma/Apresentador.h"
#include "plataforma/TiposWin.h"
#include "vbtelas/kit/ApresentadorWx.h"

namespace {

constexpr uint32_t kMascaraBotoes = 0x0F;
constexpr uint32_t kMascaraIcone = 0xF0;
constexpr uint32_t kMascaraPadrao = 0xF00;

wxArtID IconeDe(uint32_t estilo) {
    // The icon is a number within its nibble, not a set of flags: MB_ICONWARNING (0x30) holds the
    // bits of both error (0x10) and question (0x20), so the whole field is compared.
    switch (estilo & kMascaraIcone) {
        case MB_ICONERROR: return wxART_ERROR;
        case MB_ICONQUESTION: return wxART_QUESTION;
        case MB_ICONWARNING: return wxART_WARNING;
        case MB_ICONINFORMATION: return wxART_INFORMATION;
        default: return wxArtID();
    }
}

// The mnemonic letter of a label ("&Sim": 'S'), 0 when none.
int Mnemonico(const std::string& rotulo) {
    const auto e = rotulo.find('&');
    if (e == std::string::npos || e + 1 >= rotulo.size()) return 0;
    return std::toupper(static_cast<unsigned char>(rotulo[e + 1]));
}

}  // namespace

BotoesMensagem BotoesMensagem::DeEstilo(uint32_t estilo) {
    // The till speaks Portuguese whatever the machine's locale.
    BotoesMensagem t;
    switch (estilo & kMascaraBotoes) {
        case MB_OKCANCEL:
            t.botoes = {{"OK", IDOK}, {"Cancelar", IDCANCEL}};
            t.respostaFechar = IDCANCEL;
            break;
        case MB_ABORTRETRYIGNORE:
            t.botoes = {{"&Anular", IDABORT}, {"&Repetir", IDRETRY}, {"&Ignorar", IDIGNORE}};
            t.respostaFechar = IDIGNORE;
            break;
        case MB_YESNOCANCEL:
            t.botoes = {{"&Sim", IDYES}, {"&Não", IDNO}, {"Cancelar", IDCANCEL}};
            t.respostaFechar = IDCANCEL;
            break;
        case MB_YESNO:
            t.botoes = {{"&Sim", IDYES}, {"&Não", IDNO}};
            t.respostaFechar = IDNO;
            break;
        case MB_RETRYCANCEL:
            t.botoes = {{"&Repetir", IDRETRY}, {"Cancelar", IDCANCEL}};
            t.respostaFechar = IDCANCEL;
            break;
        default:
            t.botoes = {{"OK", IDOK}};
            t.respostaFechar = IDOK;
            break;
    }
    // MB_DEFBUTTON1..4 are 0x000..0x300; one past the buttons falls back to
    // the first, as Windows does.
    const size_t padrao = (estilo & kMascaraPadrao) >> 8;
    // MB_DEFBUTTON3 (0x200) gives index 2, which stands in a Yes/No/Cancel box but becomes 0 in a
    // Yes/No one.
    t.padrao = padrao < t.botoes.size() ? padrao : 0;
    return t;
}

DialogoMensagemWx::DialogoMensagemWx(wxWindow* dono, const CaixaMensagem& caixa)
    : wxDialog(dono, wxID_ANY, TextoParaWx(caixa.titulo), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE),
      m_tabela(BotoesMensagem::DeEstilo(caixa.estilo)) {
    auto* corpo = new wxBoxSizer(wxHORIZONTAL);
    const wxArtID icone = IconeDe(caixa.estilo);
    if (!icone.empty()) {
        const wxBitmap imagem = wxArtProvider::GetBitmap(icone, wxART_MESSAGE_BOX);
        if (imagem.IsOk()) corpo->Add(new wxStaticBitmap(this, wxID_ANY, imagem), 0, wxALL, 10);
    }
    auto* texto = new wxStaticText(this, wxID_ANY, TextoParaWx(caixa.texto));
    // Wrapped before the sizer is fitted, so that the box's height takes in the added lines.
    texto->Wrap(FromDIP(420));
    corpo->Add(texto, 1, wxALL | wxALIGN_CENTER_VERTICAL, 10);

    auto* linha = new wxBoxSizer(wxHORIZONTAL);
    for (const BotoesMensagem::Botao& b : m_tabela.botoes) {
        auto* botao = new wxButton(this, wxID_ANY, TextoParaWx(b.rotulo));
        // Taken before push_back, the size is the new button's own index; the handlers below keep
        // a copy of it.
        const size_t indice = m_botoes.size();
        botao->Bind(wxEVT_BUTTON, [this, indice](wxCommandEvent&) { Pressiona(indice); });
        // A click or GTK's own focus moves keep the current button in step.
        botao->Bind(wxEVT_SET_FOCUS, [this, indice](wxFocusEvent& e) {
            m_atual = indice;
            e.Skip();
        });
        linha->Add(botao, 0, wxALL, 5);
        m_botoes.push_back(botao);
    }
    auto* tudo = new wxBoxSizer(wxVERTICAL);
    tudo->Add(corpo, 1, wxEXPAND);
    tudo->Add(linha, 0, wxALIGN_CENTER | wxBOTTOM, 5);
    SetSizerAndFit(tudo);
    CentreOnParent();

    m_atual = m_tabela.padrao;
    m_botoes[m_atual]->SetDefault();
    // Esc is answered in OnCharHook with respostaFechar, so wx's own search for a button to press
    // on it is turned off.
    SetEscapeId(wxID_NONE);
    Bind(wxEVT_CHAR_HOOK, &DialogoMensagemWx::OnCharHook, this);
    Bind(wxEVT_SHOW, &DialogoMensagemWx::OnShow, this);
    // The event is not skipped, so wx's default close handling does not run as well.
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) {
        if (IsModal()) EndModal(m_tabela.respostaFechar);
    });
}

int DialogoMensagemWx::Executa() {
    // Focus is asked for before the loop starts and again from OnShow, once the window is up.
    Focaliza(m_atual);
    return ShowModal();
}

void DialogoMensagemWx::OnShow(wxShowEvent& evento) {
    evento.Skip();
    if (!evento.IsShown()) return;
    // Without a window manager nobody gives a new window the keyboard: the
    // box raises itself and takes it once it is on the screen.
    CallAfter([this] {
        Raise();
        Focaliza(m_atual);
    });
}

void DialogoMensagemWx::Focaliza(size_t indice) {
    m_atual = indice;
    m_botoes[indice]->SetFocus();
}

void DialogoMensagemWx::Pressiona(size_t indice) {
    // EndModal is valid only while the modal loop runs; a press outside it is dropped.
    if (IsModal()) EndModal(m_tabela.botoes[indice].resposta);
}

void DialogoMensagemWx::OnCharHook(wxKeyEvent& evento) {
    const size_t n = m_botoes.size();
    const int tecla = evento.GetKeyCode();
    switch (tecla) {
        case WXK_TAB:
            // n is added before taking 1, as size_t has no negatives: from button 0 of 3, (0 + 3 -
            // 1) % 3 gives 2.
            Focaliza(evento.ShiftDown() ? (m_atual + n - 1) % n : (m_atual + 1) % n);
            return;
        case WXK_RIGHT:
        case WXK_DOWN:
        case WXK_NUMPAD_RIGHT:
        case WXK_NUMPAD_DOWN:
            Focaliza((m_atual + 1) % n);
            return;
        case WXK_LEFT:
        case WXK_UP:
        case WXK_NUMPAD_LEFT:
        case WXK_NUMPAD_UP:
            Focaliza((m_atual + n - 1) % n);
            return;
        case WXK_RETURN:
        case WXK_NUMPAD_ENTER:
        case WXK_SPACE:
            Pressiona(m_atual);
            return;
        case WXK_ESCAPE:
            if (IsModal()) EndModal(m_tabela.respostaFechar);
            return;
        default:
            break;
    }
    // The underlined letter, with Alt or alone, as Windows' boxes take it.
    if (!evento.ControlDown() && tecla > 0 && tecla < 128) {
        // Key code 0 is kept out because Mnemonico answers 0 for a label without a letter, so it
        // would match "OK". The upper limit keeps the special keys' large codes away from toupper.
        const int letra = std::toupper(tecla);
        for (size_t i = 0; i < n; ++i) {
            if (Mnemonico(m_tabela.botoes[i].rotulo) == letra) {
                Pressiona(i);
                return;
            }
        }
    }
    // Only a key not taken above goes on; the returns keep wx's own Tab and Enter handling from
    // acting a second time.
    evento.Skip();
}
