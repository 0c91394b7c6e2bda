#pragma once
// CQHRelatorioSEFIIPEDlg (11168): the SEF II file by its generator in this process; a thin window
// over LogicaArquivosFisco.

#include "vbtelas/kit/FabricaTelas.h"
#include "vbtelas/menufiscal/QHDialogoArquivoFiscal.h"

class CQHRelatorioSEFIIPEDlg : public CQHDialogoArquivoFiscal {
public:
    explicit CQHRelatorioSEFIIPEDlg(wxWindow* pai = nullptr);
    ~CQHRelatorioSEFIIPEDlg() override;

    bool FazConsistencias();
    static int Executa(const ContextoTela& contexto);

protected:
    void CriaControles() override;
    void OnOK() override;
};
