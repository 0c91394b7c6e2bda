/*
 * Turns a window position into one line of ten numbers and back, and keeps texts and integers in
 * the user's registry under the program's title. The integer methods go through the text ones, so
 * numbers are stored as text.
 */
#include "framework/PosicaoJanela.h"

#include <cstdio>
#include <cstdlib>

#include "plataforma/Registro.h"

std::optional<PosicaoJanela> LePosicaoJanela(const std::string& texto) {
    PosicaoJanela p;
    unsigned flags = 0, mostrar = 0;
    const int lidos = std::sscanf(texto.c_str(), "%u,%u,%d,%d,%d,%d,%d,%d,%d,%d", &flags, &mostrar,
                                  &p.minX, &p.minY, &p.maxX, &p.maxY, &p.esquerda, &p.topo,
                                  &p.direita, &p.base);
    // Fewer than ten numbers give no position at all, never a half-filled one; text after the
    // tenth is ignored.
    if (lidos != 10) return std::nullopt;
    p.flags = flags;
    p.mostrar = mostrar;
    return p;
}

std::string FormataPosicaoJanela(const PosicaoJanela& p) {
    // Two unsigned numbers of 10 characters, eight signed ones of 11 and nine commas make 117, so
    // 160 is enough.
    char texto[160];
    std::snprintf(texto, sizeof texto, "%u,%u,%d,%d,%d,%d,%d,%d,%d,%d", p.flags, p.mostrar, p.minX,
                  p.minY, p.maxX, p.maxY, p.esquerda, p.topo, p.direita, p.base);
    return texto;
}

std::string NomeDivisor(int indice, char eixo) {
    char texto[48];
    // Index 0 with axis 'x' gives "Splitter-0-x".
    std::snprintf(texto, sizeof texto, "Splitter-%d-%c", indice, eixo);
    return texto;
}

std::string PerfilPrograma::Chave(const std::string& secao) const {
    return "Software\\ZV Revevuvo\\" + m_titulo + "\\" + secao;
}

std::string PerfilPrograma::LeTexto(const std::string& secao, const std::string& nome) const {
    return Registro::LeTexto(Colmeia::Usuario, Chave(secao), nome).value_or("");
}

bool PerfilPrograma::GravaTexto(const std::string& secao, const std::string& nome,
                                const std::string& valor) const {
    return Registro::GravaTexto(Colmeia::Usuario, Chave(secao), nome, valor);
}

int PerfilPrograma::LeInteiro(const std::string& secao, const std::string& nome) const {
    const std::string texto = LeTexto(secao, nome);
    // A missing value and a text that is not a number both give 0, the same as a stored 0.
    return texto.empty() ? 0 : std::atoi(texto.c_str());
}

bool PerfilPrograma::GravaInteiro(const std::string& secao, const std::string& nome, int valor) const {
    return GravaTexto(secao, nome, std::to_string(valor));
}
