#pragma once
// The desired item value dialog (12122 "Valor Desejado do Item") without its
// window: the value typed becomes the discount that brings the item's total
// (the largest value accepted) down to it.

#include "vbnucleo/base/VarMoeda.h"

class ModeloValorDesejadoPVDAV {
public:
    static constexpr int IDD = 12122;
    static constexpr int IDC_VALOR = 13161;

    void SetValorMaximo(CY valor) { m_maximo = valor; }
    CY GetValorMaximo() const { return m_maximo; }
    CY GetValorDesconto() const { return m_desconto; }
    // OK with the value typed: true (discount = maximum - value) to close;
    // false after warning 151 for a value above the maximum.
    bool Confirma(CY valor);

private:
    CY m_maximo{};
    CY m_desconto{};
};
