#pragma once
// CQHPictureCtrl: the picture in the top left corner of the sale screen, a
// PNG kept in the program's resources (transparency kept), drawn at its
// real size from the control's corner and clipped to the control, which
// never resizes itself for it.

#include <string>

#include <wx/bitmap.h>
#include <wx/window.h>

class CQHPictureCtrl : public wxWindow {
public:
    // The picture's resource id.
    static constexpr int kIdRecurso = 130;

    CQHPictureCtrl(wxWindow* pai, wxWindowID id, const wxPoint& posicao = wxDefaultPosition,
                   const wxSize& tamanho = wxDefaultSize);
    ~CQHPictureCtrl() override;

    // Shows resource 130 of that type ("PNG"); false, and nothing shown,
    // when the program has no such resource or its bytes do not decode.
    bool CarregaRecurso(const std::string& tipo);
    bool GetCarregado() const { return m_carregado; }
    const wxBitmap& GetImagem() const { return m_imagem; }

private:
    void OnPaint(wxPaintEvent& evento);

    wxBitmap m_imagem;
    bool m_carregado = false;
};
