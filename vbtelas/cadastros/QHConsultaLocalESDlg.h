#pragma once
// The stock-batch look-up: the batches of one product that the calling edit
// hands in, quantities with the decimals of the product's unit. OK keeps a
// copy of the chosen batch (cleared when none).

#include <cstdint>

#include "vbnucleo/registros/QHDadosSaldoLoteEstoque.h"
#include "vbtelas/cadastros/QHConsultaListaDlg.h"
#include "vbtelas/cadastros/QHGridLocalES.h"

class CQHConsultaLocalESDlg
    : public CQHConsultaListaDlg<CQHGridLocalES, CQHDadosSaldoLoteEstoque> {
public:
    static const VarianteConsulta kVariante;

    explicit CQHConsultaLocalESDlg(wxWindow* pai = nullptr);

    void SetPonteiroProduto(uint32_t produto) { m_produto = produto; }
    const CQHDadosSaldoLoteEstoque& GetEscolhido() const { return m_escolhido; }

protected:
    void PreparaGrade() override;
    void Escolhe(long indice) override;
    void Cancela() override;

private:
    uint32_t m_produto = 0;
    CQHDadosSaldoLoteEstoque m_escolhido;
};
