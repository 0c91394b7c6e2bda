// The grids' kept cell images under Xvfb: an image shows as its drawing
// would, where the surface puts it; it is drawn once per key and size; and
// cells and column titles on a window that scrolls and changes show as the
// grid's own.

#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <cairo.h>
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/dcgraph.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/graphics.h>
#include <wx/grid.h>
#include <wx/image.h>
#include <wx/utils.h>

#include "test/support/PrincipalWx.h"
#include "vbtelas/kit/QHCelulaTexto.h"
#include "vbtelas/kit/QHCelulaValor.h"
#include "vbtelas/kit/QHImagensCelulas.h"
#include "vbtelas/kit/QHProvedorAtributos.h"
#include "vbtelas/kit/QHTituloColuna.h"

namespace {

bool Iguais(const wxImage& a, const wxImage& b) {
    return a.GetSize() == b.GetSize() &&
           std::memcmp(a.GetData(), b.GetData(),
                       static_cast<size_t>(a.GetWidth()) * a.GetHeight() * 3) == 0;
}

// A cell's drawing as the grids' cells draw: a background, a box and a
// text, placed from the rectangle given.
void DesenhaCelula(wxDC& dc, const wxRect& r, int* vezes) {
    if (vezes) ++*vezes;
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(*wxYELLOW_BRUSH);
    dc.DrawRectangle(r);
    dc.SetBrush(*wxBLUE_BRUSH);
    dc.DrawRectangle(wxRect(r.GetTopLeft() + wxPoint(40, 4), wxSize(8, 8)));
    dc.SetFont(*wxNORMAL_FONT);
    dc.SetTextForeground(*wxBLACK);
    dc.DrawText("12,50", r.x + 3, r.y + 2);
}

// On white, through a device origin and a clipping box: the cell drawn
// through the kept images (a key) or on the surface itself (none).
wxImage NaSuperficie(const std::wstring& chave, int* vezes, double escala = 1,
                     bool espelhada = false) {
    wxBitmap imagem(120, 40);
    {
        wxMemoryDC dc(imagem);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        dc.SetUserScale(escala, escala);
        if (espelhada) dc.SetAxisOrientation(false, false);
        dc.SetDeviceOrigin(espelhada ? 110 : 7, espelhada ? 36 : 3);
        dc.SetClippingRegion(wxRect(0, 0, 50, 30));
        CQHImagensCelulas::Desenha(
            dc, wxRect(4, 2, 70, 22), chave,
            [vezes](wxDC& alvo, const wxRect& r) { DesenhaCelula(alvo, r, vezes); });
    }
    return imagem.ConvertToImage();
}

TEST(ImagensCelulasXvfb, AKeptImageShowsAsItsDrawingWhereTheSurfacePutsIt) {
    const wxImage direta = NaSuperficie(L"", nullptr);
    int vezes = 0;
    // Once drawn into an image, then the image shown again.
    EXPECT_TRUE(Iguais(direta, NaSuperficie(L"celula 12,50", &vezes)));
    EXPECT_TRUE(Iguais(direta, NaSuperficie(L"celula 12,50", &vezes)));
    EXPECT_EQ(vezes, 1);
    // Another key is drawn apart.
    NaSuperficie(L"outra celula", &vezes);
    EXPECT_EQ(vezes, 2);
    // A scaled or mirrored surface is drawn on itself, every time.
    for (const auto& [escala, espelhada] : {std::pair{2.0, false}, std::pair{1.0, true}}) {
        SCOPED_TRACE(std::to_string(escala) + (espelhada ? " mirrored" : ""));
        const wxImage propria = NaSuperficie(L"", nullptr, escala, espelhada);
        const int antes = vezes;
        EXPECT_TRUE(Iguais(propria, NaSuperficie(L"celula 12,50", &vezes, escala, espelhada)));
        EXPECT_TRUE(Iguais(propria, NaSuperficie(L"celula 12,50", &vezes, escala, espelhada)));
        EXPECT_EQ(vezes, antes + 2);
    }
}

TEST(ImagensCelulasXvfb, AnImageIsDrawnOncePerKeyAndSizeAndAllStartOverWhenFull) {
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> alvo(
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, 100, 100), &cairo_surface_destroy);
    CQHImagensCelulas imagens(2);
    int vezes = 0;
    const auto desenha = [&vezes](wxDC& dc, const wxRect& r) { DesenhaCelula(dc, r, &vezes); };
    cairo_surface_t* a = imagens.Imagem(L"a", alvo.get(), wxSize(30, 10), desenha);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(cairo_image_surface_get_width(a), 30);
    EXPECT_EQ(imagens.Imagem(L"a", alvo.get(), wxSize(30, 10), desenha), a);
    EXPECT_EQ(vezes, 1);
    imagens.Imagem(L"a", alvo.get(), wxSize(31, 10), desenha);
    EXPECT_EQ(vezes, 2);
    EXPECT_EQ(imagens.Guardadas(), 2u);
    // Full: dropped whole, then the new one kept.
    imagens.Imagem(L"b", alvo.get(), wxSize(30, 10), desenha);
    EXPECT_EQ(imagens.Guardadas(), 1u);
    imagens.Imagem(L"a", alvo.get(), wxSize(30, 10), desenha);
    EXPECT_EQ(vezes, 4);
}

