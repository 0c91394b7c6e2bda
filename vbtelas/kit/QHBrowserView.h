#pragma once
// A grid as the view of a document: the view hosts one grid window in its
// frame and runs its first show; the framework's list view derives from it
// and supplies its grid through CriaGrade. A completed click is not taken
// as a selection in a view: selection comes from the press, drag and
// release notices.

#include <wx/docview.h>

#include "vbtelas/kit/QHBrowserWnd.h"

class CQHBrowserView : public wxView {
public:
    CQHBrowserView() = default;

    bool OnCreate(wxDocument* documento, long flags) override;
    void OnDraw(wxDC*) override {}
    bool OnClose(bool apagarJanela) override;
    // The first show of the grid.
    virtual void OnInitialUpdate();
    CQHBrowserWnd* GetGrade() const { return m_grade; }

protected:
    // The grid of this view, made as a child of the frame.
    virtual CQHBrowserWnd* CriaGrade(wxWindow* pai) { return new CQHBrowserWnd(pai, wxID_ANY); }

private:
    CQHBrowserWnd* m_grade = nullptr;  // owned by its frame
    wxDECLARE_DYNAMIC_CLASS(CQHBrowserView);
};
