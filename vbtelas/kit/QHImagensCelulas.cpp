#include "vbtelas/kit/QHImagensCelulas.h"

#include <cmath>
#include <cstdint>
#include <string>

#include <cairo.h>
#include <wx/dcgraph.h>
#include <wx/dcmemory.h>
#include <wx/graphics.h>

#include "vbtelas/kit/QHMedidasTexto.h"

namespace {

// The cairo context dc draws through, if it draws through one.
cairo_t* ContextoCairo(wxDC& dc) {
    wxGraphicsContext* contexto = dc.GetGraphicsContext();
    if (!contexto || contexto->GetRenderer() != wxGraphicsRenderer::GetCairoRenderer())
        return nullptr;
    return static_cast<cairo_t*>(contexto->GetNativeContext());
}

}  // namespace

void CQHImagensCelulas::Libera::operator()(_cairo_surface* superficie) const {
    cairo_surface_destroy(superficie);
}

bool CQHImagensCelulas::Serve(wxDC& dc) {
    if (!dc.GetWindow() && !wxDynamicCast(&dc, wxMemoryDC)) return false;
    if (dc.GetContentScaleFactor() != 1 || dc.GetLogicalFunction() != wxCOPY) return false;
    cairo_t* cr = ContextoCairo(dc);
    if (!cr) return false;
    // Whole pixels only, neither scaled nor turned nor mirrored (a scale, the
    // axes' orientation and a right-to-left layout all show here).
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    return m.xx == 1 && m.yy == 1 && m.xy == 0 && m.yx == 0 && m.x0 == std::floor(m.x0) &&
           m.y0 == std::floor(m.y0);
}

void CQHImagensCelulas::Desenha(wxDC& dc, const wxRect& retangulo, const std::wstring& chave,
                                const Desenho& desenha) {
    cairo_t* cr = chave.empty() || retangulo.IsEmpty() || !Serve(dc) ? nullptr : ContextoCairo(dc);
    cairo_surface_t* alvo = cr ? cairo_get_target(cr) : nullptr;
    // The surface's kind, display and font: a text drawn on one can come out
    // apart from the same text on another.
    cairo_surface_t* imagem = nullptr;
    if (alvo) {
        std::wstring completa = CQHMedidasTexto::Superficie(dc);
        AcrescentaNumero(completa, static_cast<int>(cairo_surface_get_type(alvo)));
        completa += L':';
        AcrescentaNumero(completa,
                         reinterpret_cast<std::uintptr_t>(cairo_surface_get_device(alvo)));
        completa += L'|';
        completa += chave;
        // The image is drawn as dc would draw: lines on the same half pixels,
        // edges smoothed the same way.
        const wxGraphicsContext* modelo = dc.GetGraphicsContext();
        imagem = DaThread().Imagem(
            completa, alvo, retangulo.GetSize(), [&](wxDC& dcImagem, const wxRect& r) {
                wxGraphicsContext* contexto = dcImagem.GetGraphicsContext();
                if (modelo->OffsetEnabled())
                    contexto->EnableOffset(true);
                else
                    contexto->DisableOffset();
                contexto->SetAntialiasMode(modelo->GetAntialiasMode());
                contexto->SetInterpolationQuality(modelo->GetInterpolationQuality());
                desenha(dcImagem, r);
            });
    }
    if (!imagem) {
        desenha(dc, retangulo);
        return;
    }
    // cr carries dc's own placement (its origin) and clipping.
    cairo_save(cr);
    cairo_set_source_surface(cr, imagem, retangulo.x, retangulo.y);
    cairo_rectangle(cr, retangulo.x, retangulo.y, retangulo.width, retangulo.height);
    cairo_fill(cr);
    cairo_restore(cr);
    dc.CalcBoundingBox(retangulo.GetLeft(), retangulo.GetTop());
    dc.CalcBoundingBox(retangulo.GetRight() + 1, retangulo.GetBottom() + 1);
}

_cairo_surface* CQHImagensCelulas::Imagem(const std::wstring& chave, _cairo_surface* alvo,
                                          const wxSize& tamanho, const Desenho& desenha) {
    std::wstring completa = chave;
    completa += L'|';
    AcrescentaNumero(completa, tamanho.x);
    completa += L'x';
    AcrescentaNumero(completa, tamanho.y);
    if (const auto achada = m_imagens.find(completa); achada != m_imagens.end())
        return achada->second.get();
    std::unique_ptr<_cairo_surface, Libera> imagem(
        cairo_surface_create_similar(alvo, CAIRO_CONTENT_COLOR, tamanho.x, tamanho.y));
    if (cairo_surface_status(imagem.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
    cairo_t* cr = cairo_create(imagem.get());
    {
        // The context keeps its own reference to cr.
        wxGCDC dc(wxGraphicsRenderer::GetCairoRenderer()->CreateContextFromNativeContext(cr));
        desenha(dc, wxRect(tamanho));
    }
    cairo_destroy(cr);
    cairo_surface_flush(imagem.get());
    if (m_imagens.size() >= m_limite) m_imagens.clear();
    return m_imagens.emplace(std::move(completa), std::move(imagem)).first->second.get();
}

CQHImagensCelulas& CQHImagensCelulas::DaThread() {
    thread_local CQHImagensCelulas imagens;
    return imagens;
}
