#pragma once
// Byte comparison of two files, as the update run checks its transfer copies.

#include <cstdint>
#include <string>

// 0 when both files hold the same bytes; else length1 - length2 when the
// lengths differ, or -1/+1 by the first differing byte. A file that cannot be
// opened or read is traced and compares as different.
int64_t ComparaArquivos(const std::string& caminho1, const std::string& caminho2);
