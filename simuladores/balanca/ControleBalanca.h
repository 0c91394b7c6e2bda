#pragma once
// Test and demo control of the simulated scale: puts a reading on the pan
// (the reading file) and makes the scale fail to start or to read.
// The failure switches hold for the whole process until Restaura.

#include <string>

#include "plataforma/TiposWin.h"

class ControleBalanca {
public:
    // Writes the reading file (replacing it whole): the value with four
    // decimals, marked unstable when asked. False when the file cannot be
    // written or no installation folder is configured.
    static bool DefineLeitura(CURRENCY valor, bool estavel = true);
    // Empties the pan: removes the reading file.
    static bool RemoveLeitura();

    static void DefineFalhaInicio(bool falha);
    static void DefineFalhaLeitura(bool falha);
    static bool FalhaInicio();
    static bool FalhaLeitura();
    // Clears both failure switches.
    static void Restaura();
};
