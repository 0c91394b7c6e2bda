#pragma once
// Every screen and seam the till installs at start-up, in one place: the
// sale engine's payment and control-panel screens, the operator change's
// access to the control file, the automatic local-base update of the engine
// and the wx input block of the engine's screen. Called once, before the
// document exists.

void RegistraTelasCaixa();
