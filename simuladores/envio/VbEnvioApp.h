#pragma once
// VbEnvioCupons and VbEnvioPerif: the least module programs that keep the
// export layouts of their kind (coupons, products for peripherals) and write
// their export files. A user who may neither consult nor keep them is told
// so (158) and the program ends.

#include "framework/QHZVFCApp.h"
#include "simuladores/envio/LogicaEnvio.h"

class CVbEnvioApp : public CQHZVVelmoApp {
public:
    explicit CVbEnvioApp(LogicaEnvio::Tipo tipo);
    bool OnInit() override;

    static const char* Titulo(LogicaEnvio::Tipo tipo) {
        return tipo == LogicaEnvio::Tipo::Cupons ? "VbEnvioCupons" : "VbEnvioPerif";
    }
    LogicaEnvio::Tipo GetTipo() const { return m_tipo; }

protected:
    CQHZVFCDocument* CriaDocumento() override;
    wxView* CriaVisao() override;
    CQHZVFCMainFrame* CriaMoldura(wxDocManager* gerenciador) override;

private:
    LogicaEnvio::Tipo m_tipo;
};
