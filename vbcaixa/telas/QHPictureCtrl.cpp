/*
 * Decodes a PNG held in memory into a bitmap and paints it over the parent's background colour.
 * Loading replaces the bitmap only after a full decode, so a failed load leaves the earlier
 * picture in place.
 */
#include "vbcaixa/telas/QHPictureCtrl.h"

#include <wx/dcbuffer.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include "vbcaixa/telas/RecursosCaixa.h"
#include "vbnucleo/base/QHTrace.h"

CQHPictureCtrl::CQHPictureCtrl(wxWindow* pai, wxWindowID id, const wxPoint& posicao,
                               const wxSize& tamanho)
    : wxWindow(pai, id, posicao, tamanho, wxBORDER_NONE) {
    GravaTrace("%s\n", __PRETTY_FUNCTION__);
    // Handlers are global to wxImage, so the PNG one is added only if nobody did before.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
    // Required by the buffered paint DC, which draws the background itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &CQHPictureCtrl::OnPaint, this);
}

CQHPictureCtrl::~CQHPictureCtrl() { m_carregado = false; }

bool CQHPictureCtrl::CarregaRecurso(const std::string& tipo) {
    GravaTrace("%s\n", __PRETTY_FUNCTION__);
    const RecursoPrograma* recurso = AchaRecursoPrograma(tipo, kIdRecurso);
    if (!recurso || recurso->tamanho == 0) return false;
    wxMemoryInputStream fluxo(recurso->dados, recurso->tamanho);
    wxImage imagem;
    {
        // A damaged resource is a failed load, not a box.
        wxLogNull semAvisos;
        if (!imagem.LoadFile(fluxo, wxBITMAP_TYPE_PNG)) return false;
    }
    m_imagem = wxBitmap(imagem);
    m_carregado = true;
    Refresh();
    Update();
    return true;
}

void CQHPictureCtrl::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    // The parent's colour shows through the picture's transparent parts.
    dc.SetBackground(wxBrush(GetParent()->GetBackgroundColour()));
    dc.Clear();
    if (m_carregado && m_imagem.IsOk()) dc.DrawBitmap(m_imagem, 0, 0, true);
}
