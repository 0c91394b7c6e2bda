#pragma once
// CQHSpedFiscalDlg (12176): the EFD ICMS/IPI by the data access, signed, or
// with its register-1600 flag the register 1600 file by its generator; a
// thin window over LogicaArquivosFisco.

#include "vbtelas/kit/FabricaTelas.h"
#include "vbtelas/menufiscal/QHDialogoArquivoFiscal.h"

class CQHSpedFiscalDlg : public CQHDialogoArquivoFiscal {
public:
    explicit CQHSpedFiscalDlg(wxWindow* pai = nullptr);
    ~CQHSpedFiscalDlg() override;

    void SetSped1600(bool sped1600) { m_sped1600 = sped1600; }
    bool GetSped1600() const { return m_sped1600; }

    LogicaVendasPeriodo::Escolha Escolha() override;
    bool FazConsistencias();
    static int Executa(const ContextoTela& contexto, bool sped1600 = false);

protected:
    void CriaControles() override;
    void OnOK() override;

private:
    bool m_sped1600 = false;
    wxChoice* m_perfil = nullptr;
    wxChoice* m_finalidade = nullptr;
};
