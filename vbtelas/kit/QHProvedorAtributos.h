#pragma once
// The kit grids' attribute provider: wx's own, with the column titles drawn
// by CQHTituloColuna. A grid that keeps attributes of its own derives its
// provider from this one.

#include <wx/grid.h>

class CQHProvedorAtributos : public wxGridCellAttrProvider {
public:
    const wxGridColumnHeaderRenderer& GetColumnHeaderRenderer(int coluna) override;
};
