#pragma once
// A child window that shows a .bmp file at its own size, centred on a plain
// background (the button face colour unless set); the point-of-sale screen
// shows the branch's logo in one. A picture larger than the window is cut
// at its edges.

#include <string>

#include <wx/window.h>

#include "vbtelas/kit/QHBitmapLoader.h"

class CQHDibWnd : public wxWindow {
public:
    CQHDibWnd(wxWindow* pai, wxWindowID id, const wxPoint& posicao = wxDefaultPosition,
              const wxSize& tamanho = wxDefaultSize);
    ~CQHDibWnd() override;

    // Loads the file; the name is kept on success and emptied otherwise.
    bool SetBitmap(const std::string& arquivo);
    const std::string& GetBitmap() const { return m_arquivo; }
    // wxNullColour for the button face colour.
    void SetCorFundo(const wxColour& cor) { m_fundo = cor; }
    const CQHBitmapLoader& GetLoader() const { return m_loader; }

    // Top-left corner of a picture centred in a window (halves rounded down).
    static wxPoint PosicaoCentrada(const wxSize& janela, const wxSize& imagem);

private:
    void OnPaint(wxPaintEvent& evento);

    std::string m_arquivo;
    CQHBitmapLoader m_loader;
    wxColour m_fundo;
};
