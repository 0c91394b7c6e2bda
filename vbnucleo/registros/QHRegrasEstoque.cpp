/*
 * Decides which stock movements are acceptable and applies them to balance records, and also picks
 * the movement kind for a coupon and takes restart requests. A list of movements is checked as a
 * whole before any sum, then applied to a copy of the balances that replaces the original only at
 * the end. Failures come back as HRESULT values, and the functions keep no state between calls.
 */
#include "vbnucleo/registros/QHRegrasEstoque.h"

namespace {

using M = CQHDadosMovimentacaoEstoque;

// The builtins return true on overflow, so the result is negated to make true mean that the sum
// fits. They store a wrapped value even on overflow, so a caller must drop resultado when this
// returns false.
bool SomaComSinal(int64_t base, int64_t parcela, bool subtrai, int64_t& resultado) {
    return subtrai ? !__builtin_sub_overflow(base, parcela, &resultado)
                   : !__builtin_add_overflow(base, parcela, &resultado);
}

}  // namespace

bool CQHRegrasEstoque::MovimentoValido(const CQHDadosMovimentacaoEstoque& movimento) {
    const uint8_t tipo = movimento.GetTipoMovimento();
    const uint8_t baixa = M::kMovimentoSomaBaixada | M::kMovimentoSubtraiBaixada;
    const uint8_t preBaixa = M::kMovimentoSomaPreBaixada | M::kMovimentoSubtraiPreBaixada;
    // Only a pair with both of its bits set is refused: 0x03 fails, while 0x06 passes because its
    // bits touch different quantities. A kind of 0 also passes and later changes nothing.
    return movimento.GetQuantidade().int64 > 0 && movimento.GetPonteiroProdutoServicoChave() != 0 &&
           (tipo & baixa) != baixa && (tipo & preBaixa) != preBaixa;
}

HRESULT CQHRegrasEstoque::ValidaMovimentos(const T_Lista<CQHDadosMovimentacaoEstoque>& movimentos) {
    for (int i = 0; i < movimentos.GetQuantidade(); ++i) {
        if (!MovimentoValido(movimentos.GetRef(i))) return kMovimentoInvalido;
    }
    return S_OK;
}

HRESULT CQHRegrasEstoque::AplicaMovimento(CQHDadosSaldoEstoque& saldo,
                                          const CQHDadosMovimentacaoEstoque& movimento) {
    const uint8_t tipo = movimento.GetTipoMovimento();
    const int64_t quantidade = movimento.GetQuantidade().int64;
    // Both sums are made on local values and stored after the second succeeds, so an overflow in
    // the reserved quantity cannot leave the sold one already changed.
    CY baixada = saldo.GetQuantidadeBaixada();
    CY preBaixada = saldo.GetQuantidadePreBaixada();
    if ((tipo & (M::kMovimentoSomaBaixada | M::kMovimentoSubtraiBaixada)) != 0 &&
        !SomaComSinal(baixada.int64, quantidade, (tipo & M::kMovimentoSubtraiBaixada) != 0,
                      baixada.int64)) {
        return DISP_E_OVERFLOW;
    }
    if ((tipo & (M::kMovimentoSomaPreBaixada | M::kMovimentoSubtraiPreBaixada)) != 0 &&
        !SomaComSinal(preBaixada.int64, quantidade, (tipo & M::kMovimentoSubtraiPreBaixada) != 0,
                      preBaixada.int64)) {
        return DISP_E_OVERFLOW;
    }
    saldo.SetQuantidadeBaixada(baixada);
    saldo.SetQuantidadePreBaixada(preBaixada);
    return S_OK;
}

HRESULT CQHRegrasEstoque::MovimentaSaldos(T_Lista<CQHDadosSaldoEstoque>& saldos,
                                          const T_Lista<CQHDadosMovimentacaoEstoque>& movimentos) {
    const HRESULT valida = ValidaMovimentos(movimentos);
    if (FAILED(valida)) return valida;
    // Work on a copy so that a failure part-way leaves every balance as it was.
    T_Lista<CQHDadosSaldoEstoque> novos = saldos;
    // Movements add up in list order on the copy, so two for the same product both count.
    for (int i = 0; i < movimentos.GetQuantidade(); ++i) {
        const CQHDadosMovimentacaoEstoque& movimento = movimentos.GetRef(i);
        for (int j = 0; j < novos.GetQuantidade(); ++j) {
            CQHDadosSaldoEstoque& saldo = novos.GetRef(j);
            if (saldo.GetPonteiroProdutoServicoChave() !=
                movimento.GetPonteiroProdutoServicoChave()) {
                continue;
            }
            const HRESULT hr = AplicaMovimento(saldo, movimento);
            if (FAILED(hr)) return hr;
            // Only the first balance with the product key receives the movement; without this
            // break a second one with the same key would change too.
            break;
        }
    }
    saldos = novos;
    return S_OK;
}

bool CQHRegrasEstoque::ReinicioAceito(const CQHDadosCtrlEstoque& controle,
                                      const CQHDadosAtualizacaoInicialEstoque& pedido) {
    // Only the dates are compared, so a request for the same day is refused even with a later
    // hour.
    return pedido.GetDataAtualizacao() > controle.GetDataAtualizacao();
}

bool CQHRegrasEstoque::RegistraReinicio(CQHDadosCtrlEstoque& controle,
                                        const CQHDadosAtualizacaoInicialEstoque& pedido) {
    if (!ReinicioAceito(controle, pedido)) return false;
    controle.SetPonteiroECF(pedido.GetPonteiroECF());
    controle.SetNumeroCOO(pedido.GetNumeroCOO());
    controle.SetDataAtualizacao(pedido.GetDataAtualizacao());
    controle.SetHoraAtualizacao(pedido.GetHoraAtualizacao());
    return true;
}

uint8_t CQHRegrasEstoque::TipoMovimentoCupom(bool cupomNovo, uint8_t situacao, uint32_t origemVenda,
                                             bool possuiChavePreVenda) {
    // Tested first so that this origin yields 0 for issued and cancelled coupons alike.
    if (origemVenda == kOrigemTelaCupom) return 0;
    if (cupomNovo && situacao == kSituacaoEmitido) {
        uint8_t tipo = M::kMovimentoSomaBaixada;
        if (origemVenda == kOrigemPreVenda && possuiChavePreVenda) {
            tipo |= M::kMovimentoSubtraiPreBaixada;
        }
        return tipo;
    }
    if (!cupomNovo && situacao == kSituacaoCancelado) return M::kMovimentoSubtraiBaixada;
    return 0;
}
