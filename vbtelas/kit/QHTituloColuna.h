#pragma once
// The grids' column titles with their text shown from kept images
// (CQHImagensCelulas). A grid that scrolls under GTK 3 paints its titles
// again at every paint of its cells (a sale's item grid at every item), and
// the toolkit lays each title's text out and measures it afresh each time.
// The border is the grid's own, drawn every time; the text is drawn by the
// grid's own title drawing into the image, over the background the grid
// fills a title with. A title whose background is not known (no border
// drawn just before it: the toolkit's own header look, a title being
// dragged), turned, of several lines or of a disabled grid (its text is
// embossed) is drawn as the grid draws it.

#include <wx/dc.h>
#include <wx/gdicmn.h>
#include <wx/grid.h>

class CQHTituloColuna : public wxGridColumnHeaderRendererDefault {
public:
    void DrawBorder(const wxGrid& grade, wxDC& dc, wxRect& retangulo) const override;
    void DrawLabel(const wxGrid& grade, wxDC& dc, const wxString& texto, const wxRect& retangulo,
                   int horizontal, int vertical, int orientacao) const override;

private:
    // The inside of the title last bordered and where: the grid filled that
    // title with its title window's background before the border.
    mutable const wxDC* m_dcBorda = nullptr;
    mutable wxRect m_interior;
};
