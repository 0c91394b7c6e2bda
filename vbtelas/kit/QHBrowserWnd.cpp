/*
 * Puts the grid core on a wxGrid. Tabela is the virtual table: it holds titles and styles and asks
 * the grid for a cell's text when wx wants it. Nucleo carries out what the core asks of the
 * window, and the event handlers turn wx mouse, key and menu events into calls to the core. The
 * core counts rows and columns from 1 and columns by their place on screen; wx counts from 0 and a
 * column keeps its index when moved, so GetColAt and GetColPos translate between them. The
 * selection is kept in m_faixas, from which Tabela colours the rows.
 */
#include "vbtelas/kit/QHBrowserWnd.h"

#include <algorithm>
#include <exception>
#include <map>

#include <wx/app.h>
#include <wx/arrstr.h>
#include <wx/clipbrd.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/settings.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include "vbtelas/kit/ApresentadorWx.h"
#include "vbtelas/kit/QHCelulaTexto.h"
#include "vbtelas/kit/QHCelulaValor.h"
#include "vbtelas/kit/QHDialogoBase.h"
#include "vbtelas/kit/QHProvedorAtributos.h"
#include "vbtelas/kit/TeclasWx.h"

// The virtual table: column titles and styles by wx column, the row count,
// and cell texts asked of the grid.
class CQHBrowserWnd::Tabela : public wxGridTableBase {
public:
    struct Coluna {
        std::string titulo;
        EstiloColunaGrade estilo;
    };
    explicit Tabela(CQHBrowserWnd& grade) : m_grade(grade) {}

    int GetNumberRows() override { return m_linhas; }
    int GetNumberCols() override { return static_cast<int>(colunas.size()); }
    // wx passes a column index, the grid wants a position: if index 4 has been moved to the front,
    // its text is asked for as column 1.
    wxString GetValue(int linha, int coluna) override {
        return TextoParaWx(m_grade.TextoCelula(linha + 1, m_grade.GetColPos(coluna) + 1));
    }
    // Nothing to store: texts are asked of the grid each time.
    void SetValue(int, int, const wxString&) override {}
    wxString GetColLabelValue(int coluna) override {
        return coluna < GetNumberCols() ? TextoParaWx(colunas[coluna].titulo) : wxString();
    }
    wxGridCellAttr* GetAttr(int linha, int coluna, wxGridCellAttr::wxAttrKind tipo) override {
        wxGridCellAttr* base = wxGridTableBase::GetAttr(linha, coluna, tipo);
        if (!m_grade.LinhaDesenhadaSelecionada(linha + 1)) return base;
        // The attribute may be shared by the whole column, so the highlight goes on a copy;
        // otherwise it would colour rows that are not selected. The reference to the base is
        // released here and the caller receives the one to the copy.
        wxGridCellAttr* a = base ? base->Clone() : new wxGridCellAttr;
        if (base) base->DecRef();
        a->SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT));
        a->SetTextColour(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT));
        return a;
    }

    // Changes the row count and tells the view about the difference. Going from 10 rows to 7
    // reports 3 deleted at position 7. The count is changed before the message goes out, so a view
    // that asks for it meanwhile gets the new one.
    void DefineLinhas(int quantas) {
        if (quantas == m_linhas) return;
        if (quantas < m_linhas) {
            wxGridTableMessage m(this, wxGRIDTABLE_NOTIFY_ROWS_DELETED, quantas, m_linhas - quantas);
            m_linhas = quantas;
            if (GetView()) GetView()->ProcessTableMessage(m);
        } else {
            wxGridTableMessage m(this, wxGRIDTABLE_NOTIFY_ROWS_APPENDED, quantas - m_linhas);
            m_linhas = quantas;
            if (GetView()) GetView()->ProcessTableMessage(m);
        }
    }
    // The same for columns, whose count is the size of the vector. Columns are cut from the
    // highest wx index, wherever they stand on screen, and new ones start with an empty title and
    // a default style.
    void DefineColunas(int quantas) {
        const int antes = GetNumberCols();
        if (quantas == antes) return;
        if (quantas < antes) {
            colunas.resize(quantas);
            wxGridTableMessage m(this, wxGRIDTABLE_NOTIFY_COLS_DELETED, quantas, antes - quantas);
            if (GetView()) GetView()->ProcessTableMessage(m);
        } else {
            colunas.resize(quantas);
            wxGridTableMessage m(this, wxGRIDTABLE_NOTIFY_COLS_APPENDED, quantas - antes);
            if (GetView()) GetView()->ProcessTableMessage(m);
        }
    }

    // Indexed by wx column, not by position, so a title and style follow their column when it is
    // moved.
    std::vector<Coluna> colunas;