// A grid that hands out its cells' attributes, as it does to its renderers.
class GradeCelulas : public wxGrid {
public:
    using wxGrid::GetCellAttrPtr;
    using wxGrid::wxGrid;
};

// Cell (0, 0) of grade drawn by celula on white: through the kept images (a
// memory surface) or straight on a surface they do not serve.
wxImage DesenhaValor(GradeCelulas& grade, CQHCelulaValor& celula, bool guardada, bool selecionada) {
    const wxRect retangulo(3, 2, 110, 24);
    wxImage imagem(120, 30);
    imagem.SetRGB(wxRect(imagem.GetSize()), 255, 255, 255);
    wxGridCellAttrPtr atributo = grade.GetCellAttrPtr(0, 0);
    if (guardada) {
        wxBitmap bitmap(imagem);
        {
            wxMemoryDC dc(bitmap);
            EXPECT_TRUE(CQHImagensCelulas::Serve(dc));
            celula.Draw(grade, *atributo, dc, retangulo, 0, 0, selecionada);
        }
        return bitmap.ConvertToImage();
    }
    {
        wxGCDC dc(wxGraphicsContext::Create(imagem));
        EXPECT_FALSE(CQHImagensCelulas::Serve(dc));
        celula.Draw(grade, *atributo, dc, retangulo, 0, 0, selecionada);
    }
    return imagem;
}

TEST(ImagensCelulasXvfb, AValueCellKeptShowsAsDrawnForEachValueAndLook) {
    auto* quadro = new wxFrame(nullptr, wxID_ANY, "Valores");
    auto* grade = new GradeCelulas(quadro, wxID_ANY);
    grade->CreateGrid(1, 1);
    struct Caso {
        const char* valor;
        int casas, horizontal;
        bool selecionada;
    };
    const Caso casos[] = {
        {"12,50", 2, wxALIGN_RIGHT, false}, {"12,50", 2, wxALIGN_RIGHT, true},
        {"12,5", 3, wxALIGN_RIGHT, false},  {"1.234.567.890,12", 2, wxALIGN_LEFT, false},
        {"3", 0, wxALIGN_CENTRE, false},    {"999999999999999,99", 2, wxALIGN_RIGHT, false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string(caso.valor) + " " + std::to_string(caso.casas));
        grade->SetCellValue(0, 0, caso.valor);
        grade->SetCellAlignment(0, 0, caso.horizontal, wxALIGN_CENTRE);
        CQHCelulaValor celula(caso.casas);
        const wxImage direta = DesenhaValor(*grade, celula, false, caso.selecionada);
        // Drawn into its image, then the image shown again.
        EXPECT_TRUE(Iguais(direta, DesenhaValor(*grade, celula, true, caso.selecionada)));
        EXPECT_TRUE(Iguais(direta, DesenhaValor(*grade, celula, true, caso.selecionada)));
    }
    delete quadro;
}

// The grid's own rule for a cell's text colours, reached from outside.
class CelulaDoGrid : public wxGridCellStringRenderer {
public:
    using wxGridCellRenderer::SetTextColoursAndFont;
};

