#pragma once
// ModeloEditLocalES: the logic of the look-up edit of a product's stock
// location and batch in one branch, without windows: the user types a
// location code; one batch of that code is taken at once, several open the
// look-up over just those. The label shows the location's name.

#include <cstdint>
#include <string>

#include "vbnucleo/registros/QHDadosSaldoLoteEstoque.h"
#include "vbnucleo/registros/T_Lista.h"
#include "vbtelas/kit/ModeloEditConsulta.h"

class ModeloEditLocalES : public ModeloEditConsulta {
public:
    using Registro = CQHDadosSaldoLoteEstoque;

    // A batch has no record pointer of its own: 0 empties the edit, any
    // other value changes nothing.
    void SetPosicao(uint32_t ponteiro) override;
    // Null empties the edit; a batch with a location is shown and kept.
    void SetPosicao(const CQHDadosSaldoLoteEstoque* lote);
    // The chosen batch; true when it has a location.
    bool GetPosicao(CQHDadosSaldoLoteEstoque* lote) const;
    // A change of branch or product empties the edit.
    void SetPonteiroFilial(uint32_t ponteiro);
    void SetPonteiroProduto(uint32_t ponteiro);

    void OnConsulta() override;
    bool Existe(const std::string& texto) override;
    std::string GetStaticText() override;
    void MandaMensagem() override;
    // The look-up was cancelled: the edit empties.
    virtual void OnCancel();

protected:
    int LimiteTexto() const override { return 30000; }

private:
    // Null: the product's batches in the branch (a failed search is fatal);
    // otherwise a copy of the given list.
    void CarregaLista(const T_Lista<CQHDadosSaldoLoteEstoque>* lista);
    void Limpa();
    void Esvazia();

    T_Lista<CQHDadosSaldoLoteEstoque> m_lista;
    CQHDadosSaldoLoteEstoque m_escolhido;
    uint32_t m_filial = 0;
    uint32_t m_produto = 0;
    bool m_pegaCorrespondencias = true;
};
