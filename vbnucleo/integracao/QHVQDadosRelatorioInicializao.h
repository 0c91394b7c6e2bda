#pragma once
// The start of an ERP report: goes out with the line kind, company, component and
// title, and comes back with the report name and the ERP's result.

#include <cstddef>
#include <cstdint>

#include "vbnucleo/integracao/QHVQDadosReg.h"
#include "vbnucleo/integracao/RegistrosVelmo.h"
#include "vbnucleo/registros/Leiaute.h"

class CQHVQDadosRelatorioInicializao : public CQHVQDadosReg<REG_VQQH_REL_INICIALIZACAO, true> {
public:
    ~CQHVQDadosRelatorioInicializao() override;

    VB_CAMPO(int32_t, TipoLinhaSubordinada);
    VB_CAMPO(int32_t, Retorno);
    VB_CAMPO_TEXTO(Empresa);
    VB_CAMPO_TEXTO(Componente);
    VB_CAMPO_TEXTO(Titulo);
    VB_CAMPO_TEXTO(Relatorio);
};
