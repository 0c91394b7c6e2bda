#pragma once
// CQHRelatorioTransacoesTEF ("TEF"): one line per card payment (payment kind
// 4) of the period's issued coupons, with its payment form, its card
// transaction and the coupon's data; a coupon's later card payments go on
// subordinate lines when the generator asks for them.

#include "vbnucleo/fiscais/QHRelatorioBase.h"
#include "vbnucleo/registros/QHDadosCliente.h"
#include "vbnucleo/registros/QHDadosCupom.h"
#include "vbnucleo/registros/QHDadosCupomTEF.h"
#include "vbnucleo/registros/QHDadosEmissorECF.h"
#include "vbnucleo/registros/QHDadosFilial.h"
#include "vbnucleo/registros/QHDadosFormaPagto.h"
#include "vbnucleo/registros/QHDadosVendedor.h"

class CQHRelatorioTransacoesTEF : public CQHRelatorioBase {
public:
    std::string GetCodigoRelatorio() override { return "TEF"; }

protected:
    long BuscaDados() override;
    bool EhCampoSubordinado(uint16_t codigo) override { return codigo > 200; }
    long AdicionaCampo(uint16_t codigo, int32_t linha) override;
    long AdicionaCampoSubordinado(uint16_t codigo, int32_t linha) override;
    uint16_t TipoCampo(uint16_t codigo) override;

private:
    void LimpaCupom();
    // Loads the coupon's own records and adds its card payments.
    long AdicionaCupom(const CQHDadosCupom& cupom, uint32_t formaFiltro);

    CQHDadosCupom m_cupomFiscal;
    CQHDadosEmissorECF m_emissorECF;
    CQHDadosFilial m_filial;
    CQHDadosVendedor m_vendedor;
    CQHDadosCliente m_cliente;
    CQHDadosFormaPagto m_formaPagto;
    CQHDadosCupomTEF m_transacaoTEF;
    bool m_lerEmissorECF = false;
    bool m_lerFilial = false;
    bool m_lerVendedor = false;
    bool m_lerCliente = false;
    bool m_lerFormaPagto = false;
    bool m_lerTransacaoTEF = false;
};
