#pragma once
// Opens a file with the desktop's program for it (xdg-open started with an
// argument vector, never through a shell); the DAV programs open their PDFs
// with it.

#include <string>

#include "vbtelas/kit/ExecucaoModulo.h"

inline int ExecutaArquivo(const std::string& caminho) { return ExecutaModuloShell(caminho); }