private:
    CQHBrowserWnd& m_grade;
    int m_linhas = 0;
};

// The grid core over wxGrid. Grid column c (1-based position) is the wx
// column at position c - 1; grid row r is wx row r - 1.
class CQHBrowserWnd::Nucleo : public NucleoGrade {
public:
    explicit Nucleo(CQHBrowserWnd& g) : g_(g) {}

    // Turns a 1-based position into a wx column index, or -1 when out of range; callers test for
    // that before they index the table's columns.
    int Wx(int coluna) const {
        if (coluna < 1 || coluna > GetNumColunas()) return -1;
        return g_.GetColAt(coluna - 1);
    }
    int GetNumColunas() const override { return g_.m_tabela->GetNumberCols(); }
    void SetNumColunas(int quantas) override {
        // Removing all the columns also forgets the order the user gave them and the cached
        // attributes, so the next set starts in its natural order.
        if (quantas == 0) g_.ResetColPos();
        g_.m_tabela->DefineColunas(quantas);
        if (quantas == 0) g_.ClearAttrCache();
    }
    // A hidden or unknown column answers 0, which AplicaRegrasColunas reads as not shown.
    int GetLarguraColuna(int coluna) const override {
        const int w = Wx(coluna);
        return w < 0 || !g_.IsColShown(w) ? 0 : g_.GetColSize(w);
    }
    // A shown column is never narrower than its title: the widths were
    // chosen for a smaller font than the display's.
    void SetLarguraColuna(int coluna, int largura) override {
        const int w = Wx(coluna);
        if (w < 0) return;
        // A width of 0 passes untouched. A request for 40 under a title that measures 60 becomes
        // 68, margin included.
        if (largura > 0) largura = std::max(largura, LarguraTitulo(w));
        g_.SetColSize(w, largura);
    }
    int LarguraTitulo(int w) const {
        const std::string& titulo = g_.m_tabela->colunas[w].titulo;
        if (titulo.empty()) return 0;
        const wxFont fonte = g_.GetLabelFont();
        int maior = 0;
        // A title may have several lines and the widest one counts; the '\0' turns off the escape
        // character, so a backslash in a title stays as text.
        for (const wxString& linha : wxSplit(TextoParaWx(titulo), '\n', '\0')) {
            int x = 0;
            g_.GetTextExtent(linha, &x, nullptr, nullptr, nullptr, &fonte);
            maior = std::max(maior, x);
        }
        return maior + kMargemTitulo;
    }
    static constexpr int kMargemTitulo = 8;
    void OcultaColuna(int coluna, bool oculta) override {
        const int w = Wx(coluna);
        if (w < 0) return;
        // Showing a column that is already visible does nothing, so its present width is kept.
        if (oculta)
            g_.HideCol(w);
        else if (!g_.IsColShown(w))
            g_.ShowCol(w);
    }
    std::string GetTituloColuna(int coluna) const override {
        const int w = Wx(coluna);
        return w < 0 ? std::string() : g_.m_tabela->colunas[w].titulo;
    }
    void SetTituloColuna(int coluna, const std::string& titulo) override {
        const int w = Wx(coluna);
        if (w >= 0) g_.m_tabela->colunas[w].titulo = titulo;
    }
    void SetEstiloColuna(int coluna, const EstiloColunaGrade& estilo) override {
        const int w = Wx(coluna);
        if (w < 0) return;
        g_.m_tabela->colunas[w].estilo = estilo;
        auto* a = new wxGridCellAttr;
        // 0 is left, 2 is right and any other value is centred.
        const int h = estilo.alinhamento == 0 ? wxALIGN_LEFT
                                              : (estilo.alinhamento == 2 ? wxALIGN_RIGHT : wxALIGN_CENTRE);
        a->SetAlignment(h, wxALIGN_CENTRE);
        a->SetReadOnly(true);
        // Type 6 gets the value renderer with the style's casas; other types stay with the text
        // renderer registered in the constructor.
        if (estilo.tipo == 6) a->SetRenderer(new CQHCelulaValor(estilo.casas));
        // The grid takes over the reference to the attribute, so there is no DecRef here.
        g_.SetColAttr(w, a);
    }
    void MoveColunas(int primeira, int ultima, int destino) override {
        // The wx indices are collected before anything moves, because each SetColPos changes which
        // column stands at a position.
        std::vector<int> movidas;
        for (int c = primeira; c <= ultima; ++c) movidas.push_back(Wx(c));
        int pos = destino - 1;
        if (destino > primeira) pos -= ultima - primeira + 1;
        for (int w : movidas) g_.SetColPos(w, pos++);
    }
    int GetNumLinhas() const override { return g_.m_tabela->GetNumberRows(); }
    void SetNumLinhas(int quantas) override { g_.m_tabela->DefineLinhas(quantas); }
    bool LinhaOculta(int linha) const override {
        return linha >= 1 && linha <= GetNumLinhas() && !g_.IsRowShown(linha - 1);
    }
    int LinhaAposPagina(int linha, bool acima) const override {
        const int altura = std::max(1, g_.GetDefaultRowSize());
        // One row less than fits, so a row of the old page stays in sight: 200 pixels at 20 a row
        // make 10 rows and a page of 9.
        const int pagina = std::max(1, g_.GetGridWindow()->GetClientSize().GetHeight() / altura - 1);
        const int r = acima ? linha - pagina : linha + pagina;
        // From row 5, a page of 9 upwards stops at row 1. An empty grid also answers 1, and the
        // inner max keeps the upper limit from falling below the lower one.
        return std::clamp(r, 1, std::max(1, GetNumLinhas()));
    }
    std::string GetTextoCelula(int linha, int coluna) override { return g_.TextoCelula(linha, coluna); }
    int GetColunaOrdenacao() const override {
        const int w = g_.GetSortingColumn();
        return w == wxNOT_FOUND ? -1 : g_.GetColPos(w) + 1;
    }
    std::vector<FaixaGrade>& Faixas() override { return g_.m_faixas; }
    // Selected rows get their colours from Tabela::GetAttr when painted, so a repaint is all that
    // is asked for.
    void SelecaoAlterada() override { g_.GetGridWindow()->Refresh(); }
    void RolaPara(int linha, int coluna) override {
        // A column below 1 is taken as the first, so a caller can scroll to a row alone.
        const int w = Wx(std::max(1, coluna));
        if (linha >= 1 && linha <= GetNumLinhas() && w >= 0) g_.MakeCellVisible(linha - 1, w);
    }
    // The timer number is ignored because the grid has a single timer. It fires once, and starting
    // it again while it runs begins the wait anew.
    void IniciaTimer(int, int ms) override { g_.m_timer.StartOnce(ms); }
    void ParaTimer(int) override { g_.m_timer.Stop(); }
    // A second lock opens no second batch, so one unlock closes it. The returned state tells the
    // caller whether updates were already held, so that it can leave them as found.
    bool TravaAtualizacao(bool trava) override {
        const bool antes = g_.GetBatchCount() > 0;
        if (trava && !antes) g_.BeginBatch();
        if (!trava && antes) g_.EndBatch();
        return antes;
    }
    void Redesenha() override { g_.ForceRefresh(); }
    void SetAparenciaHabilitada(bool habilitada) override {
        g_.SetDefaultCellBackgroundColour(
            wxSystemSettings::GetColour(habilitada ? wxSYS_COLOUR_WINDOW : wxSYS_COLOUR_BTNFACE));
        g_.ForceRefresh();
    }

private:
    CQHBrowserWnd& g_;
};

