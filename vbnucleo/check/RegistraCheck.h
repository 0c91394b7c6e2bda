#pragma once
// Makes the data-file check the runner of the master server's check
// operation (CFabricaCheck), in whatever process calls it.

void RegistraCheck();
