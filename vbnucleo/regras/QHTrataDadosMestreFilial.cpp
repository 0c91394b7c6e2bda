/*
 * Validates a branch's settings and the discount limit of a single user. The branch check pairs
 * values with their switches: a value that differs from the company's needs its switch on, and the
 * update interval must agree with the update switch in both directions.
 */
#include "vbnucleo/regras/QHTrataDadosMestreFilial.h"

#include "vbnucleo/base/FuncoesValor.h"

CQHTrataDadosMestreFilial::~CQHTrataDadosMestreFilial() = default;

bool CQHTrataDadosMestreFilial::VerificaDadosMestreFilial(CQHDadosMestreFilial* mf) {
    LimpaErro();
    if (mf->GetPonteiroFilial() == 0) return Aviso(102, 1);
    const bool atualiza = mf->GetCupomFiscalHabilitarAtualizacaoDados() != 0;
    const uint16_t minutos = mf->GetCupomFiscalMinutosAtualizacaoDados();
    if (atualiza && minutos == 0) return Aviso(635, 9);
    if (!atualiza && minutos != 0) return Aviso(636, 8);
    const uint8_t tipoLimite = mf->GetTipoLimiteDesconto();
    if (tipoLimite != 1 && tipoLimite != 2) return Aviso(114, 6);
    // With the switch off, both price table references must be 0.
    if (!mf->GetUtilizaTabPrecoDiferenciada()) {
        if (mf->GetPonteiroTabPrecoProduto() != 0) return Aviso(116, 2);
        if (mf->GetPonteiroTabPrecoServico() != 0) return Aviso(117, 3);
    }
    if (!mf->GetUtilizaPagamentoDiferenciado()) {
        if (mf->GetPonteiroCondicaoPagto() != 0) return Aviso(118, 4);
        if (mf->GetPonteiroFormaPagto() != 0) return Aviso(119, 5);
    }
    // Compares the raw integer of the currency value, so even the smallest nonzero limit is
    // refused while the switch is off.
    if (!mf->GetUtilizaDescontoDiferenciado() && mf->GetLimiteDesconto().int64 != 0) {
        return Aviso(120, 7);
    }
    if (tipoLimite == 2 && ValorMaiorIgual(mf->GetLimiteDesconto(), 100.0)) return Aviso(115, 7);
    return true;
}

// Unlike the branch check it does not call LimpaErro, so a true result says nothing about the
// error code left in the record.
bool CQHTrataDadosMestreFilial::VerificaDadosLimiteDesconto(CQHDadosLimiteDesconto* limite) {
    if (limite->GetPonteiroUsuario() == 0) return Aviso(717, 10);
    const uint8_t tipo = limite->GetTipoLimiteDesconto();
    if (tipo == 2 && ValorMaiorIgual(limite->GetLimiteDesconto(), 100.0)) return Aviso(115, 7);
    if (tipo != 1 && tipo != 2) return Aviso(114, 6);
    return true;
}
