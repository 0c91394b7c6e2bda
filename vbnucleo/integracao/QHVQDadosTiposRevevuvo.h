/*
 * Gives typed access to a flat record of customer data and one-byte module flags. It has no list
 * to carry, so the base class does the copying, clearing and comparing over the raw bytes.
 */
#pragma once
// The ERP modules and editions the customer has; crosses embedded in the session answer.

#include <cstddef>
#include <cstdint>

#include "vbnucleo/integracao/QHVQDadosReg.h"
#include "vbnucleo/integracao/RegistrosVelmo.h"
#include "vbnucleo/registros/Leiaute.h"

class CQHVQDadosTiposRevevuvo : public CQHVQDadosReg<REG_VQQH_TIPOS_REVEVUVO_V01, true> {
public:
    ~CQHVQDadosTiposRevevuvo() override;

    VB_CAMPO(uint32_t, CodigoCliente);
    VB_CAMPO(uint32_t, MesLut);
    VB_CAMPO(uint32_t, DataLimiteMPE);
    // The flags are bytes rather than booleans, so a received value is kept as it came: 1 and 2
    // are both nonzero, yet two objects holding them compare unequal.
    VB_CAMPO(unsigned char, PossuiVelmoContabil);
    VB_CAMPO(unsigned char, PossuiVelmoFiscal);
    VB_CAMPO(unsigned char, PossuiVelmoGerenciador);
    VB_CAMPO(unsigned char, PossuiVelmoFinanceiro);
    VB_CAMPO(unsigned char, PossuiVelmoEstoque);
    VB_CAMPO(unsigned char, PossuiVelmoComercial);
    VB_CAMPO(unsigned char, PossuiVelmoECF);
    VB_CAMPO(unsigned char, PossuiVelmoProducao);
    VB_CAMPO(unsigned char, PossuiVelmoManuvel);
    VB_CAMPO(unsigned char, VelmoMPE);
    VB_CAMPO(unsigned char, PossuiNfEletronica);
    VB_CAMPO(unsigned char, PossuiNFEletronica_Servico);
    VB_CAMPO(unsigned char, PossuiConectorNFe);
    VB_CAMPO(unsigned char, PossuiNFeZV);
    VB_CAMPO(unsigned char, PossuiVbPivo);
    VB_CAMPO(unsigned char, TipoLut);
};