void InicializaGrid() {}

CQHBrowserWnd::CQHBrowserWnd(wxWindow* pai, wxWindowID id, const wxPoint& posicao,
                             const wxSize& tamanho)
    : wxGrid(pai, id, posicao, tamanho, wxWANTS_CHARS | wxBORDER_SUNKEN),
      m_nucleo(std::make_unique<Nucleo>(*this)),
      m_timer(this, TIMER_DIGITACAO) {
    // The table comes before SetGridCore, since the core's row and column counts are read from
    // m_tabela.
    m_tabela = new Tabela(*this);
    // Column titles with their text kept as images (CQHTituloColuna).
    m_tabela->SetAttrProvider(new CQHProvedorAtributos);
    // With true the grid owns the table and deletes it; m_tabela is only a pointer to it.
    SetTable(m_tabela, true, wxGridSelectRows);
    // Text cells drawn with their measures kept: the grid measures each cell
    // it paints several times otherwise.
    RegisterDataType(wxGRID_VALUE_STRING, new CQHCelulaTexto, new wxGridCellTextEditor);
    SetGridCore(m_nucleo.get());
    SetRowLabelSize(0);
    EnableEditing(false);
    // Zero-width pens hide wx's frame around the current cell, leaving the row colours to show the
    // selection.
    SetCellHighlightPenWidth(0);
    SetCellHighlightROPenWidth(0);
    DisableDragRowSize();
    // Mouse events over the cells go to this inner window, not to the wxGrid itself. OnMouse does
    // not skip them, so wxGrid's own selecting and dragging in the cells stays out of the way.
    wxWindow* janela = GetGridWindow();
    for (auto tipo : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_MOTION, wxEVT_LEFT_DCLICK,
                      wxEVT_MIDDLE_UP})
        janela->Bind(tipo, &CQHBrowserWnd::OnMouse, this);
    Bind(wxEVT_KEY_DOWN, &CQHBrowserWnd::OnTecla, this);
    Bind(wxEVT_CHAR, &CQHBrowserWnd::OnCaractere, this);
    Bind(wxEVT_GRID_LABEL_LEFT_CLICK, &CQHBrowserWnd::OnRotulo, this);
    Bind(wxEVT_GRID_COL_MOVE, &CQHBrowserWnd::OnMoverColuna, this);
    Bind(wxEVT_TIMER, &CQHBrowserWnd::OnTimer, this, TIMER_DIGITACAO);
}

