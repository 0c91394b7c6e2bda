#pragma once
// CQHFontComboBox: a combo listing the screen's font faces, with a pop-up
// preview of the selected face in its own typeface while the list is open.
// wx enumerates fonts on the calling thread, so no worker is needed; printer
// fonts have no separate list on GTK (print fonts are the screen's).

#include <string>
#include <vector>

#include <wx/combobox.h>
#include <wx/timer.h>

class wxPopupWindow;
class wxStaticText;

// Appends each name that no item already begins with (any case), in order.
void IncluiFontes(std::vector<std::string>& itens, const std::vector<std::string>& nomes);
// True when some item begins with the text (any case).
bool ComecaAlgumItem(const std::vector<std::string>& itens, const std::string& texto);

class CQHFontComboBox : public wxComboBox {
public:
    CQHFontComboBox(wxWindow* pai, wxWindowID id);
    ~CQHFontComboBox() override;

    void ReloadFonts();
    // The edited text matches the beginning of some item.
    bool TaOK() const;

private:
    void LoadFonts();
    void OnTimer(wxTimerEvent& evento);

    std::vector<std::string> m_itens;
    wxPopupWindow* m_previa = nullptr;
    wxStaticText* m_textoPrevia = nullptr;
    wxTimer m_timer;
    bool m_aberta = false;
    int m_mostrada = -1;
};
