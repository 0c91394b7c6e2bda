#pragma once
// The coupon engine's automatic update of the local base, between sales:
// a synchronisation controller with the engine's company, user and session
// moves a staged download in; the engine drops its read caches and reopens
// its printer access once the files were replaced. For the till's step
// VerificarAtualizacaoAutomaticaBaseLocal of CQHEtapasEmissao.

class CQHControleEmissaoCupomFiscal;

namespace atualizacao_automatica {

// True unless the update itself failed (lock or control file); no staged
// download is no failure.
bool VerificarAtualizacaoAutomaticaBaseLocal(CQHControleEmissaoCupomFiscal& motor);

}  // namespace atualizacao_automatica
