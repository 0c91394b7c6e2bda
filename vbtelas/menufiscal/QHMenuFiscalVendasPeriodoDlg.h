#pragma once
// CQHMenuFiscalVendasPeriodoDlg (12160): the sales of a period as the Ato
// Cotepe 09/08 EFD or the Convenio 57/95 file; a thin window over
// LogicaVendasPeriodo. It stays open after each file, for the next.

#include <string>

#include "vbtelas/kit/FabricaTelas.h"
#include "vbtelas/menufiscal/QHDialogoArquivoFiscal.h"

class wxRadioButton;

class CQHMenuFiscalVendasPeriodoDlg : public CQHDialogoArquivoFiscal {
public:
    explicit CQHMenuFiscalVendasPeriodoDlg(wxWindow* pai = nullptr);
    ~CQHMenuFiscalVendasPeriodoDlg() override;

    LogicaVendasPeriodo::Escolha Escolha() override;
    static int Executa(const ContextoTela& contexto, const std::string& titulo = {});

protected:
    void CriaControles() override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    wxRadioButton* m_cotepe = nullptr;
    wxRadioButton* m_convenio = nullptr;
    wxChoice* m_perfil = nullptr;
    wxChoice* m_finalidade = nullptr;
};