CQHBrowserWnd::~CQHBrowserWnd() {
    m_timer.Stop();
    // The menu handlers are bound on the frame, which could otherwise call a grid that is gone.
    // Unbind needs the same id range as Bind, hence the stored ids.
    if (m_quadroMenu) {
        m_quadroMenu->Unbind(wxEVT_UPDATE_UI, &CQHBrowserWnd::OnAtualizaItemLista, this,
                             m_primeiroIdMenu, m_idExibirTudo);
        m_quadroMenu->Unbind(wxEVT_MENU, &CQHBrowserWnd::OnItemLista, this, m_primeiroIdMenu,
                             m_idExibirTudo);
    }
}

void CQHBrowserWnd::OnInitialUpdate() {
    // The batch holds back painting while fonts, columns and widths change; ForceRefresh then
    // draws the final state once.
    BeginBatch();
    wxFont fonte = GetDefaultCellFont();
    fonte.SetWeight(wxFONTWEIGHT_NORMAL);
    SetDefaultCellFont(fonte);
    QHGridInitialUpdate();
    EnableDragColMove(GetPodeMoverColunas());
    EnableDragColSize(GetPodeMudarTamanhoColunas());
    // Works on the columns present, so it follows QHGridInitialUpdate.
    AplicaRegrasColunas();
    ZVGridOnEnable(IsEnabled());
    EndBatch();
    ForceRefresh();
}

void CQHBrowserWnd::AplicaRegrasColunas() {
    for (int c = 1; c <= m_nucleo->GetNumColunas(); ++c) {
        const int w = m_nucleo->Wx(c);
        // The column's settings are found by its title; a title that is not found gives a negative
        // index and sets no minimum.
        const int indice = GetIndiceColuna(m_nucleo->GetTituloColuna(c));
        if (indice >= 0) SetColMinimalWidth(w, Informacao(indice).LarguraMinima);
        // Columns of zero width are hidden and are not asked about.
        if (m_nucleo->GetLarguraColuna(c) > 0 && !ZVGridOnTrackColWidth(c)) DisableColResize(w);
    }
}

// Rows 1 to n give 0 to n - 1; row 0 and rows past the end give -1.
long CQHBrowserWnd::GetIDLinha(unsigned long linha) {
    if (linha < 1 || static_cast<int>(linha) > GetNumeroLinhas()) return -1;
    return static_cast<long>(linha) - 1;
}

void CQHBrowserWnd::DefineNumeroLinhas(int quantas) { m_tabela->DefineLinhas(quantas); }
int CQHBrowserWnd::GetNumeroLinhas() const { return m_tabela->GetNumberRows(); }

