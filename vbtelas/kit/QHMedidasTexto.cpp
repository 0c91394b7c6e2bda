/*
 * Answers text measures from a map and asks the dc only on a miss. A key joins the surface's kind,
 * its scale, the font, a letter for the sort of measure and the text. Each thread has its own
 * store, so no locking is needed.
 */
#include "vbtelas/kit/QHMedidasTexto.h"

#include <typeinfo>

wxSize CQHMedidasTexto::Medida(const std::wstring& chave, const Mede& mede) {
    if (const auto achada = m_medidas.find(chave); achada != m_medidas.end()) return achada->second;
    const wxSize medida = mede();
    // Emptied before the insertion: with a limit of 2, the third key leaves one entry.
    if (m_medidas.size() >= m_limite) m_medidas.clear();
    m_medidas.emplace(chave, medida);
    return medida;
}

CQHMedidasTexto& CQHMedidasTexto::DaThread() {
    thread_local CQHMedidasTexto medidas;
    return medidas;
}

std::wstring CQHMedidasTexto::DescreveSuperficie(wxDC& dc) {
    const wxFont& fonte = dc.GetFont();
    if (!fonte.IsOk()) {
        m_ultimaFonte = wxFont();
        // Comparing the data pointers spares building the description on each call. An equal font
        // with data of its own only has it rebuilt, to the same text.
        m_descricaoFonte.clear();
    } else if (!m_ultimaFonte.IsOk() || fonte.GetRefData() != m_ultimaFonte.GetRefData()) {
        m_ultimaFonte = fonte;
        m_descricaoFonte = fonte.GetNativeFontInfoDesc().ToStdWstring();
    }
    // A printer's surface (a kind of its own) lays text out apart from the
    // screen's, and a scale changes the logical sizes.
    double escalaX = 1, escalaY = 1;
    dc.GetUserScale(&escalaX, &escalaY);
    const char* tipo = typeid(*dc.GetImpl()).name();
    std::wstring chave(tipo, tipo + std::char_traits<char>::length(tipo));
    // A scale of 1.5 both ways adds "|1.500000x1.500000"; the usual scale of 1 adds nothing.
    if (escalaX != 1 || escalaY != 1)
        chave += L'|' + std::to_wstring(escalaX) + L'x' + std::to_wstring(escalaY);
    chave += L'|';
    chave += m_descricaoFonte;
    // Closes the font's description, so that what follows cannot run into it.
    chave += L'\x1f';
    return chave;
}

wxSize CQHMedidasTexto::Extensao(wxDC& dc, const wxString& texto) {
    CQHMedidasTexto& medidas = DaThread();
    std::wstring chave = medidas.DescreveSuperficie(dc);
    // The letter keeps extents ('e') apart from line heights ('a') under the same prefix.
    chave += L'e';
    chave += texto.ToStdWstring();
    return medidas.Medida(chave, [&] { return dc.GetTextExtent(texto); });
}

int CQHMedidasTexto::AlturaLinha(wxDC& dc) {
    CQHMedidasTexto& medidas = DaThread();
    std::wstring chave = medidas.DescreveSuperficie(dc);
    chave += L'a';
    return medidas.Medida(chave, [&] { return wxSize(0, dc.GetCharHeight()); }).GetHeight();
}
