#pragma once
// One accountant of the company, as the ERP gives it for the Ato COTEPE files.

#include <cstddef>
#include <cstdint>

#include "vbnucleo/integracao/QHVQDadosReg.h"
#include "vbnucleo/integracao/RegistrosVelmo.h"
#include "vbnucleo/registros/Leiaute.h"

class CQHVQDadosContabilista : public CQHVQDadosReg<REG_VQQH_CONTABILISTA_V01, false> {
public:
    ~CQHVQDadosContabilista() override;

    VB_CAMPO(uint32_t, CodigoMunicipioIBGE);
    VB_CAMPO_TEXTO(Nome);
    VB_CAMPO_TEXTO(CPF);
    VB_CAMPO_TEXTO(CNPJ);
    VB_CAMPO_TEXTO(CRC);
    VB_CAMPO_TEXTO(CEP);
    VB_CAMPO_TEXTO(Endereco);
    VB_CAMPO_TEXTO(NumeroEndereco);
    VB_CAMPO_TEXTO(ComplementoEndereco);
    VB_CAMPO_TEXTO(Bairro);
    VB_CAMPO_TEXTO(NomeCidade);
    VB_CAMPO_TEXTO(UF);
    VB_CAMPO_TEXTO(Telefone);
    VB_CAMPO_TEXTO(Fax);
    VB_CAMPO_TEXTO(Email);
};
