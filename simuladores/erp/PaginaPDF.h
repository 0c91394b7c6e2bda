#pragma once
// One A4 page of text lines as a valid PDF 1.4 file: the standard Helvetica
// font with WinAnsi encoding (our texts are Windows-1252 bytes), the lines
// from the top, the font shrunk so that every line fits the one page. The
// stand-in's DAV print is such a page.

#include <string>
#include <vector>

namespace velmo_erp {

// The lines of a text, split at CR LF or LF.
std::vector<std::string> LinhasTexto(const std::string& texto);
std::string PaginaPDF(const std::vector<std::string>& linhas);
// The lines a page of PaginaPDF shows, in order (for tests and checks).
std::vector<std::string> LinhasPaginaPDF(const std::string& pdf);

}  // namespace velmo_erp
