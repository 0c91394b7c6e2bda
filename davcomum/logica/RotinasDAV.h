#pragma once
// Small texts shared by the DAV-type programs' lists.

#include <cstdint>
#include <string>

// "Pendente" for exactly 1; otherwise the pieces of the set bits in order
// (IMP, PDF, CF, CANC for a pre-sale or REC for any other kind, SUBS, REDZ,
// MESC) joined by "-".
std::string FormataSituacaoPVDAV(uint8_t situacao, uint8_t tipo);
// The base-10 text of the value.
std::string FormataLong(int32_t valor);
