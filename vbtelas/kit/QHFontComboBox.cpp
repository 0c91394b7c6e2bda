/*
 * Fills a combo with the installed font faces and previews the selected one beside it. The
 * drop-down and close-up events only keep the open flag; a timer firing every half second compares
 * the selection with the last one previewed and redraws the pop-up when it differs.
 */
#include "vbtelas/kit/QHFontComboBox.h"

#include <strings.h>

#include <wx/fontenum.h>
#include <wx/popupwin.h>
#include <wx/settings.h>
#include <wx/stattext.h>

#include "vbtelas/kit/ApresentadorWx.h"

namespace {

bool ComecaCom(const std::string& item, const std::string& inicio) {
    return item.size() >= inicio.size() && strncasecmp(item.c_str(), inicio.c_str(), inicio.size()) == 0;
}

}  // namespace

// An empty text matches as soon as there is one item, so TaOK accepts an empty edit when the list
// is filled.
bool ComecaAlgumItem(const std::vector<std::string>& itens, const std::string& texto) {
    for (const auto& i : itens)
        if (ComecaCom(i, texto)) return true;
    return false;
}

// The order counts: after "Arial Black" the name "Arial" is dropped, but in the opposite order
// both stay.
void IncluiFontes(std::vector<std::string>& itens, const std::vector<std::string>& nomes) {
    for (const auto& n : nomes)
        if (!n.empty() && !ComecaAlgumItem(itens, n)) itens.push_back(n);
}

CQHFontComboBox::CQHFontComboBox(wxWindow* pai, wxWindowID id)
    : wxComboBox(pai, id), m_timer(this, 2) {
    LoadFonts();
    m_previa = new wxPopupWindow(this, wxBORDER_SIMPLE);
    m_previa->SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_INFOBK));
    m_textoPrevia = new wxStaticText(m_previa, wxID_ANY, wxString(), wxPoint(8, 8));
    Bind(wxEVT_COMBOBOX_DROPDOWN, [this](wxCommandEvent& e) { m_aberta = true; e.Skip(); });
    Bind(wxEVT_COMBOBOX_CLOSEUP, [this](wxCommandEvent& e) {
        m_aberta = false;
        if (m_previa) m_previa->Hide();
        // Forgets the previewed item, so reopening the list on the same selection shows the
        // preview again.
        m_mostrada = -1;
        e.Skip();
    });
    // The id must equal the one given to m_timer in the constructor, or OnTimer is never called.
    Bind(wxEVT_TIMER, &CQHFontComboBox::OnTimer, this, 2);
    m_timer.Start(500);
}

CQHFontComboBox::~CQHFontComboBox() { m_timer.Stop(); }

void CQHFontComboBox::LoadFonts() {
    std::vector<std::string> nomes;
    for (const wxString& f : wxFontEnumerator::GetFacenames()) nomes.push_back(TextoDeWx(f));
    IncluiFontes(m_itens, nomes);
    Clear();
    for (const auto& i : m_itens) Append(TextoParaWx(i));
}

void CQHFontComboBox::ReloadFonts() {
    // Without this, names already held would be skipped and faces since removed would remain
    // listed.
    m_itens.clear();
    LoadFonts();
}

bool CQHFontComboBox::TaOK() const { return ComecaAlgumItem(m_itens, TextoDeWx(GetValue())); }

void CQHFontComboBox::OnTimer(wxTimerEvent&) {
    if (!m_aberta) {
        if (m_previa && m_previa->IsShown()) m_previa->Hide();
        return;
    }
    const int selecionada = GetSelection();
    if (selecionada == wxNOT_FOUND || selecionada == m_mostrada) return;
    m_mostrada = selecionada;
    const wxString nome = GetString(static_cast<unsigned>(selecionada));
    // The height is in pixels, and width 0 lets the font choose its own.
    wxFont fonte(wxFontInfo(wxSize(0, 18)).FaceName(nome));
    m_textoPrevia->SetFont(fonte);
    m_textoPrevia->SetLabel(nome);
    const wxSize texto = m_textoPrevia->GetBestSize();
    // The extra 16 is the label's 8 pixel offset repeated on the opposite side.
    m_previa->SetClientSize(texto.x + 16, texto.y + 16);
    const wxPoint canto = ClientToScreen(wxPoint(GetSize().x + 5, GetSize().y));
    m_previa->Position(canto, wxSize(0, 0));
    m_previa->Show();  // a pop-up never takes the activation
}
