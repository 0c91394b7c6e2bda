#pragma once
// Texts for the printer: the system writes them in UTF-8, the printer takes
// Windows-1252 bytes.

#include <string>

namespace TextoImpressora {

// UTF-8 to Windows-1252. A character the code page lacks becomes "?"; bytes
// that are not UTF-8 (already Windows-1252) pass as they are.
std::string ParaCp1252(const std::string& texto);

}  // namespace TextoImpressora