// The one source of cell text, for display, for the core and for Copia. A style that is refused or
// left undefined gives an empty text, as does an exception.
std::string CQHBrowserWnd::TextoCelula(int linha, int coluna) {
    CQHEstiloCelula estilo;
    try {
        if (OnLoadCellStyle(linha, coluna, estilo) && estilo.definido) return estilo.valor;
    } catch (const std::exception&) {
        // A cell that cannot be read shows empty rather than ending the till.
    }
    return {};
}

bool CQHBrowserWnd::LinhaDesenhadaSelecionada(int linha) const {
    // A range whose last column is 0 covers no cell column and does not colour its rows.
    for (const FaixaGrade& f : m_faixas)
        if (f.ContemLinha(linha) && f.coluna2 > 0) return true;
    return false;
}

bool CQHBrowserWnd::Copia() {
    std::vector<FaixaGrade> guarda;
    ZVGridPreCopyCut(guarda);
    // The map puts the rows in ascending order whatever the order of selection. Each range adds
    // only its first row and column.
    std::map<int, std::vector<int>> celulas;
    for (const FaixaGrade& f : m_faixas) celulas[f.linha1].push_back(f.coluna1);
    std::string texto;
    for (auto& [linha, colunas] : celulas) {
        std::sort(colunas.begin(), colunas.end());
        for (size_t i = 0; i < colunas.size(); ++i) {
            // Column 0 is not a cell column and has no text to copy.
            if (colunas[i] == 0) continue;
            if (!texto.empty() && texto.back() != '\n') texto += '\t';
            texto += TextoCelula(linha, colunas[i]);
        }
        texto += "\r\n";
    }
    // Closes what ZVGridPreCopyCut began, with the same list. It comes before the clipboard is
    // opened, so it also runs when that fails.
    ZVGridPostCopyCut(guarda);
    if (!wxTheClipboard->Open()) return false;
    // The clipboard takes ownership of the data object.
    wxTheClipboard->SetData(new wxTextDataObject(TextoParaWx(texto)));
    wxTheClipboard->Close();
    return true;
}

bool CQHBrowserWnd::Enable(bool habilitar) {
    const bool mudou = wxGrid::Enable(habilitar);
    // The core is told even when wx reports no change of state.
    ZVGridOnEnable(habilitar);
    Refresh();
    return mudou;
}

int CQHBrowserWnd::LinhaDeY(int y) const {
    const int r = YToRow(y);
    // Below the last row the answer is one past the end, 6 in a grid of 5 rows, which OnMouse
    // treats as a hit on nothing.
    return r == wxNOT_FOUND ? GetNumeroLinhas() + 1 : r + 1;
}

int CQHBrowserWnd::ColunaDeX(int x) const {
    const int w = XToCol(x);
    // Beyond the last column the answer is 0, the number that stands for no cell column.
    return w == wxNOT_FOUND ? 0 : GetColPos(w) + 1;
}

void CQHBrowserWnd::OnMouse(wxMouseEvent& evento) {
    try {
        // The event's position is relative to the visible part, while rows and columns are looked
        // up in the whole scrolled area.
        const wxPoint p = CalcUnscrolledPosition(evento.GetPosition());
        const int linha = LinhaDeY(p.y);
        const int coluna = ColunaDeX(p.x);
        const bool shift = evento.ShiftDown(), ctrl = evento.ControlDown();
        const wxEventType tipo = evento.GetEventType();
        if (tipo == wxEVT_LEFT_DOWN) {
            SetFocus();
            QHGridOnChangedSelection();
            // Cleared first, so that a press the core refuses leaves neither a drag nor a release
            // to report.
            m_linhaPressionada = -1;
            const int hit = linha > GetNumeroLinhas() ? HIT_NADA : HIT_CELULA;
            if (QHGridOnLButtonDown(hit, linha, coluna, shift, ctrl)) {
                QHGridOnLButtonHitRowCol(linha, coluna, linha, coluna, HIT_INICIO, shift, ctrl);
                m_linhaPressionada = linha;
                m_colunaPressionada = coluna;
                m_linhaArrasto = linha;
            }
        } else if (tipo == wxEVT_MOTION) {
            // A drag is reported only when the pointer enters another row, not for each pixel, and
            // not below the last row.
            if (evento.LeftIsDown() && m_linhaPressionada >= 0 && linha != m_linhaArrasto &&
                linha <= GetNumeroLinhas()) {
                m_linhaArrasto = linha;
                QHGridOnLButtonHitRowCol(m_linhaPressionada, m_colunaPressionada, linha, coluna,
                                         HIT_ARRASTO, shift, ctrl);
            }
        } else if (tipo == wxEVT_LEFT_UP) {
            // A release counts only after an accepted press. The one that follows a double click
            // finds -1 here, since wx sends the double click in place of the second press.
            if (m_linhaPressionada >= 0) {
                QHGridOnLButtonHitRowCol(m_linhaPressionada, m_colunaPressionada, linha, coluna,
                                         HIT_FIM, shift, ctrl);
                if (!m_ehVisao && linha <= GetNumeroLinhas())
                    QHGridOnLButtonClickedRowCol(linha, coluna, linha == m_linhaPressionada);
            }
            m_linhaPressionada = -1;
        } else if (tipo == wxEVT_LEFT_DCLICK) {
            // The handler takes no position, so it has to rely on the row chosen by the first
            // click.
            OnDuploClique();
        } else if (tipo == wxEVT_MIDDLE_UP) {
            QHGridOnMButtonClickedRowCol(linha, coluna);
        }
    } catch (const std::exception&) {
        // A grid handler never ends the program.
    }
}

