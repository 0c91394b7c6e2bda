/*
 * Gives named access to the fields of one branch record held by the base class. The layout is set
 * by REG_VQQH_FILIAL_V01, not by the order of the lines below, and no data is kept beside the
 * record.
 */
#pragma once
// A branch of the company with its address, registrations, default CFOPs and tax flags.

#include <cstddef>
#include <cstdint>

#include "plataforma/TiposWin.h"
#include "vbnucleo/integracao/QHVQDadosReg.h"
#include "vbnucleo/integracao/RegistrosVelmo.h"
#include "vbnucleo/registros/Leiaute.h"

class CQHVQDadosFilial : public CQHVQDadosReg<REG_VQQH_FILIAL_V01, true> {
public:
    ~CQHVQDadosFilial() override;

    // CURRENCY is the Windows fixed-point type with four decimal places: 18.5 is held as the
    // integer 185000.
    VB_CAMPO(CURRENCY, AliquotaICMS);
    VB_CAMPO(CURRENCY, AliquotaISS);
    VB_CAMPO(uint32_t, PonteiroFilial);
    VB_CAMPO(uint32_t, PonteiroUF);
    VB_CAMPO(uint32_t, PonteiroMunicipio);
    VB_CAMPO(uint32_t, CodigoMunicipioIBGE);
    VB_CAMPO(uint32_t, PonteiroClienteIntegracao);
    // These four are 16 bits wide, while the CFOP pointers of CQHVQDadosEmissorECF have 32. A
    // value above 65535 does not fit: 70000 would become 4464.
    VB_CAMPO(unsigned short, PonteiroCFOPProduto);
    VB_CAMPO(unsigned short, PonteiroCFOPMercadoria);
    VB_CAMPO(unsigned short, PonteiroCFOPSubstTributaria);
    VB_CAMPO(unsigned short, PonteiroCFOPServico);
    VB_CAMPO_TEXTO(Codigo);
    VB_CAMPO_TEXTO(RazaoSocial);
    VB_CAMPO_TEXTO(NomeFantasia);
    VB_CAMPO_TEXTO(CnpjCpf);
    VB_CAMPO_TEXTO(InscricaoEstadual);
    VB_CAMPO_TEXTO(InscricaoMunicipal);
    VB_CAMPO_TEXTO(Endereco);
    VB_CAMPO_TEXTO(Numero);
    VB_CAMPO_TEXTO(Bairro);
    VB_CAMPO_TEXTO(ComplementoEndereco);
    VB_CAMPO_TEXTO(Cidade);
    VB_CAMPO_TEXTO(Estado);
    VB_CAMPO_TEXTO(CEP);
    VB_CAMPO_TEXTO(DDD);
    VB_CAMPO_TEXTO(Telefone);
    VB_CAMPO_TEXTO(Fax);
    VB_CAMPO_TEXTO(Titular);
    VB_CAMPO_TEXTO(Email);
    // These texts stand beside the four 16-bit CFOP pointers above as separate fields, so a caller
    // that changes one has to set the other.
    VB_CAMPO_TEXTO(CodigoCFOPProduto);
    VB_CAMPO_TEXTO(CodigoCFOPMercadoria);
    VB_CAMPO_TEXTO(CodigoCFOPSubstTributaria);
    VB_CAMPO_TEXTO(CodigoCFOPServico);
    VB_CAMPO(unsigned char, TipoPessoa);
    VB_CAMPO(unsigned char, ContribuinteIPI);
    VB_CAMPO(unsigned char, OptanteSimples);
    VB_CAMPO(unsigned char, UtilizaNFeZV);
    VB_CAMPO(unsigned char, IncProgConcessaoCreditosLei415908);
    VB_CAMPO(unsigned char, ExerceComercioAtacadistaVarejista);
};