TEST(ImagensCelulasXvfb, ACellsTextColoursAreThoseTheGridsRendererSets) {
    auto* quadro = new wxFrame(nullptr, wxID_ANY, "Cores");
    auto* grade = new GradeCelulas(quadro, wxID_ANY);
    grade->CreateGrid(2, 1);
    grade->SetCellTextColour(1, 0, *wxRED);
    grade->SetCellBackgroundColour(1, 0, *wxCYAN);
    grade->SetSelectionBackground(*wxGREEN);
    grade->SetSelectionForeground(*wxBLUE);
    auto* botao = new wxButton(quadro, wxID_ANY, "OK", wxPoint(0, 200));
    quadro->Show();
    struct Caso {
        int linha;
        bool selecionada, habilitada, foco;
    };
    const Caso casos[] = {
        {0, false, true, true}, {1, false, true, true},   {1, true, true, true},
        {1, true, true, false}, {1, false, false, false}, {1, true, false, false},
    };
    CelulaDoGrid doGrid;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::to_string(caso.linha) + (caso.selecionada ? " selected" : "") +
                     (caso.habilitada ? "" : " disabled") + (caso.foco ? " focus" : ""));
        grade->Enable(caso.habilitada);
        if (caso.foco)
            grade->SetFocus();
        else
            botao->SetFocus();
        for (int i = 0; i < 20 && grade->HasFocus() != caso.foco; ++i) {
            wxTheApp->Yield(true);
            wxMilliSleep(5);
        }
        EXPECT_EQ(grade->HasFocus(), caso.foco);
        wxGridCellAttrPtr atributo = grade->GetCellAttrPtr(caso.linha, 0);
        wxBitmap bitmap(10, 10);
        wxMemoryDC dc(bitmap);
        doGrid.SetTextColoursAndFont(*grade, *atributo, dc, caso.selecionada);
        wxColour frente, fundo;
        CQHCelulaTexto::CoresTexto(*grade, *atributo, caso.selecionada, frente, fundo);
        EXPECT_EQ(frente, dc.GetTextForeground());
        EXPECT_EQ(fundo, dc.GetTextBackground());
    }
    delete quadro;
}

// The events and paints pending, for a while: the toolkit paints on its
// frame clock, not at once.
void Processa() {
    for (int i = 0; i < 30; ++i) {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->Yield(true);
        wxMilliSleep(3);
    }
}

// What a window shows, read back from the display.
wxImage Captura(wxWindow* janela) {
    const wxSize tamanho = janela->GetClientSize();
    wxBitmap imagem(tamanho);
    {
        wxMemoryDC dc(imagem);
        wxClientDC origem(janela);
        dc.Blit(0, 0, tamanho.x, tamanho.y, &origem, 0, 0);
    }
    return imagem.ConvertToImage();
}

TEST(ImagensCelulasXvfb, TextCellsOnAWindowShowAsTheGridsOwnAsTheyScrollAndChange) {
    auto* quadro = new wxFrame(nullptr, wxID_ANY, "Celulas", wxPoint(0, 0), wxSize(720, 420));
    wxGrid* grades[2];
    for (int i = 0; i < 2; ++i) {
        auto* grade = new wxGrid(quadro, wxID_ANY, wxPoint(i * 350, 0), wxSize(340, 360));
        grade->CreateGrid(40, 3);
        grade->SetCellHighlightPenWidth(0);
        grade->SetCellHighlightROPenWidth(0);
        grade->SetDefaultRenderer(i == 0 ? new wxGridCellStringRenderer
                                         : static_cast<wxGridCellRenderer*>(new CQHCelulaTexto));
        for (int linha = 0; linha < 40; ++linha)
            for (int coluna = 0; coluna < 3; ++coluna)
                grade->SetCellValue(linha, coluna, wxString::Format("Item %d.%d", linha, coluna));
        grade->SetColFormatNumber(2);
        grade->SetCellAlignment(3, 1, wxALIGN_RIGHT, wxALIGN_CENTRE);
        grade->SetCellTextColour(4, 0, *wxRED);
        grades[i] = grade;
    }
    // Neither grid has the focus: a selection is drawn in the same colours.
    auto* botao = new wxButton(quadro, wxID_ANY, "OK", wxPoint(0, 370));
    quadro->Show();
    botao->SetFocus();
    Processa();
    {
        wxClientDC dc(grades[1]->GetGridWindow());
        ASSERT_TRUE(CQHImagensCelulas::Serve(dc));
    }
    const auto confere = [&](const char* quando) {
        Processa();
        EXPECT_TRUE(
            Iguais(Captura(grades[0]->GetGridWindow()), Captura(grades[1]->GetGridWindow())))
            << quando;
    };
    confere("shown");
    for (wxGrid* grade : grades) grade->Scroll(0, 3);
    confere("scrolled");
    for (wxGrid* grade : grades) {
        grade->SetCellValue(5, 0, "Arroz 5 kg");
        grade->SelectRow(6);
        grade->Scroll(0, 2);
    }
    confere("changed, selected and scrolled back");
    quadro->Destroy();
    Processa();
}

