/*
 * Turns lists of text lines into PDF files and reads the lines back out of them. PaginaPDF shrinks
 * the font until everything fits one page, while DocumentoPDF wraps long lines and spreads them
 * over pages of fixed size. Both have ConteudoPagina write each page's text operators and MontaPDF
 * wrap those streams in numbered objects with a cross-reference table. LinhasPaginaPDF reverses
 * only the form written here and is no general PDF reader. No state is kept between calls.
 */
#include "simuladores/erp/PaginaPDF.h"

#include <algorithm>
#include <cstdio>

namespace velmo_erp {

namespace {

constexpr int kAltura = 842;  // A4 in points
constexpr int kLargura = 595;
constexpr int kMargem = 40;

// A PDF string literal: backslash and parentheses escaped, control bytes
// as octal escapes.
std::string Literal(const std::string& texto) {
    std::string r = "(";
    // The byte is read as unsigned: with a signed char, accented letters (128 and up) would be
    // negative and fall into the control branch below. They pass through unchanged.
    for (unsigned char c : texto) {
        if (c == '\\' || c == '(' || c == ')') {
            r += '\\';
            r += static_cast<char>(c);
        } else if (c < 32) {
            // Backslash, three digits and the closing zero. The digits are padded to three so that
            // a digit following in the text is not absorbed: a tab before "1" gives \0111, read as
            // \011 and then 1.
            char octal[5];
            std::snprintf(octal, sizeof octal, "\\%03o", c);
            r += octal;
        } else {
            r += static_cast<char>(c);
        }
    }
    return r + ")";
}

}  // namespace

std::vector<std::string> LinhasTexto(const std::string& texto) {
    std::vector<std::string> linhas;
    std::string linha;
    for (char c : texto) {
        if (c == '\n') {
            // Only a CR right before the LF is dropped; one elsewhere stays in the line.
            if (!linha.empty() && linha.back() == '\r') linha.pop_back();
            linhas.push_back(linha);
            linha.clear();
        } else {
            linha += c;
        }
    }
    // A last line without a line break still counts, while a final break adds no empty line. Blank
    // lines in between are kept: "a\n\nb" gives three lines.
    if (!linha.empty()) linhas.push_back(linha);
    return linhas;
}

namespace {

// The file around the pages' content streams: catalog, page tree, font,
// then a page and its stream for each.
std::string MontaPDF(const std::vector<std::string>& conteudos, const char* fonte) {
    // Objects 1 to 3 are fixed, then page i is object 4 + 2i and its stream 5 + 2i; two pages give
    // the Kids "4 0 R 6 0 R". The numbers come from the position in objetos, so the push order
    // below must match them.
    const std::size_t paginas = conteudos.size();
    std::string filhos;
    for (std::size_t i = 0; i < paginas; ++i)
        filhos += (i ? " " : "") + std::to_string(4 + 2 * i) + " 0 R";
    std::vector<std::string> objetos = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [" + filhos + "] /Count " + std::to_string(paginas) + " >>",
        std::string("<< /Type /Font /Subtype /Type1 /BaseFont /") + fonte +
            " /Encoding /WinAnsiEncoding >>",
    };
    for (std::size_t i = 0; i < paginas; ++i) {
        objetos.push_back("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " +
                          std::to_string(kLargura) + " " + std::to_string(kAltura) +
                          "] /Resources << /Font << /F1 3 0 R >> >> /Contents " +
                          std::to_string(5 + 2 * i) + " 0 R >>");
        // Length counts just the content, including its own final newline, and not the "stream"
        // line before it.
        objetos.push_back("<< /Length " + std::to_string(conteudos[i].size()) + " >>\nstream\n" +
                          conteudos[i] + "endstream");
    }
    // The binary-comment line says the file holds 8-bit bytes.
    std::string pdf = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
    std::vector<std::size_t> posicoes;
    for (std::size_t i = 0; i < objetos.size(); ++i) {
        // Taken before the object is appended, so it is the offset of its "N 0 obj" header. The
        // first is 15, after the two header lines; inserting bytes earlier in the file afterwards
        // would break every entry.
        posicoes.push_back(pdf.size());
        pdf += std::to_string(i + 1) + " 0 obj\n" + objetos[i] + "\nendobj\n";
    }
    const std::size_t xref = pdf.size();
    pdf += "xref\n0 " + std::to_string(objetos.size() + 1) + "\n0000000000 65535 f \n";
    for (std::size_t p : posicoes) {
        // Readers find an entry by multiplication, so each must be exactly 20 bytes: 10 digits,
        // blank, 5 digits, blank, n, blank and newline. The extra 1 in the table's count is the
        // free entry 0.
        char entrada[24];
        std::snprintf(entrada, sizeof entrada, "%010zu 00000 n \n", p);
        pdf += entrada;
    }
    pdf += "trailer\n<< /Size " + std::to_string(objetos.size() + 1) +
           " /Root 1 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
    return pdf;
}

std::string ConteudoPagina(std::vector<std::string>::const_iterator inicio,
                           std::vector<std::string>::const_iterator fim, double fonte,
                           double entrelinha) {
    // Text starts at the left margin, 40 points below the top edge (y = 802). Tj shows a line and
    // T* moves down by the leading set with TL, so an empty line, written as (), still takes its
    // space.
    char cabeca[96];
    std::snprintf(cabeca, sizeof cabeca, "BT\n/F1 %.2f Tf\n%.2f TL\n%d %d Td\n", fonte, entrelinha,
                  kMargem, kAltura - kMargem);
    std::string conteudo = cabeca;
    for (auto l = inicio; l != fim; ++l) conteudo += Literal(*l) + " Tj T*\n";
    return conteudo + "ET\n";
}

}  // namespace

