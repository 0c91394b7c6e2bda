#pragma once
// CQHSintegraDlg (12193): the Convenio 57/95 (Sintegra) file with the nature
// and purpose chosen, made by the data access, unsigned; a thin window over
// LogicaArquivosFisco.

#include "vbtelas/kit/FabricaTelas.h"
#include "vbtelas/menufiscal/QHDialogoArquivoFiscal.h"

class CQHSintegraDlg : public CQHDialogoArquivoFiscal {
public:
    explicit CQHSintegraDlg(wxWindow* pai = nullptr);
    ~CQHSintegraDlg() override;

    LogicaVendasPeriodo::Escolha Escolha() override;
    static int Executa(const ContextoTela& contexto);

protected:
    void CriaControles() override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    wxChoice* m_natureza = nullptr;
    wxChoice* m_finalidade = nullptr;
};
