#pragma once
// CQHRelatorioPagamentosPorCupom ("PGT"): the issued coupons of the filter
// with the way they were paid, a tree of four levels: the coupon, its
// payments, each payment's forms, and each form's instalment entries side by
// side with its cheques. The first record of each level shares its parent's
// line; the others become subordinate lines, or main lines repeating their
// parents.

#include "vbnucleo/fiscais/QHRelatorioBase.h"
#include "vbnucleo/registros/QHDadosCliente.h"
#include "vbnucleo/registros/QHDadosCondicaoPagto.h"
#include "vbnucleo/registros/QHDadosCupom.h"
#include "vbnucleo/registros/QHDadosEmissorECF.h"
#include "vbnucleo/registros/QHDadosFilial.h"
#include "vbnucleo/registros/QHDadosFormaPagto.h"
#include "vbnucleo/registros/QHDadosTabelaPreco.h"
#include "vbnucleo/registros/QHDadosVendedor.h"
#include "vbnucleo/registros/T_Mapa.h"

class CQHRelatorioPagamentosPorCupom : public CQHRelatorioBase {
public:
    std::string GetCodigoRelatorio() override { return "PGT"; }

protected:
    long BuscaDados() override;
    bool EhCampoSubordinado(uint16_t codigo) override { return codigo > 200; }
    long AdicionaCampo(uint16_t codigo, int32_t linha) override;
    long AdicionaCampoSubordinado(uint16_t codigo, int32_t linha) override;
    uint16_t TipoCampo(uint16_t codigo) override;

private:
    void VerificaCamposEscolhidos();
    void LimpaDadosCupom();
    void LimpaDadosFormaPagamento();
    void LimpaPagamento();
    long AdicionaCupom(const CQHDadosCupom& cupom);
    long AdicionaPagamentos(const CQHDadosCupom& cupom);
    long AdicionaFormasPagamento(const CQHDadosCupomPagamento& pagamento);
    long AdicionaParcelasCheques(const CQHDadosCupomPagamento& pagamento,
                                 const CQHDadosCupomFormaPagamento& forma);

    CQHDadosCupom m_cupom;
    CQHDadosFilial m_filial;
    CQHDadosEmissorECF m_emissorECF;
    CQHDadosVendedor m_vendedor;
    CQHDadosCupomDadosCliente m_consumidor;
    CQHDadosCliente m_cliente;
    CQHDadosTabelaPreco m_tabelaProduto;
    CQHDadosTabelaPreco m_tabelaServico;
    CQHDadosCupomPagamento m_pagamento;
    CQHDadosCondicaoPagto m_condicao;
    CQHDadosCupomFormaPagamento m_formaPagamento;
    CQHDadosCupomIndiceParcelaPagto m_indiceParcela;
    CQHDadosCupomCheque m_cheque;
    CQHDadosCupomParcela m_parcela;
    CQHDadosFormaPagto m_formaPagto;
    CURRENCY m_valorAplicado{};
    // Open amount of each instalment of the current payment, by index.
    T_Mapa<uint32_t, CURRENCY> m_emAberto;

    bool m_lerFilial = false;
    bool m_lerEmissorECF = false;
    bool m_lerVendedor = false;
    bool m_lerCliente = false;
    bool m_lerTabelaProduto = false;
    bool m_lerTabelaServico = false;
    bool m_lerPagamento = false;
    bool m_lerCondicao = false;
    bool m_lerFormaPagamento = false;
    bool m_lerParcelas = false;
    bool m_lerCheques = false;
};
