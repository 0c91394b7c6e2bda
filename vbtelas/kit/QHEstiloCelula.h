#pragma once
// The style a grid asks of its derived grid for one cell: the value shown,
// and the text colour and font where a grid sets its own.

#include <cstdint>
#include <optional>
#include <string>

class CQHEstiloCelula {
public:
    void DefineValorCelula(const std::string& texto) {
        valor = texto;
        definido = true;
    }
    void DefineValorNumericoCelula(unsigned long numero) {
        DefineValorCelula(std::to_string(numero));
    }
    void SetCorTexto(uint32_t rgb) { corTexto = rgb; }
    void SetFonte(const std::string& nome, int pontos) {
        fonte = nome;
        pontosFonte = pontos;
    }

    std::string valor;  // Windows-1252
    bool definido = false;
    std::optional<uint32_t> corTexto;  // 0xRRGGBB
    std::string fonte;
    int pontosFonte = 0;
};
