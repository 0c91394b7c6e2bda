#pragma once
// A coupon of many items with long complements, some 20 KiB read: what the
// batch reads of tests and benchmarks carry.

#include <string>

#include "vbnucleo/registros/QHDadosCupom.h"

inline CQHDadosCupom CupomGrandeTeste() {
    CQHDadosCupom cupom;
    cupom.SetPonteiroEmissorECF(1);
    cupom.SetNumeroCOO(1);
    for (int i = 0; i < 60; ++i) {
        CQHDadosCupomItem item;
        item.SetComplemento(std::string(200, 'c'));
        cupom.AdicionaItem(item);
    }
    return cupom;
}
