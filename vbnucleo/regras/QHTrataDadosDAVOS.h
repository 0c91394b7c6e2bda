#pragma once
// CQHTrataDadosDAVOS: the document rules of service orders: the DAV rules
// plus the serviced vehicle or equipment, and whether a stored order must be
// cancelled.

#include "vbnucleo/registros/QHDadosPVDAVInfoOS.h"
#include "vbnucleo/regras/QHTrataDadosDAV.h"

class CQHTrataDadosDAVOS : public CQHTrataDadosDAV {
public:
    ~CQHTrataDadosDAVOS() override;

    bool ValidaTipoRegistro(const CQHDadosPVDAV* documento) override;
    // The DAV checks, then the first service-order record's data.
    bool ValidarGravacao(CQHDadosRegBase* registro) override;
    // A stored order with a service item that is plain or cancelled.
    bool PrecisaCancelar(CQHDadosPVDAV* documento);

protected:
    bool ValidaAutomovel(CQHDadosPVDAVInfoOS* info);
    bool ValidaEquipProd(CQHDadosPVDAVInfoOS* info);
};