// The order matters: Tab, Enter, copy and menu keys are settled first, then the core is offered
// the key. Only what nobody took is skipped on to wxGrid, which also lets the character event
// reach OnCaractere.
void CQHBrowserWnd::OnTecla(wxKeyEvent& evento) {
    try {
        const int codigo = evento.GetKeyCode();
        if (codigo == WXK_TAB) {
            // Tab belongs to the dialog: the kit's own focus walk.
            for (wxWindow* j = GetParent(); j; j = j->GetParent())
                if (auto* dialogo = dynamic_cast<CQHDialogoBase*>(j)) {
                    dialogo->TrocarFoco(evento.ShiftDown());
                    return;
                }
            // With no dialog of the kit among the parents, wx's own navigation moves the focus.
            Navigate(evento.ShiftDown() ? wxNavigationKeyEvent::IsBackward
                                        : wxNavigationKeyEvent::IsForward);
            return;
        }
        if (codigo == WXK_RETURN || codigo == WXK_NUMPAD_ENTER) {
            // Enter belongs to the dialog: its default button.
            auto* tlw = dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(this));
            wxWindow* padrao = tlw ? tlw->GetDefaultItem() : nullptr;
            if (padrao && padrao->IsEnabled()) {
                wxCommandEvent clique(wxEVT_BUTTON, padrao->GetId());
                clique.SetEventObject(padrao);
                // Queued instead of run at once: the button's handler may close the dialog and
                // destroy this grid while the key is still being handled.
                padrao->GetEventHandler()->AddPendingEvent(clique);
            }
            // Enter stops here even without an enabled default button, so wxGrid does not move its
            // cursor down.
            return;
        }
        if (evento.ControlDown() && (codigo == 'C' || codigo == WXK_INSERT)) {
            Copia();
            return;
        }
        if (TeclaMnemonicoMenu(TeclaVirtualDeWx(codigo), evento.ControlDown(), evento.AltDown())) {
            evento.Skip();  // the frame's menus
            return;
        }
        if (QHGridProcessKeys(TeclaVirtualDeWx(codigo), evento.ShiftDown(), evento.ControlDown()))
            return;
    } catch (const std::exception&) {
        // After an exception the key counts as used and goes no further.
        return;
    }
    evento.Skip();
}

void CQHBrowserWnd::OnCaractere(wxKeyEvent& evento) {
    try {
        const wxChar c = evento.GetUnicodeKey();
        // Alt+letter is a menu's mnemonic, never a type-ahead.
        if (c == WXK_NONE || c == WXK_TAB || c == WXK_RETURN || evento.ControlDown() ||
            evento.AltDown()) {
            evento.Skip();
            return;
        }
        const std::string byte = TextoDeWx(wxString(c));
        // Type-ahead works on single bytes; a character that converts to more than one is dropped.
        if (byte.size() == 1 && OnGridChar(static_cast<unsigned char>(byte[0]))) return;
    } catch (const std::exception&) {
        return;
    }
}

void CQHBrowserWnd::OnRotulo(wxGridEvent& evento) {
    try {
        // A negative row with a column marks a click on a title. The core receives it as row 0,
        // just above its first row.
        if (evento.GetRow() < 0 && evento.GetCol() >= 0) {
            const int coluna = GetColPos(evento.GetCol()) + 1;
            QHGridOnLButtonHitRowCol(0, coluna, 0, coluna, HIT_INICIO, false, false);
        }
    } catch (const std::exception&) {
    }
    // wxGrid still needs the click for its own work on titles, such as dragging a column.
    evento.Skip();
}

