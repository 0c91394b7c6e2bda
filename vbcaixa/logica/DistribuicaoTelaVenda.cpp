#include "vbcaixa/logica/DistribuicaoTelaVenda.h"

#include <algorithm>

namespace distribuicao_venda {

namespace {

using area_janela::Retangulo;

int Direita(const Retangulo& r) { return r.x + r.largura; }
int Base(const Retangulo& r) { return r.y + r.altura; }

}  // namespace

Pecas Distribui(const Pecas& desenho, const area_janela::Tamanho& desenhoForma,
                const area_janela::Tamanho& forma, const area_janela::Retangulo& botoes) {
    const int dx = forma.largura - desenhoForma.largura;
    const int dy = forma.altura - desenhoForma.altura;
    Pecas p = desenho;
    // The grid grows with the form; the status line keeps under it.
    p.grade.largura += dx;
    p.grade.altura += dy;
    p.status.y += dy;
    p.status.largura += dx;
    p.nomeLocal.y += dy;
    p.nomeLocal.largura += dx;
    if (dx >= 0 && dy >= 0) return p;

    // The status line from the column's left edge to the grid's right one.
    p.status.x = desenho.figura.x;
    p.status.largura = Direita(desenho.grade) + dx - p.status.x;
    // The column above it, its gaps as designed.
    const int entreQuadros = desenho.logo.y - Base(desenho.figura);
    const int sobStatus = desenho.status.y - Base(desenho.grade);
    const int altura = std::clamp((p.status.y - sobStatus - desenho.figura.y - entreQuadros) / 2, 0,
                                  desenho.figura.altura);
    const int largura = desenho.figura.altura > 0
                            ? std::min(desenho.figura.largura,
                                       altura * desenho.figura.largura / desenho.figura.altura)
                            : 0;
    p.figura = {desenho.figura.x, desenho.figura.y, largura, altura};
    p.logo = {desenho.logo.x, desenho.figura.y + altura + entreQuadros, largura, altura};
    // The grid from the column's edge, the designed gap between them.
    const int entreColunaGrade = desenho.grade.x - Direita(desenho.figura);
    p.grade.x = desenho.figura.x + largura + entreColunaGrade;
    p.grade.largura = Direita(desenho.grade) + dx - p.grade.x;
    p.grade.altura = std::max(0, p.status.y - sobStatus - p.grade.y);
    // The location's name left of the buttons, level with them.
    p.nomeLocal = {desenho.figura.x, botoes.y + (botoes.altura - desenho.nomeLocal.altura) / 2,
                   std::max(0, botoes.x - entreColunaGrade - desenho.figura.x),
                   desenho.nomeLocal.altura};
    return p;
}

}  // namespace distribuicao_venda
