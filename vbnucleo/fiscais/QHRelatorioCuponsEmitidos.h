#pragma once
// CQHRelatorioCuponsEmitidos ("CFE"): one main line per issued coupon of the
// filter; with item fields chosen, its items (the first on the coupon's line,
// the others subordinate lines, or main lines repeating the coupon).

#include "vbnucleo/fiscais/QHRelatorioBase.h"
#include "vbnucleo/registros/QHDadosCliente.h"
#include "vbnucleo/registros/QHDadosCondicaoPagto.h"
#include "vbnucleo/registros/QHDadosCupom.h"
#include "vbnucleo/registros/QHDadosEmissorECF.h"
#include "vbnucleo/registros/QHDadosFilial.h"
#include "vbnucleo/registros/QHDadosProdutoServico.h"
#include "vbnucleo/registros/QHDadosTabelaPreco.h"
#include "vbnucleo/registros/QHDadosUnidadeMedida.h"
#include "vbnucleo/registros/QHDadosVendedor.h"

class CQHRelatorioCuponsEmitidos : public CQHRelatorioBase {
public:
    std::string GetCodigoRelatorio() override { return "CFE"; }
    // "." after the fourth and the sixth digit of an NCM code (a position past
    // the end inserts at its end); empty stays empty.
    static std::string FormataNCM(const std::string& ncm);

protected:
    long BuscaDados() override;
    bool EhCampoSubordinado(uint16_t codigo) override { return codigo > 200; }
    long AdicionaCampo(uint16_t codigo, int32_t linha) override;
    long AdicionaCampoSubordinado(uint16_t codigo, int32_t linha) override;
    uint16_t TipoCampo(uint16_t codigo) override;

private:
    void LimpaDadosCupom();
    void LimpaDadosItem();
    long LeDadosCupom();
    long AdicionaCupom(const CQHDadosCupom& cupom);

    CQHDadosCupom m_cupom;
    CQHDadosFilial m_filial;
    CQHDadosEmissorECF m_emissorECF;
    CQHDadosVendedor m_vendedor;
    CQHDadosCliente m_cliente;
    CQHDadosTabelaPreco m_tabelaProduto;
    CQHDadosTabelaPreco m_tabelaServico;
    CQHDadosCondicaoPagto m_condicao;
    CQHDadosCupomItem m_item;
    CQHDadosProdutoServico m_produto;
    CQHDadosUnidadeMedida m_unidade;
    bool m_lerFilial = false;
    bool m_lerEmissorECF = false;
    bool m_lerVendedor = false;
    bool m_lerCliente = false;
    bool m_lerTabelaProduto = false;
    bool m_lerTabelaServico = false;
    bool m_lerCondicao = false;
};
