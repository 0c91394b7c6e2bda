#pragma once
// The measures of the grids' texts, kept. Measuring a text lays it out and
// shapes it again, and a grid measures every cell it draws two to four times;
// a sale's item grid is drawn whole at every item once it scrolls. Measures
// are kept per drawing surface and font and dropped all at once when the
// store is full. For the window's thread (each thread keeps its own).

#include <cstddef>
#include <functional>
#include <string>
#include <unordered_map>

#include <wx/dc.h>
#include <wx/font.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

class CQHMedidasTexto {
public:
    using Mede = std::function<wxSize()>;

    explicit CQHMedidasTexto(std::size_t limite = 4096) : m_limite(limite) {}

    // The measure kept under chave, or mede()'s, kept from then on.
    wxSize Medida(const std::wstring& chave, const Mede& mede);
    std::size_t Guardadas() const { return m_medidas.size(); }

    // The extent of texto (one line) in dc's current font, as dc.GetTextExtent.
    static wxSize Extensao(wxDC& dc, const wxString& texto);
    static int Largura(wxDC& dc, const wxString& texto) { return Extensao(dc, texto).GetWidth(); }
    // dc.GetCharHeight() in dc's current font.
    static int AlturaLinha(wxDC& dc);
    // The kind of surface and the font dc draws with: measures taken on one
    // hold for the other.
    static std::wstring Superficie(wxDC& dc) { return DaThread().DescreveSuperficie(dc); }

private:
    static CQHMedidasTexto& DaThread();
    std::wstring DescreveSuperficie(wxDC& dc);

    std::size_t m_limite;
    std::unordered_map<std::wstring, wxSize> m_medidas;
    // The last font's description, kept with the font (holding it keeps its data alive).
    wxFont m_ultimaFonte;
    std::wstring m_descricaoFonte;
};
