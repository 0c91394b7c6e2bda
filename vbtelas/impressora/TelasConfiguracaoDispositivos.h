#pragma once
// Registers the device settings dialogs with the kit's screen factory: the
// fiscal printer (12117), the scale (11167), TEF (12146) and the non-fiscal
// printer (12166). The programs that configure the devices call it once.

void RegistraTelasConfiguracaoDispositivos();
