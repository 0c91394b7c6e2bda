/*
 * Gives named access to the session, user and names in the generator's start record, held by the
 * base class.
 */
#pragma once
// The start of the ERP's report generator.

#include <cstddef>
#include <cstdint>

#include "vbnucleo/integracao/QHVQDadosReg.h"
#include "vbnucleo/integracao/RegistrosVelmo.h"
#include "vbnucleo/registros/Leiaute.h"

class CQHVQDadosInicializaGerador : public CQHVQDadosReg<REG_VQQH_REL_INICIALIZA_GERADOR, true> {
public:
    ~CQHVQDadosInicializaGerador() override;

    VB_CAMPO(int32_t, NumeroSessao);
    // Only 16 bits here, but 32 in CQHVQDadosInicializacaoIn: a user number above 65535 does not
    // fit.
    VB_CAMPO(unsigned short, PonteiroUsuario);
    VB_CAMPO_TEXTO(Empresa);
    VB_CAMPO_TEXTO(Modulo);
    VB_CAMPO_TEXTO(Componente);
    VB_CAMPO_TEXTO(NomeEmpresa);
    VB_CAMPO_TEXTO(NomeArquivo);
    VB_CAMPO_TEXTO(RelatorioSelecionado);
};
