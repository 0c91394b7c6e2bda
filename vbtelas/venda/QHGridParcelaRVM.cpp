/*
 * Lists the instalments of a coupon's first payment with their name, due date and value.
 * Quantidade gives both the line count and the range check in Texto, and everything shown comes
 * from the coupon without further reads.
 */
#include "vbtelas/venda/QHGridParcelaRVM.h"

#include "vbnucleo/base/FuncoesValor.h"
#include "vbnucleo/base/QHDataEx.h"
#include "vbtelas/kit/FormatacaoTelas.h"

CQHGridParcelaRVM::CQHGridParcelaRVM(wxWindow* pai, wxWindowID id)
    : CQHGridRegistros(pai, id, "GridParcelaRVM", Colunas()) {}

const std::vector<ColunaRegistro>& CQHGridParcelaRVM::Colunas() {
    // Texto switches on the position in this table, so a new or moved row needs its case changed
    // too.
    static const std::vector<ColunaRegistro> colunas = {
        {"Parcela", 0, 60, 3, 0},
        {"Vencimento", 1, 100, 4, 0},
        {"Valor Parcela", 2, 150, 6, 2},
    };
    return colunas;
}

int CQHGridParcelaRVM::Quantidade(const CQHDadosCupom* cupom) {
    // A missing coupon or one without payments counts as no instalments, which keeps
    // GetRefPagamento(0) from being called on an empty list.
    if (!cupom || cupom->GetQuantidadePagamento() == 0) return 0;
    return cupom->GetRefPagamento(0).GetQuantidadeParcela();
}

bool CQHGridParcelaRVM::Texto(const CQHDadosCupom& cupom, long registro, int indice,
                              std::string& texto) {
    // A row past the end, such as 3 of 3 instalments, is drawn empty and still counts as handled.
    if (registro < 0 || registro >= Quantidade(&cupom)) {
        texto.clear();
        return true;
    }
    const CQHDadosCupomParcela& p =
        cupom.GetRefPagamento(0).GetRefParcela(static_cast<int>(registro));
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
