#pragma once
// Path helpers of the whole system: join, split, drive part and extension.
// The separator is "/" throughout.

#include <string>

// The folder and the name joined with exactly one "/" between them. An empty
// folder gives the name, an empty name the folder.
std::string ConcatenaCaminho(const std::string& nome, const std::string& pasta);
// Up to and including the last "/"; empty when there is none.
std::string ExtraiDiretorio(const std::string& caminho);
// After the last "/"; the whole path when there is none.
std::string ExtraiNomeArquivo(const std::string& caminho);
// "C:/" of "C:/a/b", "//server/" of "//server/share/f", "/" of any other
// absolute path (the root is this system's only drive), else empty.
std::string ExtraiUnidade(const std::string& caminho);
// The extension after the last "." replaced (a "." is put in front of the new
// one when it lacks it). When that "." belongs to a folder name, the extension
// is appended instead, unless the path ends in "/".
std::string TrocaExtensao(const std::string& caminho, const std::string& extensao);
