#pragma once
// Registers the till's administrative screens with the kit's screen
// factory: the administrative panel (12162, activity 2), the cash supply
// (12144, activity 15, and the day opening, which takes its amount) and the
// cash withdrawal (12148, activity 16). Each works on the engine running
// the activity (CQHControleEmissaoCupomFiscal::GetTelaAtividade); opened
// outside one it answers IDCANCEL. The point-of-sale program calls this
// once at start-up.

void RegistraTelasAdministrativas();
