/*
 * Shows the instalments of payment 0 of a coupon it only points to. AtualizaLinhas clears the
 * rows, takes their number from the coupon and fits the sizes; TextoRegistro then reads each cell
 * from the coupon when it is asked for. SetCupom merely stores the pointer, so AtualizaLinhas has
 * to follow it.
 */
#include "vbtelas/kit/QHGridParcelaCupom.h"

#include "vbnucleo/base/FuncoesValor.h"
#include "vbnucleo/base/QHDataEx.h"
#include "vbtelas/kit/FormatacaoTelas.h"
#include "vbtelas/kit/QHGridVenda.h"

CQHGridParcelaCupom::CQHGridParcelaCupom(wxWindow* pai, wxWindowID id)
    : CQHGridRegistros(pai, id, "GridParcelaCupom", Colunas()) {
    Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
        // Skip lets the normal size handling run too, and CallAfter puts the fit off until the
        // current event is done.
        e.Skip();
        CallAfter([this] { Ajusta(); });
    });
}

const std::vector<ColunaRegistro>& CQHGridParcelaCupom::Colunas() {
    static const std::vector<ColunaRegistro> colunas = {
        {"Parcela", 0, 60, 3, 0},
        {"Vencimento", 1, 100, 4, 0},
        {"Valor Parcela", 2, 150, 6, 2},
    };
    return colunas;
}

int CQHGridParcelaCupom::GetQuantidadeRegistros() const {
    // GetRefPagamento(0) is reached only when a first payment exists.
    if (!m_dados || m_dados->GetQuantidadePagamento() == 0) return 0;
    return m_dados->GetRefPagamento(0).GetQuantidadeParcela();
}

void CQHGridParcelaCupom::OnInitialUpdate() {
    CQHGridRegistros::OnInitialUpdate();
    SetDefaultCellFont(wxFont(20, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL,
                              false, "arial"));
    SetLabelFont(wxFont(18, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false,
                        "arial"));
}

bool CQHGridParcelaCupom::AtualizaLinhas() {
    ResetGrid(true);
    const bool trava = GetGridCore()->TravaAtualizacao(true);
    DefineNumeroLinhas(GetQuantidadeRegistros());
    Ajusta();
    GetGridCore()->TravaAtualizacao(trava);
    GetGridCore()->Redesenha();
    return true;
}

void CQHGridParcelaCupom::Ajusta() {
    const wxSize t = GetClientSize();
    // A client area of 401 x 250 gives rows of 31 and widths of 120, 120 and 140.
    const AjusteGradeVenda a = CalculaAjusteGradeVenda(t.GetWidth(), t.GetHeight(), 8, {30, 30, 35});
    SetDefaultRowSize(a.alturaLinha, true);
    SetColLabelSize(a.alturaLinha);
    for (int c = 0; c < GetNumberCols() && c < static_cast<int>(a.larguras.size()); ++c)
        SetColSize(GetColAt(c), a.larguras[c]);
}

bool CQHGridParcelaCupom::TextoRegistro(long registro, int indice, std::string& texto) {
    // No check here: OnLoadCellStyle asks only for records below GetQuantidadeRegistros, which is
    // 0 without a coupon or payment.
    const CQHDadosCupomParcela& p =
        m_dados->GetRefPagamento(0).GetRefParcela(static_cast<int>(registro));
    switch (indice) {
        case 0:
            texto = GetNomeParcela(static_cast<int>(p.GetNroParcela()));
            return true;
        case 1:
            texto = CQHDataEx(p.GetDataVencimento()).FormataData("/");
            return true;
        case 2:
            texto = FormataValorCasas(2, p.GetVlrParcela());
            return true;
        default:
            return false;
    }
}