std::string PaginaPDF(const std::vector<std::string>& linhas) {
    // Leading 12 points (font 10) while the lines fit, smaller beyond.
    const int disponivel = kAltura - 2 * kMargem;
    // The usable height is 762 points: 63 lines at 12 take 756 and keep the full size, while 300
    // lines get a leading of 2.54 and a font of about 2.12. An empty list is handled apart to
    // avoid dividing by zero.
    const double entrelinha =
        linhas.empty()
            ? 12.0
            : std::min(12.0, static_cast<double>(disponivel) / static_cast<double>(linhas.size()));
    return MontaPDF({ConteudoPagina(linhas.begin(), linhas.end(), entrelinha * 10.0 / 12.0,
                                    entrelinha)},
                    "Helvetica");
}

// largura must be at least 1: a cut at 0 would remove nothing and the loop would not end. A line
// that already fits, even an empty one, comes back as a single piece.
std::vector<std::string> QuebraLinha(std::string linha, std::size_t largura) {
    std::vector<std::string> partes;
    while (linha.size() > largura) {
        // The search includes the character at index largura, so a word ending exactly at the
        // width stays whole. With width 5, "abc de fg" is cut at index 3 into "abc" and "de fg".
        std::size_t corte = linha.find_last_of(' ', largura);
        std::size_t seguinte = corte + 1;
        // When only blanks precede the cut, cutting there would give an empty piece, so the width
        // is used. Nothing is skipped then, since the character at the cut is text.
        if (corte == std::string::npos || linha.find_first_not_of(' ') >= corte)
            corte = seguinte = largura;
        std::string parte = linha.substr(0, corte);
        while (!parte.empty() && parte.back() == ' ') parte.pop_back();
        partes.push_back(parte);
        linha.erase(0, seguinte);
    }
    partes.push_back(linha);
    return partes;
}

std::string DocumentoPDF(const std::vector<std::string>& originais) {
    std::vector<std::string> linhas;
    for (const std::string& l : originais)
        for (std::string& parte : QuebraLinha(l, kColunasDocumentoPDF))
            linhas.push_back(std::move(parte));
    // Courier 9 on a leading of 11: columns line up, 92 characters a line.
    constexpr double kFonte = 9.0;
    constexpr double kEntrelinha = 11.0;
    // 762 / 11 is 69.27, cut down to 69 whole lines.
    const auto porPagina = static_cast<std::ptrdiff_t>((kAltura - 2 * kMargem) / kEntrelinha);
    std::vector<std::string> conteudos;
    auto inicio = linhas.begin();
    // The test comes last so that an empty list still produces one blank page. 150 lines give
    // pages of 69, 69 and 12.
    do {
        const auto fim = linhas.end() - inicio > porPagina ? inicio + porPagina : linhas.end();
        conteudos.push_back(ConteudoPagina(inicio, fim, kFonte, kEntrelinha));
        inicio = fim;
    } while (inicio != linhas.end());
    return MontaPDF(conteudos, "Courier");
}

std::vector<std::string> LinhasPaginaPDF(const std::string& pdf) {
    std::vector<std::string> linhas;
    // "endstream" followed by a newline also contains this marker, which is why the step at the
    // end of the loop jumps its 9 characters first.
    for (std::size_t inicio = pdf.find("stream\n"); inicio != std::string::npos;
         inicio = pdf.find("stream\n", inicio)) {
        const std::size_t fim = pdf.find("endstream", inicio);
        if (fim == std::string::npos) break;
        for (std::size_t i = inicio; i < fim; ++i) {
            if (pdf[i] != '(') continue;
            std::string linha;
            for (++i; i < fim && pdf[i] != ')'; ++i) {
                if (pdf[i] != '\\') {
                    linha += pdf[i];
                } else if (i + 1 < fim && pdf[i + 1] >= '0' && pdf[i + 1] <= '7') {
                    // Relies on Literal writing exactly three octal digits. Adding 3 leaves i on
                    // the last one, and the loop's increment moves past it.
                    linha += static_cast<char>(std::stoi(pdf.substr(i + 1, 3), nullptr, 8));
                    i += 3;
                } else if (i + 1 < fim) {
                    linha += pdf[++i];
                }
            }
            linhas.push_back(linha);
        }
        inicio = fim + 9;
    }
    return linhas;
}

}  // namespace velmo_erp
