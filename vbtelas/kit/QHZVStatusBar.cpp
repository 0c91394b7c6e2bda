/*
 * Runs a status bar whose fields are chosen by flags and whose light, funnel and formatted text
 * can be changed from other threads. Cria reads the flags, so they must be set before it; from
 * them come m_paineis, where a pane's position is its field number, and m_larguras, kept parallel
 * to it. The static setters find the bar through g_barra under g_mutexBarra and hand the change to
 * the matching On method, as a rule through the event queue. Whatever changes a width ends in
 * AjustaLarguras, which puts the child windows back over their fields.
 */
#include "vbtelas/kit/QHZVStatusBar.h"

#include <algorithm>
#include <mutex>

#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/settings.h>
#include <wx/statbmp.h>
#include <wx/thread.h>
#include <wx/utils.h>

#include "vbtelas/kit/ApresentadorWx.h"
#include "vbtelas/kit/ImagensKit.h"
#include "vbtelas/kit/ObservadorEntrada.h"
#include "vbtelas/kit/TextoFormatado.h"

namespace {

std::mutex g_mutexBarra;
CQHZVStatusBar* g_barra = nullptr;  // the process's bar, guarded by g_mutexBarra

// Replaces every pure black pixel, so black used inside the picture itself would change too. The
// colour is fixed in the bitmap, which is why the lights are made again when the system colours
// change.
wxBitmap ComFundoDoBotao(const wxImage& origem) {
    // Black, the background of the light, becomes the button face.
    wxImage img = origem.Copy();
    const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    img.Replace(0, 0, 0, face.Red(), face.Green(), face.Blue());
    return wxBitmap(img);
}

// The application pane: draws its runs with their marks.
class PainelTextoFormatado : public wxWindow {
public:
    explicit PainelTextoFormatado(wxWindow* pai) : wxWindow(pai, wxID_ANY) {
        Bind(wxEVT_PAINT, &PainelTextoFormatado::OnPaint, this);
    }
    // The text is split into runs once here; each repaint only walks the stored runs.
    void SetTexto(const std::string& texto) {
        trechos_ = AnalisaTextoFormatado(texto);
        Refresh();
    }

private:
    void OnPaint(wxPaintEvent&) {
        wxPaintDC dc(this);
        const wxFont base = GetParent()->GetFont();
        int x = 2, y = 0;
        const int alturaLinha = dc.GetCharHeight();
        for (const auto& t : trechos_) {
            // The two breaks are separate moves: InicioLinha goes back to the left edge on the
            // same line, NovaLinha goes down and keeps x. Text starts at the left of the next line
            // only after both.
            if (t.quebra == TrechoFormatado::InicioLinha) {
                x = 2;
                continue;
            }
            if (t.quebra == TrechoFormatado::NovaLinha) {
                y += alturaLinha;
                continue;
            }
            // Each run starts again from the bar's font, so bold or italic does not leak into the
            // next run.
            wxFont f = base;
            if (t.negrito) f.SetWeight(wxFONTWEIGHT_BOLD);
            if (t.italico) f.SetStyle(wxFONTSTYLE_ITALIC);
            if (t.sublinhado) f.SetUnderlined(true);
            dc.SetFont(f);
            // cor is packed as 0xRRGGBB: 0xFF8000 gives red 255, green 128, blue 0.
            dc.SetTextForeground(wxColour((t.cor >> 16) & 0xFF, (t.cor >> 8) & 0xFF, t.cor & 0xFF));
            const wxString texto = TextoParaWx(t.texto);
            dc.DrawText(texto, x, y);
            // Measured with the run's own font still selected, so the next run begins where this
            // one really ends.
            x += dc.GetTextExtent(texto).x;
        }
    }
    std::vector<TrechoFormatado> trechos_;
};

}  // namespace

CQHZVStatusBar::CQHZVStatusBar() = default;

CQHZVStatusBar::~CQHZVStatusBar() {
    std::lock_guard<std::mutex> trava(g_mutexBarra);
    // A newer bar may already have taken the place; its pointer must survive the end of this one.
    if (g_barra == this) g_barra = nullptr;
}

