/*
 * Gives typed access to one record of fixed fields, texts included. It owns no blocks or lists, so
 * copying, clearing and comparing are left to CQHVQDadosReg.
 */
#pragma once
// One nature of operation of the ERP with its CFOP.

#include <cstddef>
#include <cstdint>

#include "vbnucleo/integracao/QHVQDadosReg.h"
#include "vbnucleo/integracao/RegistrosVelmo.h"
#include "vbnucleo/registros/Leiaute.h"

class CQHVQDadosNaturezaOperacao : public CQHVQDadosReg<REG_VQQH_NATUREZA_OPERACAO_V01, false> {
public:
    ~CQHVQDadosNaturezaOperacao() override;

    VB_CAMPO(unsigned short, Filial);
    VB_CAMPO(unsigned short, PonteiroNatureza);
    VB_CAMPO_TEXTO(Classificacao);
    VB_CAMPO_TEXTO(Nome);
    VB_CAMPO_TEXTO(CFOP);
    VB_CAMPO_TEXTO(DescricaoLegal);
    VB_CAMPO_TEXTO(CFPS);
};
