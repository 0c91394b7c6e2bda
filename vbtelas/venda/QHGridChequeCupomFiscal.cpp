/*
 * Lists the cheques of one instalment of one payment in a grid. AtualizaLinhas filters the
 * payment's entries into m_indices, one position per row, and sets the row count; TextoRegistro
 * later turns a row back into its entry through that list and reads the cell from the coupon. The
 * list is a snapshot, so AtualizaLinhas must run again when the coupon, payment or instalment
 * changes.
 */
#include "vbtelas/venda/QHGridChequeCupomFiscal.h"

#include <algorithm>

#include "vbnucleo/base/FuncoesValor.h"
#include "vbtelas/kit/LarguraColunas.h"

namespace {
constexpr uint8_t kTipoCheque = 2;
}

CQHGridChequeCupomFiscal::CQHGridChequeCupomFiscal(wxWindow* pai, wxWindowID id)
    : CQHGridRegistros(pai, id, "GridChequeCupomFiscal", Colunas()) {
    // Skip lets the grid handle the resize itself; CallAfter puts off the column widths until this
    // event has been processed.
    Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
        e.Skip();
        CallAfter([this] { AjustaColunas(); });
    });
}

// Built once and shared by all grids of this class. The order must match the cases in Texto: bank,
// number, amount.
const std::vector<ColunaRegistro>& CQHGridChequeCupomFiscal::Colunas() {
    static const std::vector<ColunaRegistro> colunas = {
        {"Banco", 2, 60, 1, 0},
        {"Número", 2, 100, 1, 0},
        {"Valor", 2, 150, 6, 2},
    };
    return colunas;
}

// Returns positions in the payment's list, not cheque numbers. With entries of types 2, 1 and 2,
// all tied to instalment 0, asking for instalment 0 gives {0, 2}. An invalid payment index gives
// an empty list.
std::vector<int> CQHGridChequeCupomFiscal::Indices(const CQHDadosCupom& cupom,
                                                   int indicePagamento, int indiceParcela) {
    std::vector<int> indices;
    if (indicePagamento < 0 || indicePagamento >= cupom.GetQuantidadePagamento()) return indices;
    const CQHDadosCupomPagamento& p = cupom.GetRefPagamento(indicePagamento);
    for (int i = 0; i < p.GetQuantidadeFormaPagamento(); ++i) {
        const CQHDadosCupomFormaPagamento& f = p.GetRefFormaPagamento(i);
        // A cheque entry not yet tied to an instalment belongs to none.
        if (f.GetTipoPagamento() != kTipoCheque || f.GetQuantidadeIndiceParcela() == 0) continue;
        // Only the first instalment tied to the entry is compared.
        if (static_cast<int>(f.GetRefIndiceParcela(0).GetIndiceParcela()) == indiceParcela)
            indices.push_back(i);
    }
    return indices;
}

// False means only that the column is outside 0 to 2. A missing row, payment, entry or cheque
// returns true with empty text, so the cell is blank.
bool CQHGridChequeCupomFiscal::Texto(const CQHDadosCupom& cupom, int indicePagamento,
                                     const std::vector<int>& indices, long registro, int indice,
                                     std::string& texto) {
    texto.clear();
    if (indice < 0 || indice > 2) return false;
    if (registro < 0 || registro >= static_cast<long>(indices.size())) return true;
    if (indicePagamento < 0 || indicePagamento >= cupom.GetQuantidadePagamento()) return true;
    const CQHDadosCupomPagamento& p = cupom.GetRefPagamento(indicePagamento);
    const int forma = indices[static_cast<size_t>(registro)];
    // The positions were collected earlier; this check covers a coupon that has lost entries since
    // then.
    if (forma < 0 || forma >= p.GetQuantidadeFormaPagamento()) return true;
    const CQHDadosCupomFormaPagamento& f = p.GetRefFormaPagamento(forma);
    if (f.GetQuantidadeDadosCheque() == 0) return true;
    const CQHDadosCupomCheque& c = f.GetRefDadosCheque(0);
    switch (indice) {
        case 0: texto = c.GetCodigoBanco(); break;
        case 1: texto = c.GetNumeroCheque(); break;
        default: texto = FormataValorCasas(2, c.GetVlrRecebido()); break;
    }
    return true;
}

void CQHGridChequeCupomFiscal::OnInitialUpdate() {
    CQHGridRegistros::OnInitialUpdate();
    SetDefaultCellFont(wxFont(16, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL,
                              false, "arial"));
    SetLabelFont(wxFont(14, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false,
                        "arial"));
}

bool CQHGridChequeCupomFiscal::AtualizaLinhas() {
    ResetGrid(true);
    m_indices = m_dados ? Indices(*m_dados, m_indicePagamento, m_indiceParcela)
                        : std::vector<int>{};
    // The value returned is handed back after the rows and columns are set, so a lock already held
    // by a caller is not released here.
    const bool trava = GetGridCore()->TravaAtualizacao(true);
    DefineNumeroLinhas(static_cast<int>(m_indices.size()));
    AjustaColunas();
    GetGridCore()->TravaAtualizacao(trava);
    GetGridCore()->Redesenha();
    return true;
}

void CQHGridChequeCupomFiscal::AjustaColunas() {
    const wxSize t = GetClientSize();
    // Rows as high as their font at least: the till's screen makes the grid
    // short, and a sixth of it left the text cut at the row's foot.
    const wxFont fonte = GetDefaultCellFont();
    int texto = 0;
    GetTextExtent("0/", nullptr, &texto, nullptr, nullptr, &fonte);
    // The larger height wins: in a grid 120 pixels high a sixth is 20, so a font 24 high sets the
    // row instead. The true also resizes existing rows.
    SetDefaultRowSize(std::max(t.GetHeight() / 6, texto + 2 * kMargemCelulaGrade), true);
    // The shares add up to 0.85: a width of 400 gives 60, 120 and 160, with 60 left over.
    const double percentuais[] = {0.15, 0.30, 0.40};
    // GetColAt turns a display position into a column, so the widths follow the position on screen
    // even if columns were moved.
    for (int c = 0; c < GetNumberCols() && c < 3; ++c)
        SetColSize(GetColAt(c), static_cast<int>(t.GetWidth() * percentuais[c]));
}

// Without a coupon there is no text to give, and the answer is false rather than a blank cell.
bool CQHGridChequeCupomFiscal::TextoRegistro(long registro, int indice, std::string& texto) {
    if (!m_dados) return false;
    return Texto(*m_dados, m_indicePagamento, m_indices, registro, indice, texto);
}