// The order of the tests is the order on screen, whatever the bit values. The first pane, id 0, is
// there even with no flags. The default 23 = 1 + 2 + 4 + 16 gives {0, CAPS, NUM, SCROLL,
// SEMAFORO}.
std::vector<int> CQHZVStatusBar::PaineisDasFlags(uint32_t f) {
    std::vector<int> p{0};
    if (f & BARRA_APLICACAO) p.push_back(PAINEL_APLICACAO);
    if (f & BARRA_PAINEL_550) p.push_back(PAINEL_550);
    if (f & BARRA_USUARIO) p.push_back(PAINEL_USUARIO);
    if (f & BARRA_FILTRO) p.push_back(PAINEL_FILTRO);
    if (f & BARRA_CAPS) p.push_back(PAINEL_CAPS);
    if (f & BARRA_NUM) p.push_back(PAINEL_NUM);
    if (f & BARRA_SCROLL) p.push_back(PAINEL_SCROLL);
    if (f & BARRA_SEMAFORO) p.push_back(PAINEL_SEMAFORO);
    return p;
}

// Turns a pane id into its wx field number; -1 means the flags left the pane out, or that Cria has
// not run yet. With the default flags the light is field 4 and the funnel is -1.
int CQHZVStatusBar::IndicePainel(int id) const {
    auto it = std::find(m_paineis.begin(), m_paineis.end(), id);
    return it == m_paineis.end() ? -1 : static_cast<int>(it - m_paineis.begin());
}

bool CQHZVStatusBar::Cria(wxFrame* pai) {
    // wx ids stop below 32767: the bar takes any id rather than 59393.
    if (!wxStatusBar::Create(pai, wxID_ANY)) return false;
    m_paineis = PaineisDasFlags(m_flags);
    m_larguras.clear();
    for (int id : m_paineis) {
        switch (id) {
            // A negative width is variable in wx: this pane takes the room the fixed ones leave.
            case 0: m_larguras.push_back(-1); break;
            case PAINEL_APLICACAO: m_larguras.push_back(14); break;
            case PAINEL_USUARIO: m_larguras.push_back(180); break;
            case PAINEL_FILTRO: m_larguras.push_back(14 + 4); break;
            case PAINEL_SEMAFORO: m_larguras.push_back(38 + 8); break;
            default: m_larguras.push_back(GetTextExtent("SCRL").x + 10); break;
        }
    }
    SetFieldsCount(static_cast<int>(m_paineis.size()), m_larguras.data());
    if (IndicePainel(PAINEL_SEMAFORO) >= 0) {
        m_semaforos[0] = ComFundoDoBotao(ImagemKit(IMAGEM_SEMAFORO_VERDE));
        m_semaforos[1] = ComFundoDoBotao(ImagemKit(IMAGEM_SEMAFORO_AMARELO));
        m_semaforos[2] = ComFundoDoBotao(ImagemKit(IMAGEM_SEMAFORO_VERMELHO));
        // The window id is the pane id: FindWindow finds the light by it and OnSize gets the field
        // from it. The bar, as parent, owns the window.
        new wxStaticBitmap(this, PAINEL_SEMAFORO, m_semaforos[0]);
    }
    if (IndicePainel(PAINEL_FILTRO) >= 0) {
        wxImage tira = ImagemKit(IMAGEM_FILTRO);
        // The strip holds two 15 by 15 pictures side by side: state 0 at x 0 to 14, state 1 at x
        // 15 to 29.
        m_filtros[0] = wxBitmap(tira.GetSubImage(wxRect(0, 0, 15, 15)));
        m_filtros[1] = wxBitmap(tira.GetSubImage(wxRect(15, 0, 15, 15)));
        new wxStaticBitmap(this, PAINEL_FILTRO, m_filtros[0]);
    }
    // This child has no pane id of its own; OnSize takes a child with a negative id for the
    // application pane, so another child made with wxID_ANY would land there too.
    if (IndicePainel(PAINEL_APLICACAO) >= 0) new PainelTextoFormatado(this);
    Bind(wxEVT_SIZE, &CQHZVStatusBar::OnSize, this);
    Bind(wxEVT_SYS_COLOUR_CHANGED, [this](wxSysColourChangedEvent& e) {
        // The lights' background follows the new button colour.
        if (IndicePainel(PAINEL_SEMAFORO) >= 0) {
            m_semaforos[0] = ComFundoDoBotao(ImagemKit(IMAGEM_SEMAFORO_VERDE));
            m_semaforos[1] = ComFundoDoBotao(ImagemKit(IMAGEM_SEMAFORO_AMARELO));
            m_semaforos[2] = ComFundoDoBotao(ImagemKit(IMAGEM_SEMAFORO_VERMELHO));
            if (auto* luz = dynamic_cast<wxStaticBitmap*>(FindWindow(PAINEL_SEMAFORO)))
                luz->SetBitmap(m_semaforos[m_cor]);
        }
        e.Skip();
    });
    Bind(wxEVT_IDLE, [this](wxIdleEvent& e) {
        // Each lock key's state is two round trips to the display server:
        // read again only after a lock key or an activation, when the
        // program's events are watched.
        const uint64_t mudancas = ObservadorEntrada::MudancasTravas();
        // Without the observer the count says nothing, so the keys are read at each idle. The
        // count is taken before the reading, so a key pressed meanwhile causes one more reading at
        // the next idle.
        if (!ObservadorEntrada::Instalado() || !m_travasLidas || mudancas != m_mudancasTravas) {
            m_mudancasTravas = mudancas;
            m_travasLidas = true;
            LeTravas();
        }
        e.Skip();
    });
    pai->SetStatusBar(this);
    AjustaLarguras();
    std::lock_guard<std::mutex> trava(g_mutexBarra);
    // Set last, when fields and children exist; until then the static setters reach the previous
    // bar or do nothing.
    g_barra = this;
    return true;
}

