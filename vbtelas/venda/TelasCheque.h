#pragma once
// Puts the cheque screens of the till in the kit's screen factory: the
// cheque receipt (12135), which the engine opens from FazPagamentoCheque,
// and the cheque withdrawal (12153) of activity 17. Each finds the engine
// (and the receipt its form entry) through
// CQHControleEmissaoCupomFiscal::GetTelaAtividade.

void RegistraTelasCheque();
