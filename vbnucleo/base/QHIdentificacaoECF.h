#pragma once
// The national identification code of a fiscal printer, found from its maker,
// model and firmware version when the printer record carries none of its own.

#include <string>

// The six-digit code, or an empty text when the combination is unknown.
std::string GetCodigoIdentificacaoECF(const std::string& versaoFirmware,
                                      const std::string& fabricante, const std::string& modelo);
