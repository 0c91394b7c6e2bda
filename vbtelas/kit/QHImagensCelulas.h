#pragma once
// The grids' cells drawn once and shown again as images. Under GTK 3 a grid
// that scrolls is painted whole (a sale's item grid at every item), and
// laying out and shaping every cell's text again was most of a paint. An
// image is a surface like the one it is shown on (on a window's, the display
// server keeps it and copies it there), kept under its caller's key (what
// the cell's pixels depend on) with the surface's kind and font, for the
// window's thread; all are dropped at once when the store is full.

#include <charconv>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include <wx/dc.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

struct _cairo_surface;

class CQHImagensCelulas {
public:
    // Draws a cell into a rectangle of dc.
    using Desenho = std::function<void(wxDC& dc, const wxRect& retangulo)>;

    explicit CQHImagensCelulas(std::size_t limite = 512) : m_limite(limite) {}

    // Draws a cell at retangulo on dc: the image kept under chave, or the one
    // desenha draws, kept from then on. Without a key, or on a surface the
    // images do not serve, desenha draws on dc itself.
    static void Desenha(wxDC& dc, const wxRect& retangulo, const std::wstring& chave,
                        const Desenho& desenha);
    // Whether an image drawn apart shows on dc as if drawn on it: a window's
    // or an image's surface, copying, placed at whole pixels and otherwise
    // untransformed.
    static bool Serve(wxDC& dc);
    // A number onto a key, as to_wstring writes it but without its formatted
    // printing: the keys are made for every cell of every paint.
    template <class Numero>
    static void AcrescentaNumero(std::wstring& chave, Numero numero) {
        char digitos[24];
        char* fim = std::to_chars(digitos, digitos + sizeof digitos, numero).ptr;
        chave.append(digitos, fim);
    }
    // The end of a cell's key: two numbers (how it lays its text out) and
    // the text, as "a,b|text".
    static void AcrescentaTexto(std::wstring& chave, int a, int b, const wxString& texto) {
        AcrescentaNumero(chave, a);
        chave += L',';
        AcrescentaNumero(chave, b);
        chave += L'|';
        chave += texto.ToStdWstring();
    }

    // The image under chave, one like alvo of the size given drawn by
    // desenha if not kept; null if no such surface could be made.
    _cairo_surface* Imagem(const std::wstring& chave, _cairo_surface* alvo, const wxSize& tamanho,
                           const Desenho& desenha);
    std::size_t Guardadas() const { return m_imagens.size(); }

private:
    struct Libera {
        void operator()(_cairo_surface* superficie) const;
    };
    static CQHImagensCelulas& DaThread();

    std::size_t m_limite;
    std::unordered_map<std::wstring, std::unique_ptr<_cairo_surface, Libera>> m_imagens;
};