void CQHBrowserWnd::OnMoverColuna(wxGridEvent& evento) {
    const int coluna = GetColPos(evento.GetCol()) + 1;
    // Start, end and destination are the same position, so the core only permits or refuses; wx
    // makes the move itself after this handler unless it is vetoed.
    if (!QHGridMoveCols(coluna, coluna, coluna)) {
        evento.Veto();
        return;
    }
    // After a move no row stays selected.
    CallAfter([this] {
        // Delayed because this event arrives before wx has moved the column.
        m_faixas.clear();
        ForceRefresh();
    });
    evento.Skip();
}

// Hands the expired wait back to the core, which started it through IniciaTimer.
void CQHBrowserWnd::OnTimer(wxTimerEvent&) { ZVGridOnGridTimer(TIMER_DIGITACAO); }

bool CQHBrowserWnd::CriaMenuConfiguracao(int subMenu, uint32_t primeiroId, const char* titulo,
                                         int posicao, uint32_t idExibirTudo) {
    auto* principal = dynamic_cast<wxFrame*>(wxTheApp ? wxTheApp->GetTopWindow() : nullptr);
    wxMenuBar* barra = principal ? principal->GetMenuBar() : nullptr;
    // Without a main frame, a menu bar or a menu at that index nothing is created, and the caller
    // learns it from false.
    if (!barra || subMenu < 0 || subMenu >= static_cast<int>(barra->GetMenuCount())) return false;
    wxMenu* sub = barra->GetMenu(subMenu);
    auto* popup = new wxMenu;
    const auto itens = ItensMenuConfiguracao(primeiroId, idExibirTudo);
    // The last item is the one that shows all the columns; its id closes the range bound below.
    const uint32_t exibirTudo = itens.back().id;
    for (const ItemMenuGrade& item : itens) {
        // Id 0 marks a separator. The other items carry a check mark, except the last, which is a
        // plain command.
        if (item.id == 0)
            popup->AppendSeparator();
        else if (item.id == exibirTudo)
            popup->Append(item.id, TextoParaWx(item.titulo));
        else
            popup->AppendCheckItem(item.id, TextoParaWx(item.titulo));
    }
    const wxString rotulo = TextoParaWx(titulo ? titulo : "&Configurar Lista");
    // A position outside the menu, negative included, puts the submenu at the end.
    if (posicao < 0 || posicao >= static_cast<int>(sub->GetMenuItemCount()))
        sub->AppendSubMenu(popup, rotulo);
    else
        sub->Insert(posicao, wxID_ANY, rotulo, popup);
    // Bound only on the first call, and the ids are kept for the handlers and for the destructor.
    if (!m_quadroMenu) {
        m_quadroMenu = principal;
        m_primeiroIdMenu = primeiroId;
        m_idExibirTudo = exibirTudo;
        principal->Bind(wxEVT_UPDATE_UI, &CQHBrowserWnd::OnAtualizaItemLista, this, primeiroId,
                        exibirTudo);
        principal->Bind(wxEVT_MENU, &CQHBrowserWnd::OnItemLista, this, primeiroId, exibirTudo);
    }
    return true;
}

void CQHBrowserWnd::OnAtualizaItemLista(wxUpdateUIEvent& evento) {
    // This one is not a check item, so it must not be given a check mark.
    if (static_cast<uint32_t>(evento.GetId()) == m_idExibirTudo) return;
    auto* barra = dynamic_cast<wxFrame*>(m_quadroMenu) ? static_cast<wxFrame*>(m_quadroMenu)->GetMenuBar()
                                                       : nullptr;
    const wxString texto = barra ? barra->GetLabel(evento.GetId()) : wxString();
    // The item is matched by its visible label, so mnemonic marks are stripped before the core
    // compares it.
    evento.Check(OnUpdateCommandLista(TextoDeWx(wxStripMenuCodes(texto)), evento.GetId(),
                                      m_primeiroIdMenu, m_idExibirTudo));
}

void CQHBrowserWnd::OnItemLista(wxCommandEvent& evento) {
    OnColunaLista(evento.GetId(), m_primeiroIdMenu, m_idExibirTudo, TextoDeWx(evento.GetString()));
}
