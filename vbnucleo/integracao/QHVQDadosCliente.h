/*
 * Wraps the ERP's customer record, with numbers and texts exposed through separate field macros.
 * The class declares no lists, so unlike CQHVQDadosAtoCotepe it overrides only the destructor and
 * leaves clearing, copying and comparing to the base.
 */
#pragma once
// One customer of the ERP (or, asked for by code, one supplier).

#include <cstddef>
#include <cstdint>

#include "vbnucleo/integracao/QHVQDadosReg.h"
#include "vbnucleo/integracao/RegistrosVelmo.h"
#include "vbnucleo/registros/Leiaute.h"

class CQHVQDadosCliente : public CQHVQDadosReg<REG_VQQH_CLIENTE_V01, true> {
public:
    ~CQHVQDadosCliente() override;

    VB_CAMPO(uint32_t, PonteiroCliente);
    VB_CAMPO(uint32_t, PonteiroTabPrecoProduto);
    VB_CAMPO(uint32_t, PonteiroTabPrecoServico);
    VB_CAMPO(uint32_t, PonteiroMunicipio);
    VB_CAMPO(uint32_t, Numero);
    VB_CAMPO(uint32_t, CodigoMunicipioIBGE);
    VB_CAMPO(uint32_t, PonteiroFormaPagamento);
    VB_CAMPO(uint32_t, PonteiroCondicaoPagamento);
    VB_CAMPO_TEXTO(CnpjCpf);
    VB_CAMPO_TEXTO(CodigoProprio);
    VB_CAMPO_TEXTO(Nome);
    VB_CAMPO_TEXTO(Endereco);
    VB_CAMPO_TEXTO(Bairro);
    VB_CAMPO_TEXTO(Complemento);
    VB_CAMPO_TEXTO(NomeCidade);
    VB_CAMPO_TEXTO(SiglaEstado);
    VB_CAMPO_TEXTO(InscricaoEstadual);
    VB_CAMPO_TEXTO(InscricaoSuframa);
    VB_CAMPO_TEXTO(CEP);
    VB_CAMPO_TEXTO(InscricaoMunicipal);
    VB_CAMPO_TEXTO(CEI);
    VB_CAMPO_TEXTO(InscricaoEstadualSub);
    VB_CAMPO_TEXTO(Fone1);
    VB_CAMPO_TEXTO(Fax);
    VB_CAMPO_TEXTO(Email);
    // These four are exposed as raw bytes, not as bool through VQ_CAMPO_BOOL, so callers receive
    // the stored number and must compare it themselves.
    VB_CAMPO(unsigned char, Brasil);
    VB_CAMPO(unsigned char, SemNumero);
    VB_CAMPO(unsigned char, VendaBloqueada);
    VB_CAMPO(unsigned char, TipoPessoa);
};