void CQHZVStatusBar::LeTravas() {
    const std::pair<int, wxKeyCode> teclas[] = {
        {PAINEL_CAPS, WXK_CAPITAL}, {PAINEL_NUM, WXK_NUMLOCK}, {PAINEL_SCROLL, WXK_SCROLL}};
    const char* nomes[] = {"CAPS", "NUM", "SCRL"};
    // teclas and nomes go by the same index, so their order must match.
    for (int i = 0; i < 3; ++i) {
        int campo = IndicePainel(teclas[i].first);
        if (campo < 0) continue;
        wxString texto = wxGetKeyState(teclas[i].second) ? nomes[i] : "";
        // Runs from idle time, so the field is written only when its text differs, which spares
        // needless repaints.
        if (GetStatusText(campo) != texto) SetStatusText(texto, campo);
    }
}

// Widths can change while the bar keeps its size, so the placement is run by hand with an empty
// size event.
void CQHZVStatusBar::AjustaLarguras() {
    wxSizeEvent vazio;
    OnSize(vazio);
}

void CQHZVStatusBar::OnSize(wxSizeEvent& evento) {
    for (wxWindow* filho : GetChildren()) {
        int campo = IndicePainel(filho->GetId() == wxID_ANY || filho->GetId() < 0 ? PAINEL_APLICACAO
                                                                                  : filho->GetId());
        wxRect r;
        if (campo < 0 || !GetFieldRect(campo, r)) continue;
        // One pixel is left free on each side so that the field's border stays visible.
        filho->SetSize(r.Deflate(1));
    }
    evento.Skip();
}

// Colours are 0 green, 1 yellow, 2 red; OnMudaCorSemaforo drops higher values. The mutex is held
// while the call is queued, because the destructor takes it too and so cannot finish in between.
// With no bar the call does nothing.
void CQHZVStatusBar::SetCorSemaforo(uint16_t cor) {
    std::unique_lock<std::mutex> trava(g_mutexBarra);
    CQHZVStatusBar* barra = g_barra;
    if (!barra) return;
    // Red asked for on the UI thread is drawn at once: a queued change would wait until this
    // thread gets back to its event loop, after the work the light is to announce.
    if (cor == 2 && wxIsMainThread()) {
        trava.unlock();  // only this thread destroys the bar
        barra->OnMudaCorSemaforo(cor);
        return;
    }
    barra->CallAfter([barra, cor] { barra->OnMudaCorSemaforo(cor); });
}

