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
    for (unsigned char c : texto) {
        if (c == '\\' || c == '(' || c == ')') {
            r += '\\';
            r += static_cast<char>(c);
        } else if (c < 32) {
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
            if (!linha.empty() && linha.back() == '\r') linha.pop_back();
            linhas.push_back(linha);
            linha.clear();
        } else {
            linha += c;
        }
    }
    if (!linha.empty()) linhas.push_back(linha);
    return linhas;
}

std::string PaginaPDF(const std::vector<std::string>& linhas) {
    // Leading 12 points (font 10) while the lines fit, smaller beyond.
    const int disponivel = kAltura - 2 * kMargem;
    const double entrelinha =
        linhas.empty()
            ? 12.0
            : std::min(12.0, static_cast<double>(disponivel) / static_cast<double>(linhas.size()));
    char cabeca[96];
    std::snprintf(cabeca, sizeof cabeca, "BT\n/F1 %.2f Tf\n%.2f TL\n%d %d Td\n",
                  entrelinha * 10.0 / 12.0, entrelinha, kMargem, kAltura - kMargem);
    std::string conteudo = cabeca;
    for (const std::string& l : linhas) conteudo += Literal(l) + " Tj T*\n";
    conteudo += "ET\n";

    std::vector<std::string> objetos = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + std::to_string(kLargura) + " " +
            std::to_string(kAltura) + "] /Resources << /Font << /F1 4 0 R >> >> /Contents 5 0 R >>",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>",
        "<< /Length " + std::to_string(conteudo.size()) + " >>\nstream\n" + conteudo + "endstream",
    };
    // The binary-comment line says the file holds 8-bit bytes.
    std::string pdf = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
    std::vector<std::size_t> posicoes;
    for (std::size_t i = 0; i < objetos.size(); ++i) {
        posicoes.push_back(pdf.size());
        pdf += std::to_string(i + 1) + " 0 obj\n" + objetos[i] + "\nendobj\n";
    }
    const std::size_t xref = pdf.size();
    pdf += "xref\n0 " + std::to_string(objetos.size() + 1) + "\n0000000000 65535 f \n";
    for (std::size_t p : posicoes) {
        char entrada[24];
        std::snprintf(entrada, sizeof entrada, "%010zu 00000 n \n", p);
        pdf += entrada;
    }
    pdf += "trailer\n<< /Size " + std::to_string(objetos.size() + 1) +
           " /Root 1 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
    return pdf;
}

std::vector<std::string> LinhasPaginaPDF(const std::string& pdf) {
    std::vector<std::string> linhas;
    const std::size_t inicio = pdf.find("stream\n");
    const std::size_t fim = pdf.find("endstream", inicio);
    if (inicio == std::string::npos || fim == std::string::npos) return linhas;
    for (std::size_t i = inicio; i < fim; ++i) {
        if (pdf[i] != '(') continue;
        std::string linha;
        for (++i; i < fim && pdf[i] != ')'; ++i) {
            if (pdf[i] != '\\') {
                linha += pdf[i];
            } else if (i + 1 < fim && pdf[i + 1] >= '0' && pdf[i + 1] <= '7') {
                linha += static_cast<char>(std::stoi(pdf.substr(i + 1, 3), nullptr, 8));
                i += 3;
            } else if (i + 1 < fim) {
                linha += pdf[++i];
            }
        }
        linhas.push_back(linha);
    }
    return linhas;
}

}  // namespace velmo_erp
