/*
 * Lists the due dates of one payment of a coupon in a single column. AtualizaLinhas asks Indices
 * which instalments to show and keeps their positions in m_indices; Texto later goes from grid row
 * to instalment through that list. Row height and column width follow the window's size and are
 * set again after a refresh or a resize.
 */
#include "vbtelas/venda/QHGridVencimentoCupomFiscal.h"

#include <algorithm>

#include "vbnucleo/base/QHDataEx.h"
#include "vbtelas/kit/LarguraColunas.h"

CQHGridVencimentoCupomFiscal::CQHGridVencimentoCupomFiscal(wxWindow* pai, wxWindowID id)
    : CQHGridRegistros(pai, id, "GridVencimentoCupomFiscal", Colunas()) {
    Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
        e.Skip();
        // Runs after the base grid has dealt with the size event, which Skip passes on to it.
        CallAfter([this] { AjustaColunas(); });
    });
}

const std::vector<ColunaRegistro>& CQHGridVencimentoCupomFiscal::Colunas() {
    static const std::vector<ColunaRegistro> colunas = {{"Vencimento", 1, 100, 4, 0}};
    return colunas;
}

std::vector<int> CQHGridVencimentoCupomFiscal::Indices(const CQHDadosCupom& cupom,
                                                       int indicePagamento, bool somenteEntrada) {
    std::vector<int> indices;
    // Checked before the entry-only case too, so a payment that does not exist gives no rows in
    // either mode.
    if (indicePagamento < 0 || indicePagamento >= cupom.GetQuantidadePagamento()) return indices;
    // Gives position 0 without looking at the instalments; if the payment has none, Texto leaves
    // that single row empty.
    if (somenteEntrada) return {0};
    const CQHDadosCupomPagamento& p = cupom.GetRefPagamento(indicePagamento);
    for (int i = 0; i < p.GetQuantidadeParcela(); ++i) {
        // Instalments numbered 0 are left out. With numbers 0, 1, 2 the result is {1, 2}:
        // positions in the payment, not instalment numbers.
        if (p.GetRefParcela(i).GetNroParcela() != 0) indices.push_back(i);
    }
    return indices;
}

bool CQHGridVencimentoCupomFiscal::Texto(const CQHDadosCupom& cupom, int indicePagamento,
                                         const std::vector<int>& indices, long registro,
                                         int indice, std::string& texto) {
    texto.clear();
    if (indice != 0) return false;
    // The positions were taken at the last refresh and the coupon may have changed since, so row,
    // payment and instalment are each checked again. A stale row shows empty and still returns
    // true; only an unknown column gives false.
    if (registro < 0 || registro >= static_cast<long>(indices.size())) return true;
    if (indicePagamento < 0 || indicePagamento >= cupom.GetQuantidadePagamento()) return true;
    const CQHDadosCupomPagamento& p = cupom.GetRefPagamento(indicePagamento);
    const int parcela = indices[static_cast<size_t>(registro)];
    if (parcela < 0 || parcela >= p.GetQuantidadeParcela()) return true;
    texto = CQHDataEx(p.GetRefParcela(parcela).GetDataVencimento()).FormataData("/");
    return true;
}

void CQHGridVencimentoCupomFiscal::OnInitialUpdate() {
    CQHGridRegistros::OnInitialUpdate();
    SetDefaultCellFont(wxFont(16, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL,
                              false, "arial"));
    SetLabelFont(wxFont(14, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false,
                        "arial"));
}

bool CQHGridVencimentoCupomFiscal::AtualizaLinhas() {
    ResetGrid(true);
    // The list is rebuilt before the lines are defined, because their number comes from it and
    // each cell's text is looked up through it. Without a coupon the grid is left with no lines.
    m_indices = m_dados ? Indices(*m_dados, m_indicePagamento, m_somenteEntrada)
                        : std::vector<int>{};
    const bool trava = GetGridCore()->TravaAtualizacao(true);
    DefineNumeroLinhas(static_cast<int>(m_indices.size()));
    AjustaColunas();
    GetGridCore()->TravaAtualizacao(trava);
    GetGridCore()->Redesenha();
    return true;
}

void CQHGridVencimentoCupomFiscal::AjustaColunas() {
    const wxSize t = GetClientSize();
    // Rows as high as their font at least: the till's screen makes the grid
    // short, and a sixth of it left the text cut at the row's foot.
    const wxFont fonte = GetDefaultCellFont();
    int texto = 0;
    // The cell font is passed explicitly, as the window's own font may be another one and would
    // give a different height.
    GetTextExtent("0/", nullptr, &texto, nullptr, nullptr, &fonte);
    // The larger height wins: in a grid 120 high a sixth is 20, so a text 24 high sets the row by
    // itself, with the margin added above and below.
    SetDefaultRowSize(std::max(t.GetHeight() / 6, texto + 2 * kMargemCelulaGrade), true);
    // A resize can come before the column exists. The width is cut to a whole number: 150 * 0.85 =
    // 127.5 gives 127.
    if (GetNumberCols() > 0) SetColSize(GetColAt(0), static_cast<int>(t.GetWidth() * 0.85));
}

bool CQHGridVencimentoCupomFiscal::TextoRegistro(long registro, int indice, std::string& texto) {
    // Texto takes the coupon by reference, so a grid without one has to stop here.
    if (!m_dados) return false;
    return Texto(*m_dados, m_indicePagamento, m_indices, registro, indice, texto);
}
