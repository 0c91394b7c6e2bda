/*
 * Fits rectangles and sizes into an area by plain arithmetic on each axis, keeping no state
 * between calls.
 */
#include "vbcaixa/logica/AreaJanela.h"

#include <algorithm>

namespace area_janela {

namespace {

// One axis: the span shrunk to the area's length, then moved inside it.
void AjustaEixo(int& inicio, int& comprimento, int areaInicio, int areaComprimento) {
    comprimento = std::min(comprimento, areaComprimento);
    // Shrinking first keeps clamp's upper bound from falling below the lower: a span of 600 at 800
    // in 0..1024 may start at most at 424.
    inicio = std::clamp(inicio, areaInicio, areaInicio + areaComprimento - comprimento);
}

bool Vazia(const Retangulo& area) { return area.largura <= 0 || area.altura <= 0; }

}  // namespace

Retangulo AjustaNaArea(const Retangulo& janela, const Retangulo& area) {
    if (Vazia(area)) return janela;
    Retangulo r = janela;
    AjustaEixo(r.x, r.largura, area.x, area.largura);
    AjustaEixo(r.y, r.altura, area.y, area.altura);
    return r;
}

Tamanho ClienteNaArea(const Tamanho& desejado, const Tamanho& decoracao, const Retangulo& area) {
    if (Vazia(area)) return desejado;
    // The wanted size must not be negative, or clamp's bounds would cross.
    return {std::clamp(area.largura - decoracao.largura, 0, desejado.largura),
            std::clamp(area.altura - decoracao.altura, 0, desejado.altura)};
}

}  // namespace area_janela
