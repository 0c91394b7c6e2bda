#pragma once
// One A4 page of text lines as a valid PDF 1.4 file: the standard Helvetica
// font with WinAnsi encoding (our texts are Windows-1252 bytes), the lines
// from the top, the font shrunk so that every line fits the one page. The
// stand-in's DAV print is such a page. A longer document (a report) takes
// as many pages as its lines need, in a fixed-width font.

#include <cstddef>
#include <string>
#include <vector>

namespace velmo_erp {

// The lines of a text, split at CR LF or LF.
std::vector<std::string> LinhasTexto(const std::string& texto);
std::string PaginaPDF(const std::vector<std::string>& linhas);
// Courier 9, 69 lines a page, as many pages as the lines need (one when
// there is none); a line longer than the 92 characters that fit is wrapped
// as QuebraLinha does.
std::string DocumentoPDF(const std::vector<std::string>& linhas);
inline constexpr std::size_t kColunasDocumentoPDF = 92;
// The line cut into pieces of at most largura characters, each at the last
// blank before the width (blanks at the cut dropped); a word longer than
// the width, or a line's leading blanks, is cut at the width.
std::vector<std::string> QuebraLinha(std::string linha, std::size_t largura);
// The lines the pages of PaginaPDF or DocumentoPDF show, in order (for
// tests and checks).
std::vector<std::string> LinhasPaginaPDF(const std::string& pdf);

}  // namespace velmo_erp
