#pragma once
// The lookup edit of products and services. Besides a product code it takes
// the barcode printed by a weighing scale (prefix, product code, weight or
// price, check characters, as the company's master record lays them out):
// the product is found by the code inside and the quantity is the weight, or
// the price divided by the product's unit price. ModeloEditProdutoServico
// is its logic.

#include "vbtelas/kit/ModeloEditProdutoServico.h"
#include "vbtelas/kit/QHEditConsulta.h"

class CQHEditProdutoServico : public CQHEditConsultaDe<ModeloEditProdutoServico> {
public:
    using CQHEditConsultaDe::CQHEditConsultaDe;
    void SetTipoProdutoServico(uint8_t tipo) {
        Altera([&] { Logica().SetTipoProdutoServico(tipo); });
    }
    void SetPonteiroFilial(uint32_t ponteiro) { Logica().SetPonteiroFilial(ponteiro); }
    void SetPonteiroTabelaPreco(uint32_t ponteiro) { Logica().SetPonteiroTabelaPreco(ponteiro); }
    void SetUsaBalanca(bool usa) { Logica().SetUsaBalanca(usa); }
    bool EhCodigoBalanca() {
        Sincroniza();
        return Logica().EhCodigoBalanca();
    }
    bool GetPesoCodigoBalanca(CURRENCY& quantidade, uint32_t ponteiroTabelaPreco) {
        Sincroniza();
        return Logica().GetPesoCodigoBalanca(quantidade, ponteiroTabelaPreco);
    }
};
