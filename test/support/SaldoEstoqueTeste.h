#pragma once
// One product's stock balance as a facade opened afresh reads it: on the
// till's replicated base (local) or on the company folder. The crash tests
// compare it with what their stored documents moved.

#include <gtest/gtest.h>

#include <cstdint>

#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/registros/QHDadosSaldoEstoque.h"
#include "vbnucleo/registros/QHFiltrosVelmo.h"

namespace saldo_estoque_teste {

// The quantities of a balance record a test may read.
inline int64_t Baixada(const CQHDadosSaldoEstoque& s) { return s.GetQuantidadeBaixada().int64; }
inline int64_t PreBaixada(const CQHDadosSaldoEstoque& s) {
    return s.GetQuantidadePreBaixada().int64;
}

// The field of the product's one balance record; -1 when it has none or
// several.
inline int64_t Le(const CQHDadosInicializa& inicializacao, bool local, uint32_t chave,
                  int64_t (*campo)(const CQHDadosSaldoEstoque&)) {
    CQHBufferDados fachada;
    EXPECT_EQ(fachada.Inicializa(inicializacao, local), 0);
    _REG_QH_FILTRO_SALDO_ESTOQUEPS filtro{};
    filtro.PonteiroProdutoServicoChave = chave;
    T_Lista<CQHDadosSaldoEstoque> saldos;
    EXPECT_EQ(fachada.BuscaSaldoEstoque(filtro, &saldos), 0);
    if (saldos.GetQuantidade() != 1) return -1;
    return campo(saldos.GetRef(0));
}

}  // namespace saldo_estoque_teste
