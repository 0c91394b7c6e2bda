/*
 * Creates the grid inside the view's frame and runs its first show, after the base class has
 * accepted the view.
 */
#include "vbtelas/kit/QHBrowserView.h"

#include <wx/frame.h>

wxIMPLEMENT_DYNAMIC_CLASS(CQHBrowserView, wxView);

bool CQHBrowserView::OnCreate(wxDocument* documento, long flags) {
    if (!wxView::OnCreate(documento, flags)) return false;
    wxWindow* quadro = GetFrame();
    if (!quadro) return false;
    m_grade = CriaGrade(quadro);
    m_grade->SetEhVisao(true);
    OnInitialUpdate();
    return true;
}

void CQHBrowserView::OnInitialUpdate() {
    if (m_grade) m_grade->OnInitialUpdate();
}

bool CQHBrowserView::OnClose(bool apagarJanela) {
    if (!wxView::OnClose(apagarJanela)) return false;
    // Only the pointer is dropped, and only once the base class has agreed to close.
    m_grade = nullptr;
    return true;
}
