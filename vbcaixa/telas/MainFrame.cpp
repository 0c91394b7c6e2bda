/*
 * Builds the till's frame in two steps: Cria runs the constructor and then OnCreate, so a caller
 * gets a frame with its tool bar or null. The bar's picture is composed in memory and registered
 * under its id before the bar loads it. The toggle command changes the bar's visibility and the
 * update handler reads it back from the window, so no separate flag can disagree with the screen.
 * ActivateFrame corrects the stored placement before the base class shows the frame, then checks
 * the real rectangle afterwards.
 */
#include "vbcaixa/telas/MainFrame.h"

#include <exception>
#include <optional>
#include <string>

#include <wx/display.h>
#include <wx/menu.h>

#include "framework/PosicaoJanela.h"
#include "vbcaixa/logica/AreaJanela.h"
#include "vbnucleo/base/QHTrace.h"
#include "vbtelas/kit/ApresentadorWx.h"
#include "vbtelas/kit/QHZVToolBar.h"

namespace {

// Two 16 x 15 button images side by side, 24-bit, bottom-up: a "?" (About)
// and a book (help), drawn on the button-face grey the bar maps.
std::vector<uint8_t> ImagensBarra() {
    constexpr int kLargura = 32, kAltura = 15;
    const char* desenho[kAltura] = {
        "                                ",
        "      ####         ##########   ",
        "     ##  ##       #.........#   ",
        "         ##       #.#####...#   ",
        "        ##        #.........#   ",
        "       ##         #.#####...#   ",
        "       ##         #.........#   ",
        "       ##         #.#####...#   ",
        "                  #.........#   ",
        "       ##         #.#####...#   ",
        "       ##         #.........#   ",
        "                  ###########   ",
        "                                ",
        "                                ",
        "                                ",
    };
    // DIB rows are padded to a multiple of 4 bytes. Here 32 * 3 = 96 needs no padding, so the
    // buffer takes 40 + 96 * 15 = 1480 bytes.
    const int linhaBytes = (kLargura * 3 + 3) / 4 * 4;
    std::vector<uint8_t> dib(40 + static_cast<size_t>(linhaBytes) * kAltura, 0);
    auto grava32 = [&](size_t pos, uint32_t v) {
        // Least significant byte first, as the header fields are stored, whatever the machine's
        // own byte order.
        for (int i = 0; i < 4; ++i) dib[pos + i] = static_cast<uint8_t>(v >> (8 * i));
    };
    grava32(0, 40);
    grava32(4, kLargura);
    grava32(8, kAltura);
    dib[12] = 1;
    dib[14] = 24;
    for (int y = 0; y < kAltura; ++y) {
        // Bottom-up storage: the drawing's row 0 is written last, at 40 + 96 * 14 = 1384, and row
        // 14 right after the header.
        uint8_t* linha = &dib[40 + static_cast<size_t>(linhaBytes) * (kAltura - 1 - y)];
        for (int x = 0; x < kLargura; ++x) {
            uint8_t r = 192, g = 192, b = 192;  // button face, mapped by the bar
            if (desenho[y][x] == '#') r = g = b = 0;
            if (desenho[y][x] == '.') r = g = b = 255;
            // A 24-bit DIB keeps each pixel as blue, green, red.
            linha[x * 3] = b;
            linha[x * 3 + 1] = g;
            linha[x * 3 + 2] = r;
        }
    }
    return dib;
}

}  // namespace

void CMainFrame::RegistraBarraPadrao() {
    GravaTrace("%s\n", __PRETTY_FUNCTION__);
    // A bar already registered under this id wins, which also makes a second call harmless.
    if (ProcuraRecursoBarra(kIdBarraFerramentas)) return;
    RecursoBarraFerramentas barra;
    barra.largura = 16;
    barra.altura = 15;
    barra.itens = {static_cast<uint16_t>(ID_SOBRE), 0, static_cast<uint16_t>(ID_AJUDA_PRODUTO)};
    barra.dib = ImagensBarra();
    RegistraRecursoBarra(kIdBarraFerramentas, std::move(barra));
}

CMainFrame::CMainFrame(wxDocManager* gerenciador, const std::string& titulo)
    : CQHZVVelmoMainFrame(gerenciador, titulo) {
    GravaTrace("%s\n", __PRETTY_FUNCTION__);
    SetMemoriaDivisores(true);
}

CMainFrame* CMainFrame::Cria(wxDocManager* gerenciador, const std::string& titulo) {
    GravaTrace("%s\n", __PRETTY_FUNCTION__);
    auto* quadro = new CMainFrame(gerenciador, titulo);
    if (!quadro->OnCreate()) {
        // Destroy, not delete: wx puts off freeing a top-level window until its pending events are
        // handled.
        quadro->Destroy();
        return nullptr;
    }
    return quadro;
}

