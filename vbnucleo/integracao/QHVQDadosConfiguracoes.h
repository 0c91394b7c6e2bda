/*
 * Gives named access to four fields at the start of the configuration record. The base is built on
 * the whole record type, so the later bytes belong to the object too, though no accessor here
 * reaches them.
 */
#pragma once
// The ERP's configuration; only its first 55 bytes have fields.

#include <cstddef>
#include <cstdint>

#include "vbnucleo/integracao/QHVQDadosReg.h"
#include "vbnucleo/integracao/RegistrosVelmo.h"
#include "vbnucleo/registros/Leiaute.h"

class CQHVQDadosConfiguracoes : public CQHVQDadosReg<REG_VQQH_CONFIGURACOES_V05, false> {
public:
    ~CQHVQDadosConfiguracoes() override;

    VB_CAMPO(unsigned char, BloquearFaturamentoCreditoDisponivel);
    VB_CAMPO(unsigned char, BloquearFaturamentoValorEmAtraso);
    VB_CAMPO(unsigned char, BloquearFaturamentoDiasEmAtraso);
    VB_CAMPO_TEXTO(FonteVlrAproxTributos);
};
