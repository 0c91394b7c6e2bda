#pragma once
// The look-up edit of a product's stock location and batch in one branch
// (CQHEditLocalES); ModeloEditLocalES is its logic.

#include <cstdint>

#include "vbnucleo/registros/QHDadosSaldoLoteEstoque.h"
#include "vbtelas/cadastros/ModeloEditLocalES.h"
#include "vbtelas/kit/QHEditConsulta.h"

class CQHEditLocalES : public CQHEditConsultaDe<ModeloEditLocalES> {
public:
    using CQHEditConsultaDe::CQHEditConsultaDe;
    using CQHEditConsulta::SetPosicao;
    void SetPosicao(const CQHDadosSaldoLoteEstoque* lote) {
        Altera([&] { Logica().SetPosicao(lote); });
    }
    bool GetPosicao(CQHDadosSaldoLoteEstoque* lote) {
        Sincroniza();
        return Logica().GetPosicao(lote);
    }
    void SetPonteiroFilial(uint32_t ponteiro) {
        Altera([&] { Logica().SetPonteiroFilial(ponteiro); });
    }
    void SetPonteiroProduto(uint32_t ponteiro) {
        Altera([&] { Logica().SetPonteiroProduto(ponteiro); });
    }
};
