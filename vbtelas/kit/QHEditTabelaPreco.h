/*
 * Supplies the generic record lookup edit with what is particular to price tables. The base class
 * works through the protected overrides, and the one piece of state added here is the kind, which
 * goes with a text search and a list query but not with a read by pointer.
 */
#pragma once
// The lookup edit of price tables of one kind (P products, the default, or S
// services). ModeloEditTabelaPreco is its logic.

#include "vbnucleo/registros/QHDadosTabelaPreco.h"
#include "vbtelas/kit/ModeloEditConsultaRegistro.h"
#include "vbtelas/kit/QHEditConsulta.h"

class ModeloEditTabelaPreco : public ModeloEditConsultaRegistro<CQHDadosTabelaPreco> {
public:
    // A different kind empties the edit; the same kind changes nothing.
    void SetTipoProdutoServico(uint8_t tipo);
    uint8_t GetTipoProdutoServico() const { return m_tipo; }

protected:
    int LimiteTexto() const override { return 10; }
    long Le(uint32_t ponteiro, CQHDadosTabelaPreco* r) override;
    // The implementation ignores paraPosicao, so the search is the same for either value.
    long Procura(const std::string& texto, CQHDadosTabelaPreco* r, bool paraPosicao) override;
    uint32_t Ponteiro(const CQHDadosTabelaPreco& r) const override {
        return r.GetPonteiroTabelaPreco();
    }
    std::string Codigo(const CQHDadosTabelaPreco& r) const override {
        return r.GetCodigoTabelaPreco();
    }
    std::string Rotulo(const CQHDadosTabelaPreco& r) const override {
        return r.GetNomeTabelaPreco();
    }
    int32_t MensagemNaoEncontrado() const override { return 104; }
    NumerosFataisConsulta NumerosFatais() const override { return {369039, 369047, 369055}; }
    const char* Fonte() const override { return "QHEditTabelaPreco"; }
    uint32_t IdDialogo() const override { return IDD_CONSULTA_TABELA_PRECO; }
    long Busca(T_Lista<CQHDadosTabelaPreco>* lista) override;

private:
    uint8_t m_tipo = 'P';
};

class CQHEditTabelaPreco : public CQHEditConsultaDe<ModeloEditTabelaPreco> {
public:
    using CQHEditConsultaDe::CQHEditConsultaDe;
    // The change is handed to Altera as a lambda that holds tipo by reference, so it is valid only
    // until this call returns and must not be kept for later.
    void SetTipoProdutoServico(uint8_t tipo) {
        Altera([&] { Logica().SetTipoProdutoServico(tipo); });
    }
};
