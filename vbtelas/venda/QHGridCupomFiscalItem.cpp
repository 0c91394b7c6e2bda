/*
 * Shows the items of a coupon in a lookup grid whose rows live in a ModeloGridCupomFiscalItem,
 * either the grid's own or one set from outside; Rows() picks which. PreencheGrid has the model
 * build its rows and then gives the grid as many lines, while the text is fetched cell by cell in
 * OnLoadCellStyle. Column widths and row height are worked out again after a fill and after a
 * resize.
 */
#include "vbtelas/venda/QHGridCupomFiscalItem.h"

#include <wx/dcclient.h>

#include "vbtelas/kit/ApresentadorWx.h"
#include "vbtelas/kit/QHCelulaValor.h"
#include "vbtelas/kit/QHMedidasTexto.h"

namespace {
struct Coluna {
    const char* titulo;
    int largura;
    int alinhamento;
    int tipo;
};
// Indexed by the model's column number: GetInformacaoColuna checks its index against
// ModeloGridCupomFiscalItem::kColunas, not against this array, so a column added to the model
// needs its row here, in the same position.
constexpr Coluna kColunas[] = {
    {"Nro.", 60, 2, 1},
    {"Código", 100, 0, 3},
    {"Nome", 200, 0, 3},
    {"Quant.", 100, 2, 6},
    {"Valor", 150, 2, 6},
};
}  // namespace

CQHGridCupomFiscalItem::CQHGridCupomFiscalItem(wxWindow* pai, wxWindowID id,
                                               const wxPoint& posicao, const wxSize& tamanho)
    : CQHGridConsulta(pai, id, posicao, tamanho) {
    Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
        // Skip lets the base grid handle the size event as well; CallAfter puts the layout off
        // until that handling is over.
        e.Skip();
        CallAfter([this] { AjustaLarguraColunas(); });
    });
}

CQHGridCupomFiscalItem::~CQHGridCupomFiscalItem() { GuardaLayout(); }

void CQHGridCupomFiscalItem::OnInitialUpdate() {
    SetGridID("GridCupomFiscalItem");
    SetTipoSelecao(m_tipoSelecaoGrid);
    SetMostraLinha(0);
    SetPodeMoverColunas(true);
    SetPodeMudarTamanhoColunas(true);
    SetNumeroColunas(ModeloGridCupomFiscalItem::kColunas);
    CQHGridConsulta::OnInitialUpdate();
    // AjustaLarguraColunas measures text with the default cell font, so the font has to be set
    // before a layout for the widths to fit what is drawn.
    SetLabelFont(wxFont(wxFontInfo(14).FaceName("arial")));
    SetDefaultCellFont(wxFont(wxFontInfo(16).FaceName("arial")));
    DefineNumeroLinhas(0);
}

void CQHGridCupomFiscalItem::GetInformacaoColuna(unsigned long indice, CQHInformacaoColuna& info) {
    if (indice >= ModeloGridCupomFiscalItem::kColunas) return;
    const Coluna& c = kColunas[indice];
    info.Titulo = c.titulo;
    info.Largura = c.largura;
    info.Alinhamento = c.alinhamento;
    info.Tipo = static_cast<uint8_t>(c.tipo);
    if (c.tipo == 6)
        info.CasasDecimais = indice == ModeloGridCupomFiscalItem::ColunaQuantidade ? 3 : 2;
}

int CQHGridCupomFiscalItem::GetQuantidadeRegistros() const { return Rows().GetQuantidadeLinhas(); }

bool CQHGridCupomFiscalItem::OnLoadCellStyle(int linha, int coluna, CQHEstiloCelula& estilo) {
    if (linha <= 0 || coluna <= 0) return false;
    const long registro = GetIDLinha(static_cast<unsigned long>(linha));
    // The column is found by its title, not its place, so a moved column keeps its content. Lines
    // count from 1 here, and GetIDLinha turns the line into a position in the model.
    const int indice = GetIndiceColuna(GetGridCore()->GetTituloColuna(coluna));
    if (indice < 0) return true;
    estilo.SetFonte("arial", 16);
    // A row the model no longer has stays empty instead of raising here.
    if (registro < 0 || registro >= Rows().GetQuantidadeLinhas()) {
        estilo.DefineValorCelula({});
        return true;
    }
    // An out_of_range raised while the model builds the text also ends as an empty cell, so it
    // does not leave the drawing code.
    try {
        estilo.DefineValorCelula(Rows().TextoCelula(registro, indice));
    } catch (const std::out_of_range&) {
        estilo.DefineValorCelula({});
    }
    return true;
}

void CQHGridCupomFiscalItem::PreencheGrid() {
    ResetGrid(true);
    // The model must be filled before its line count is read. Updates stay locked while lines and
    // widths change, then the value the lock call returned is handed back to it.
    Rows().Preenche();
    const bool trava = GetGridCore()->TravaAtualizacao(true);
    DefineNumeroLinhas(Rows().GetQuantidadeLinhas());
    AjustaLarguraColunas();
    GetGridCore()->TravaAtualizacao(trava);
    GetGridCore()->Redesenha();
}

void CQHGridCupomFiscalItem::AjustaLarguraColunas() {
    using M = ModeloGridCupomFiscalItem;
    const wxSize t = GetClientSize();
    auto l = M::CalculaLayout(t.GetWidth(), t.GetHeight());
    // The largest quantity shows whole, never as "#": measured as its value
    // cell draws it, in the cells' font.
    wxClientDC dc(GetGridWindow());
    dc.SetFont(GetDefaultCellFont());
    const CQHCelulaValor::MedeTexto mede = [&dc](const std::string& texto) {
        return CQHMedidasTexto::Largura(dc, TextoParaWx(texto));
    };
    M::GarantaLargura(l, M::ColunaQuantidade,
                      CQHCelulaValor::LarguraNecessaria(M::TextoQuantidadeMaxima(), 3, mede) + 8);
    // A bar code of 13 digits, whole.
    M::GarantaLargura(l, M::ColunaCodigo, mede(std::string(13, '0')) + 8);
    // A layout without a positive row height leaves the present heights as they are.
    if (l.alturaLinha > 0) {
        SetDefaultRowSize(l.alturaLinha, true);
        SetColLabelSize(l.alturaLinha);
    }
    // Bounded by both counts, so a resize handled before the columns exist sets no width.
    for (int c = 0; c < GetNumberCols() && c < ModeloGridCupomFiscalItem::kColunas; ++c)
        SetColSize(GetColAt(c), l.larguras[c]);
}
