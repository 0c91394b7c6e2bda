#pragma once
// CQHMenuFiscalDlg: the Menu Fiscal (dialog 12118), the list of the nine
// fiscal functions; a thin window over LogicaMenuFiscal. The printer access
// is made here when none is lent (SetAcessoECF), and a lent one is never
// deleted here.

#include <wx/font.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "vbtelas/kit/FabricaTelas.h"
#include "vbtelas/kit/QHDialogEx.h"
#include "vbtelas/menufiscal/LogicaMenuFiscal.h"

class wxListBox;

class CQHMenuFiscalDlg : public CQHDialogEx, private LogicaMenuFiscal::Servicos {
public:
    // The lines of the PAF identification report: the generator's dialog
    // data, the branch, the lines; false with the message number.
    using GeradorIdentificacao =
        std::function<bool(CQHBaseParaRotinas& dono, uint32_t filial,
                           std::vector<std::string>& linhas, uint32_t& erro)>;

    explicit CQHMenuFiscalDlg(wxWindow* pai = nullptr);
    ~CQHMenuFiscalDlg() override;

    void SetAcessoECF(CQHAcessoECF* acesso) { m_logica.SetAcessoECF(acesso); }
    CQHAcessoECF* GetAcessoECF() const { return m_logica.GetAcessoECF(); }
    LogicaMenuFiscal& Logica() { return m_logica; }

    // The identification report's generator, registered by whoever links it.
    static void DefineGeradorIdentificacao(GeradorIdentificacao gerador);

    // Builds the menu with the opener's data and its lent access, runs it.
    static int Executa(const ContextoTela& contexto);

protected:
    void CriaControles() override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    int AbreDialogo(uint32_t idDialogo, const std::string& titulo, CQHAcessoECF* acesso) override;
    bool GeraIdentificacao(uint32_t filial, std::vector<std::string>& linhas,
                           uint32_t& erro) override;

    LogicaMenuFiscal m_logica;
    wxListBox* m_lista = nullptr;
    wxFont m_fonte;
};