TEST(ImagensCelulasXvfb, ColumnTitlesOnAWindowShowAsTheGridsOwnAsTheyChange) {
    auto* quadro = new wxFrame(nullptr, wxID_ANY, "Titulos", wxPoint(0, 0), wxSize(720, 420));
    // Pairs of the grid's own titles and the kit's, with and without a border
    // of the grid (its titles' borders differ).
    std::vector<std::pair<wxGrid*, wxGrid*>> pares;
    for (int par = 0; par < 2; ++par) {
        wxGrid* grades[2];
        for (int i = 0; i < 2; ++i) {
            auto* grade =
                new wxGrid(quadro, wxID_ANY, wxPoint(i * 350, par * 180), wxSize(340, 170),
                           wxWANTS_CHARS | (par ? wxBORDER_NONE : wxBORDER_SUNKEN));
            grade->CreateGrid(20, 5);
            if (i == 1) grade->GetTable()->SetAttrProvider(new CQHProvedorAtributos);
            grade->SetColLabelValue(0, L"Código");
            grade->SetColLabelValue(1, L"Descrição");
            grade->SetColLabelValue(2, L"Valor unitário do item");  // wider than its column
            grade->SetColSize(2, 40);
            grade->SetColLabelValue(3, "Qtde\nitens");
            grade->SetColLabelValue(4, "");
            grades[i] = grade;
        }
        pares.emplace_back(grades[0], grades[1]);
    }
    auto* botao = new wxButton(quadro, wxID_ANY, "OK", wxPoint(0, 370));
    quadro->Show();
    botao->SetFocus();
    const auto confere = [&](const char* quando) {
        Processa();
        for (const auto& [propria, kit] : pares)
            EXPECT_TRUE(Iguais(Captura(propria->GetGridColLabelWindow()),
                               Captura(kit->GetGridColLabelWindow())))
                << quando;
    };
    const auto emAmbas = [&](auto muda) {
        for (const auto& [propria, kit] : pares) {
            muda(propria);
            muda(kit);
        }
    };
    confere("shown");
    emAmbas([](wxGrid* g) { g->SetColLabelAlignment(wxALIGN_LEFT, wxALIGN_TOP); });
    confere("aligned left and top");
    emAmbas([](wxGrid* g) { g->SetColLabelAlignment(wxALIGN_RIGHT, wxALIGN_BOTTOM); });
    confere("aligned right and bottom");
    emAmbas([](wxGrid* g) {
        g->SetLabelTextColour(*wxRED);
        g->GetGridColLabelWindow()->Refresh();
    });
    confere("text coloured");
    emAmbas([](wxGrid* g) { g->SetLabelBackgroundColour(wxColour(220, 230, 200)); });
    confere("background coloured");
    emAmbas([](wxGrid* g) {
        g->SetLabelBackgroundColour(wxColour(40, 90, 160));
        g->SetLabelTextColour(*wxYELLOW);
        g->SetLabelFont(wxFontInfo(13).Bold());
        g->SetColLabelValue(0, L"Preço");
        g->SetColLabelSize(40);
    });
    confere("coloured, bold, retitled and taller");
    emAmbas([](wxGrid* g) { g->Scroll(3, 0); });
    confere("scrolled sideways");
    emAmbas([](wxGrid* g) {
        g->Disable();
        g->GetGridColLabelWindow()->Refresh();
    });
    confere("disabled");
    quadro->Destroy();
    Processa();
}

TEST(ImagensCelulasXvfb, ATitleWhoseBackgroundIsNotKnownIsDrawnOnWhatIsThere) {
    auto* quadro = new wxFrame(nullptr, wxID_ANY, "Titulo");
    auto* grade = new wxGrid(quadro, wxID_ANY);
    grade->CreateGrid(1, 1);
    grade->SetLabelBackgroundColour(*wxWHITE);
    const CQHTituloColuna titulo;
    const wxColour magenta(255, 0, 255);
    // Without a border just before (the toolkit's own header look, a title
    // being dragged), the title's text goes over what is there; after one,
    // over the background the grid filled the title with.
    for (const bool bordado : {false, true}) {
        wxBitmap imagem(100, 30);
        wxRect retangulo(0, 0, 100, 30);
        {
            wxMemoryDC dc(imagem);
            dc.SetBackground(wxBrush(magenta));
            dc.Clear();
            ASSERT_TRUE(CQHImagensCelulas::Serve(dc));
            if (bordado) titulo.DrawBorder(*grade, dc, retangulo);
            titulo.DrawLabel(*grade, dc, L"Código", retangulo, wxALIGN_CENTRE, wxALIGN_CENTRE,
                             wxHORIZONTAL);
        }
        const wxImage lida = imagem.ConvertToImage();
        const wxPoint canto = retangulo.GetTopLeft();
        const wxColour cor(lida.GetRed(canto.x, canto.y), lida.GetGreen(canto.x, canto.y),
                           lida.GetBlue(canto.x, canto.y));
        EXPECT_EQ(cor.GetAsString(wxC2S_HTML_SYNTAX),
                  (bordado ? *wxWHITE : magenta).GetAsString(wxC2S_HTML_SYNTAX))
            << (bordado ? "after a border" : "without a border");
    }
    delete quadro;
}

}  // namespace

int main(int argc, char** argv) { return ExecutaTestesWx(argc, argv); }
