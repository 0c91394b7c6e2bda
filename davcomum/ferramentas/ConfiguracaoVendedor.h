#pragma once
// The salesperson's settings of the demo site: the till's machine settings
// without the fiscal printer's maker, so that the pre-sale program on them
// is not read-only.

#include <string>

// The machine settings text without the "Fabricante" entry of the printer
// driver's section (names compared without case; CR LF lines kept).
std::string MaquinaSemFabricante(const std::string& ini);
