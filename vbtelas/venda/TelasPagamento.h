#pragma once
// Puts the payment screens of the till in the kit's screen factory: the
// payment (12133), finalisation (12136) and manual invoice (12210) dialogs,
// which the engine opens for its activities 11, 13 and 20. Each finds the
// engine through CQHControleEmissaoCupomFiscal::GetTelaAtividade.

void RegistraTelasPagamento();
