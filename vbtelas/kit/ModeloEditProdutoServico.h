#pragma once
// The logic of the product and service lookup edit, without a window: the
// code or the barcode printed by a weighing scale (prefix, product code,
// weight or price, check characters, as the company's master record lays
// them out); the product is found by the code inside and the quantity is the
// weight, or the price divided by the product's unit price.

#include "vbnucleo/registros/QHDadosMestre.h"
#include "vbnucleo/registros/QHDadosProdutoServico.h"
#include "vbtelas/kit/ModeloEditConsultaRegistro.h"

class ModeloEditProdutoServico : public ModeloEditConsultaRegistro<CQHDadosProdutoServico> {
public:
    // P products (the default) or S services. A different kind forgets the
    // price table and empties the edit; the same kind changes nothing.
    void SetTipoProdutoServico(uint8_t tipo);
    uint8_t GetTipoProdutoServico() const { return m_tipo; }
    void SetPonteiroFilial(uint32_t ponteiro) { m_filial = ponteiro; }
    void SetPonteiroTabelaPreco(uint32_t ponteiro) { m_tabela = ponteiro; }
    uint32_t GetPonteiroTabelaPreco() const { return m_tabela; }
    void SetUsaBalanca(bool usa) { m_usaBalanca = usa; }

    // Whether the shown text is a scale barcode.
    bool EhCodigoBalanca();
    // The quantity a scale barcode carries (0 and false otherwise, and when a
    // price cannot become a quantity: no unit price, or a zero one).
    bool GetPesoCodigoBalanca(CURRENCY& quantidade, uint32_t ponteiroTabelaPreco);
    // The product code to look up: the code inside a scale barcode, else
    // the trimmed text (written back when trimming changed it).
    std::string GetCodigo();

protected:
    int LimiteTexto() const override { return 16; }
    long Le(uint32_t ponteiro, CQHDadosProdutoServico* r) override;
    long Procura(const std::string& texto, CQHDadosProdutoServico* r, bool paraPosicao) override;
    uint32_t Ponteiro(const CQHDadosProdutoServico& r) const override {
        return r.GetPonteiroProdutoServicoChave();
    }
    std::string Codigo(const CQHDadosProdutoServico& r) const override {
        return r.GetCodigoProdutoServico();
    }
    std::string Rotulo(const CQHDadosProdutoServico& r) const override {
        return r.GetNomeProdutoServico();
    }
    int32_t MensagemNaoEncontrado() const override { return m_tipo == 'P' ? 105 : 106; }
    NumerosFataisConsulta NumerosFatais() const override { return {369012, 368881, 369021}; }
    const char* Fonte() const override { return "QHEditProdutoServico"; }
    uint32_t IdDialogo() const override { return IDD_CONSULTA_PRODUTO_SERVICO; }
    long Busca(T_Lista<CQHDadosProdutoServico>* lista) override;
    // The dialog gets record pointers, the branch and the price table.
    long Lista(ConsultaTela& consulta) override;

private:
    CQHDadosMestre LeMestre(int32_t numeroFatal, int32_t linha);
    bool TestaBalanca(const CQHDadosMestre& mestre) const;

    uint8_t m_tipo = 'P';
    uint32_t m_tabela = 0;
    uint32_t m_filial = 0;
    bool m_usaBalanca = false;
    T_Lista<uint32_t> m_ponteiros;
};