bool CMainFrame::OnCreate() {
    GravaTrace("%s\n", __PRETTY_FUNCTION__);
    RegistraBarraPadrao();
    m_barraFerramentas = new CQHZVToolBar();
    if (!m_barraFerramentas->CreateAndLoadStd(this, kIdBarraFerramentas)) {
        // A bar that got as far as having a parent is a window of the frame and goes through
        // Destroy; one without a parent is simply deleted. The pointer is cleared because the
        // frame itself may live a little longer.
        if (m_barraFerramentas->GetParent()) m_barraFerramentas->Destroy();
        else delete m_barraFerramentas;
        m_barraFerramentas = nullptr;
        return false;
    }
    m_barraFerramentas->SetToolShortHelp(ID_SOBRE, TextoParaWx("Sobre"));
    m_barraFerramentas->SetToolShortHelp(ID_AJUDA_PRODUTO, TextoParaWx("Ajuda"));
    // The toggle goes under "Exibir" unless the program's menu has it.
    if (wxMenuBar* menus = GetMenuBar(); menus && !menus->FindItem(ID_VIEW_TOOLBAR_CAIXA)) {
        auto* exibir = new wxMenu;
        exibir->AppendCheckItem(ID_VIEW_TOOLBAR_CAIXA, TextoParaWx("Barra de &Ferramentas"));
        // Goes in before the last menu: with four menus the index is 3, and with none it is 0.
        menus->Insert(menus->GetMenuCount() > 0 ? menus->GetMenuCount() - 1 : 0, exibir,
                      TextoParaWx("E&xibir"));
    }
    // Bound by command id on the frame, so it also serves a menu bar attached after OnCreate. The
    // exception is caught here so that it does not travel into the wx event loop.
    Bind(wxEVT_MENU, [this](wxCommandEvent&) {
        try {
            OnViewToolBar();
        } catch (const std::exception&) {
            // The bar stays as it was.
        }
    }, ID_VIEW_TOOLBAR_CAIXA);
    Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateCmdToolBar, this, ID_VIEW_TOOLBAR_CAIXA);
    return true;
}

bool CMainFrame::BarraFerramentasVisivel() const {
    return m_barraFerramentas && m_barraFerramentas->IsShown();
}

void CMainFrame::OnViewToolBar() {
    GravaTrace("%s\n", __PRETTY_FUNCTION__);
    if (!m_barraFerramentas) return;
    m_barraFerramentas->Show(!m_barraFerramentas->IsShown());
    // Showing or hiding the bar does not by itself lay the frame out again; the size event does.
    SendSizeEvent();
}

void CMainFrame::OnUpdateCmdToolBar(wxUpdateUIEvent& evento) {
    evento.Enable(m_barraFerramentas != nullptr);
    evento.Check(BarraFerramentasVisivel());
}

void CMainFrame::ActivateFrame(uint32_t mostrar) {
    GravaTrace("%s\n", __PRETTY_FUNCTION__);
    const PerfilPrograma perfil(GetTituloAplicacao());
    std::string texto = perfil.LeTexto("Settings", "Janela");
    // No placement stored yet: the default is saved at once and then goes through the same fitting
    // as a stored one.
    if (texto.empty()) {
        texto = kPosicaoPadrao;
        perfil.GravaTexto("Settings", "Janela", texto);
    }
    // The normal window on the display it starts on, inside its work area:
    // a placement kept from a larger screen would put the sale screen's
    // right-hand controls off this one.
    if (std::optional<PosicaoJanela> posicao = LePosicaoJanela(texto)) {
        // The stored placement holds edges while the fitting takes a size: 10,10,600,400 becomes
        // 590 wide and 390 high, and is turned back into edges below.
        const area_janela::Retangulo janela{posicao->esquerda, posicao->topo,
                                            posicao->direita - posicao->esquerda,
                                            posicao->base - posicao->topo};
        // The top left corner picks the display; a corner outside them all, as after a monitor is
        // removed, falls back to the first.
        const int tela = wxDisplay::GetFromPoint(wxPoint(janela.x, janela.y));
        const wxRect area =
            wxDisplay(tela == wxNOT_FOUND ? 0u : static_cast<unsigned>(tela)).GetClientArea();
        const area_janela::Retangulo ajustada =
            area_janela::AjustaNaArea(janela, {area.x, area.y, area.width, area.height});
        // An empty or inverted rectangle is left as stored, and one that already fits is not
        // written again.
        if (janela.largura > 0 && janela.altura > 0 && !(ajustada == janela)) {
            posicao->esquerda = ajustada.x;
            posicao->topo = ajustada.y;
            posicao->direita = ajustada.x + ajustada.largura;
            posicao->base = ajustada.y + ajustada.altura;
            perfil.GravaTexto("Settings", "Janela", FormataPosicaoJanela(*posicao));
        }
    }
    CQHZVVelmoMainFrame::ActivateFrame(mostrar);
    // The sale screen's minimum size may have grown the frame past the
    // display's edge from where it stood: it is moved back inside.
    const int tela = wxDisplay::GetFromWindow(this);
    const wxRect area =
        wxDisplay(tela == wxNOT_FOUND ? 0u : static_cast<unsigned>(tela)).GetClientArea();
    const wxRect atual = GetRect();
    const area_janela::Retangulo dentro = area_janela::AjustaNaArea(
        {atual.x, atual.y, atual.width, atual.height}, {area.x, area.y, area.width, area.height});
    // Only the position is applied. The size stays as it is, since shrinking the frame here would
    // work against its minimum size.
    if (dentro.x != atual.x || dentro.y != atual.y) Move(dentro.x, dentro.y);
}
