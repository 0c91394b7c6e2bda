#pragma once
// The first placement of the launcher's and the viewer's frame: when the
// profile's "Settings"/"Janela" is empty it becomes a normal window from
// (10, 10) to (600, 400); a stored placement is kept.

#include <string>

inline constexpr const char* kPosicaoInicial = "0,1,-1,-1,-1,-1,10,10,600,400";

// Writes the first placement into the program's profile when it has none;
// true when it wrote it.
bool GarantePosicaoInicial(const std::string& tituloPrograma);
