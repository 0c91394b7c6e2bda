/*
 * Shows the payment forms of a sale's first payment, in a grid whose rows, fonts and columns
 * follow the window's size. The record count and the cell texts both come from payment 0 of the
 * bound sale data, and with no data or no payment the grid is empty. Ajusta does all the fitting,
 * and runs after the first update, after each refill and after a resize.
 */
#include "vbtelas/kit/QHGridFormaPagtoCupomFiscal.h"

#include "vbnucleo/base/FuncoesValor.h"
#include "vbnucleo/base/QHTabelasCodigo.h"
#include "vbnucleo/registros/QHDadosFormaPagto.h"
#include "vbtelas/kit/QHGridVenda.h"

namespace {

// The design's font, smaller where a row of the window's share would not
// hold its text (a short grid on the till's screen).
wxFont FonteNaAltura(wxWindow* janela, int pontos, int altura) {
    wxFont fonte(pontos, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false,
                 "arial");
    // Tries one point less each time until the text height plus 2 fits: with a row of 20 pixels,
    // the text may be 18 high. The last size tried is 7, which is kept even if it does not fit.
    for (; pontos > 6; --pontos) {
        fonte.SetPointSize(pontos);
        int largura = 0, alturaTexto = 0;
        janela->GetTextExtent("Hg", &largura, &alturaTexto, nullptr, nullptr, &fonte);
        // A pixel of grid line and one of room.
        if (alturaTexto + 2 <= altura) break;
    }
    return fonte;
}

}  // namespace

CQHGridFormaPagtoCupomFiscal::CQHGridFormaPagtoCupomFiscal(wxWindow* pai, wxWindowID id)
    : CQHGridRegistros(pai, id, "GridFormaPagtoCupomFiscal", Colunas()) {
    Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
        // Skip lets the grid's own size handling run too; the fitting is put off until the current
        // event is done, so it measures the settled window.
        e.Skip();
        CallAfter([this] { Ajusta(); });
    });
}

const std::vector<ColunaRegistro>& CQHGridFormaPagtoCupomFiscal::Colunas() {
    static const std::vector<ColunaRegistro> colunas = {
        {"E/P", 1, 40, 3, 0},
        {"Nome Forma Pagto", 0, 150, 4, 0},
        {"Vlr Recebido", 2, 10, 6, 2},
    };
    return colunas;
}

int CQHGridFormaPagtoCupomFiscal::GetQuantidadeRegistros() const {
    if (!m_dados || m_dados->GetQuantidadePagamento() == 0) return 0;
    return m_dados->GetRefPagamento(0).GetQuantidadeFormaPagamento();
}

void CQHGridFormaPagtoCupomFiscal::OnInitialUpdate() {
    CQHGridRegistros::OnInitialUpdate();
    Ajusta();
}

bool CQHGridFormaPagtoCupomFiscal::AtualizaLinhas() {
    ResetGrid(true);
    const bool trava = GetGridCore()->TravaAtualizacao(true);
    DefineNumeroLinhas(GetQuantidadeRegistros());
    // Fitted after the row count is set, so the new rows get the height, and while updating is
    // locked, so the grid is redrawn once at the end.
    Ajusta();
    GetGridCore()->TravaAtualizacao(trava);
    GetGridCore()->Redesenha();
    return true;
}

void CQHGridFormaPagtoCupomFiscal::Ajusta() {
    const wxSize t = GetClientSize();
    const AjusteGradeVenda a = CalculaAjusteGradeVenda(t.GetWidth(), t.GetHeight(), 6, {8, 62, 25});
    // Fonts are made again only when the row height changes, as finding one may measure up to ten
    // sizes, from 16 down to 7.
    if (a.alturaLinha != m_alturaFontes) {
        SetDefaultCellFont(FonteNaAltura(this, 16, a.alturaLinha));
        SetLabelFont(FonteNaAltura(this, 14, a.alturaLinha));
        m_alturaFontes = a.alturaLinha;
    }
    SetDefaultRowSize(a.alturaLinha, true);
    SetColLabelSize(a.alturaLinha);
    // Stops at the shorter of the two counts. GetColAt turns a screen position into a column, so
    // the widths stay with the positions even if columns were moved.
    for (int c = 0; c < GetNumberCols() && c < static_cast<int>(a.larguras.size()); ++c)
        SetColSize(GetColAt(c), a.larguras[c]);
}

bool CQHGridFormaPagtoCupomFiscal::OnLoadCellStyle(int linha, int coluna, CQHEstiloCelula& estilo) {
    // TextoRegistro uses m_dados and payment 0 without testing them, so the cell is refused here
    // first.
    if (!m_dados || m_dados->GetQuantidadePagamento() == 0) return false;
    return CQHGridRegistros::OnLoadCellStyle(linha, coluna, estilo);
}

bool CQHGridFormaPagtoCupomFiscal::TextoRegistro(long registro, int indice, std::string& texto) {
    const CQHDadosCupomFormaPagamento& f =
        m_dados->GetRefPagamento(0).GetRefFormaPagamento(static_cast<int>(registro));
    switch (indice) {
        case 0:
            texto = GetCodigoTipoParcela(f.GetIndicadorEntrada());
            return true;
        case 1: {
            CQHDadosFormaPagto forma;
            // The read's result is not looked at: an unread form shows empty.
            if (f.GetPonteiroFormaPagamento() != 0)
                GetConexoes()->LeBufferFormaPagto(f.GetPonteiroFormaPagamento(), &forma);
            texto = forma.GetDescricao();
            return true;
        }
        case 2:
            texto = FormataValorCasas(2, f.GetVlrPago());
            return true;
        default:
            return false;
    }
}
