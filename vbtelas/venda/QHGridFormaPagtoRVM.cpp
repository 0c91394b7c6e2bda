/*
 * Lists the payment forms of a coupon's first payment: indicator, name and amount received. The
 * line count and the cell texts both go through Quantidade, so they agree on which entries exist.
 * Only the name needs a read through the connections; the other columns come straight from the
 * coupon.
 */
#include "vbtelas/venda/QHGridFormaPagtoRVM.h"

#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/base/FuncoesValor.h"
#include "vbnucleo/base/QHTabelasCodigo.h"
#include "vbnucleo/registros/QHDadosFormaPagto.h"

CQHGridFormaPagtoRVM::CQHGridFormaPagtoRVM(wxWindow* pai, wxWindowID id)
    : CQHGridRegistros(pai, id, "GridFormaPagtoRVM", Colunas()) {}

const std::vector<ColunaRegistro>& CQHGridFormaPagtoRVM::Colunas() {
    // A row's position here is the `indice` that Texto switches on, so both must change together.
    static const std::vector<ColunaRegistro> colunas = {
        {"E/P", 1, 40, 3, 0},
        {"Nome Forma Pagto", 0, 150, 4, 0},
        {"Vlr Recebido", 2, 150, 6, 2},
    };
    return colunas;
}

int CQHGridFormaPagtoRVM::Quantidade(const CQHDadosCupom* cupom) {
    // Texto uses this count as its range check, so GetRefPagamento(0) is reached only when the
    // coupon has a payment.
    if (!cupom || cupom->GetQuantidadePagamento() == 0) return 0;
    return cupom->GetRefPagamento(0).GetQuantidadeFormaPagamento();
}

bool CQHGridFormaPagtoRVM::Texto(const CQHDadosCupom& cupom, CQHBufferDados* conexoes,
                                 long registro, int indice, std::string& texto) {
    if (registro < 0 || registro >= Quantidade(&cupom)) {
        texto.clear();
        return true;
    }
    const CQHDadosCupomFormaPagamento& f =
        cupom.GetRefPagamento(0).GetRefFormaPagamento(static_cast<int>(registro));
    switch (indice) {
        case 0:
            texto = GetCodigoTipoParcela(f.GetIndicadorEntrada());
            return true;
        case 1: {
            // With no connections or a zero pointer nothing is read, and the text is the
            // description of a newly built record.
            CQHDadosFormaPagto forma;
            // An unread form shows no name.
            if (conexoes && f.GetPonteiroFormaPagamento() != 0 &&
                conexoes->LeBufferFormaPagto(f.GetPonteiroFormaPagamento(), &forma) < 0) {
                forma.Limpar();
            }
            texto = forma.GetDescricao();
            return true;
        }
        case 2:
            texto = FormataValorCasas(2, f.GetVlrPago());
            return true;
        // False tells the caller that the index is not a column; a row outside the list gives true
        // with empty text instead.
        default:
            return false;
    }
}
