#pragma once
// The one mapping between a serial port's name and the one-byte number that
// the scale library keeps: "COM<n>" -> n, "ttyS<k>" -> k+1, "ttyUSB<k>" ->
// 101+k, "ttyACM<k>" -> 201+k (each within 1..255 and its own range); any
// other name 0. The whole number is read, so "COM10" is 10.

#include <cstdint>
#include <string>

namespace porta_serie {

// 0 for a name outside the mapping (and for "COM0" or a number out of range).
uint8_t NumeroDaPorta(const std::string& nome);
// The Linux name of a number (1..100 ttyS, 101..200 ttyUSB, 201..255
// ttyACM); empty for 0.
std::string NomeDaPorta(uint8_t numero);

}  // namespace porta_serie