void CQHZVStatusBar::AtivaFiltro(int estado) {
    std::lock_guard<std::mutex> trava(g_mutexBarra);
    if (CQHZVStatusBar* barra = g_barra) barra->CallAfter([barra, estado] { barra->OnAtivaFiltro(estado); });
}

void CQHZVStatusBar::SetTextoAplicacao(const std::string& texto) {
    std::lock_guard<std::mutex> trava(g_mutexBarra);
    // The lambda holds its own copy of the text, since it runs after the caller's string may be
    // gone.
    if (CQHZVStatusBar* barra = g_barra)
        barra->CallAfter([barra, texto] { barra->OnSetTextoAplicacao(texto); });
}

void CQHZVStatusBar::OnMudaCorSemaforo(uint16_t cor) {
    if (IndicePainel(PAINEL_SEMAFORO) < 0 || cor > 2) return;
    m_cor = cor;
    if (auto* luz = dynamic_cast<wxStaticBitmap*>(FindWindow(PAINEL_SEMAFORO))) {
        luz->SetBitmap(m_semaforos[cor]);
        // Repaints now instead of at the next paint event, which a busy UI thread would delay.
        luz->Update();
    }
}

void CQHZVStatusBar::OnAtivaFiltro(int estado) {
    if (estado == m_filtro) return;
    // Any state is remembered, but only 0 and 1 have a picture; for others the funnel keeps the
    // one it shows.
    m_filtro = estado;
    if (auto* funil = dynamic_cast<wxStaticBitmap*>(FindWindow(PAINEL_FILTRO)))
        if (estado >= 0 && estado <= 1) funil->SetBitmap(m_filtros[estado]);
}

void CQHZVStatusBar::OnSetTextoAplicacao(const std::string& texto) {
    const int campo = IndicePainel(PAINEL_APLICACAO);
    if (campo < 0) return;
    m_textoAplicacao = texto;
    // Marks are not drawn, so they must not count in the width. A text 60 pixels wide gives a
    // field of 64; an empty one goes back to the 14 set in Cria.
    const std::string medido = RemoveMarcasTexto(texto);
    int largura = medido.empty() ? 0 : GetTextExtent(TextoParaWx(medido)).x;
    m_larguras[static_cast<size_t>(campo)] = largura > 0 ? largura + 4 : 14;
    SetStatusWidths(static_cast<int>(m_larguras.size()), m_larguras.data());
    for (wxWindow* filho : GetChildren())
        if (auto* painel = dynamic_cast<PainelTextoFormatado*>(filho)) painel->SetTexto(texto);
    AjustaLarguras();
}

// The first line feed parts user from company: "ANA\nLOJA" gives "Usuário: ANA  Empresa: LOJA".
// Without one the whole text is the user, and an empty text stays empty, with no label.
std::string CQHZVStatusBar::TextoUsuario(const std::string& ue) {
    const size_t lf = ue.find('\n');
    if (lf != std::string::npos)
        return "Usuário: " + ue.substr(0, lf) + "  Empresa: " + ue.substr(lf + 1);
    return ue.empty() ? std::string() : "Usuário: " + ue;
}

void CQHZVStatusBar::SetUsuarioBase(const std::string& usuario, const std::string& empresa) {
    m_usuarioEmpresa = empresa.empty() ? usuario : usuario + "\n" + empresa;
    const int campo = IndicePainel(PAINEL_USUARIO);
    if (campo < 0) return;
    const wxString texto = TextoParaWx(TextoUsuario(m_usuarioEmpresa));
    int largura = GetTextExtent(texto).x + 2 + 8;
    // The last pane also holds a resizable frame's size grip, drawn over the
    // pane's end (as wide as the bar is high).
    if (campo + 1 == static_cast<int>(m_paineis.size()) && HasFlag(wxSTB_SIZEGRIP))
        largura += std::max(GetClientSize().y, GetBestSize().y);
    // A text of 150 pixels gives 160, and 182 in the last pane of a bar 22 high with a size grip.
    m_larguras[static_cast<size_t>(campo)] = largura;
    SetStatusWidths(static_cast<int>(m_larguras.size()), m_larguras.data());
    SetStatusText(texto, campo);
    AjustaLarguras();
}
