#pragma once
// CQHAtoCotepe3505Dlg (12171): the LFPD file of Ato COTEPE/ICMS 35/05 by its generator in this
// process; a thin window over LogicaArquivosFisco.

#include "vbtelas/kit/FabricaTelas.h"
#include "vbtelas/menufiscal/QHDialogoArquivoFiscal.h"

class CQHAtoCotepe3505Dlg : public CQHDialogoArquivoFiscal {
public:
    explicit CQHAtoCotepe3505Dlg(wxWindow* pai = nullptr);
    ~CQHAtoCotepe3505Dlg() override;

    bool FazConsistencias();
    static int Executa(const ContextoTela& contexto);

protected:
    void CriaControles() override;
    void OnOK() override;
};
