#pragma once
// The receiving side of a grid's selection notices: a dialog or form is told
// which row (single selection) or which rows (multiple selection) a grid of
// its own selected. Rows of the multiple notice are numbered 1..n.

#include <cstdint>
#include <vector>

#include "vbnucleo/acesso/QHBaseParaRotinas.h"

class CQHFormParaGrid : public CQHBaseParaRotinas {
public:
    ~CQHFormParaGrid() override { Finaliza(); }

    virtual void OnLinhaSelecionadaGrid(uint32_t /*idGrid*/, bool /*selecionada*/,
                                        const std::vector<uint32_t>* /*linhas*/) {}
    virtual void OnLinhaSelecionadaGrid(uint32_t /*idGrid*/, long /*posicaoRegistro*/) {}
};
