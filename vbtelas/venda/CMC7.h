#pragma once
// The cut of the CMC-7 line printed at the foot of a cheque into the pieces
// the cheque receipt screen takes. Positions count from 0; each piece keeps
// only its digits, and a short line gives short or empty pieces.

#include <string>

struct PecasCMC7 {
    std::string banco;          // positions 1 to 3
    std::string agencia;        // 4 to 7
    std::string numeroCheque;   // 13 to 18
    std::string conta;          // 25 to 30
    std::string digitoConta;    // 31
};

// The full line's length; typing its last character accepts the line.
inline constexpr size_t kTamanhoCMC7 = 34;

PecasCMC7 CortaCMC7(const std::string& linha);
