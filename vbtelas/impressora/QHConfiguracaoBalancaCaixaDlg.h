#pragma once
// Scale settings (dialog 11167 "Configuração de Balança") over
// ModeloConfiguracaoBalanca: "Aplicar" stores the lists in the scale library,
// "Testar" reads the scale of the stored settings; OK stores as "Aplicar"
// does and closes only once the settings are stored (an incomplete form says
// what is missing and stays); Cancel only closes.

#include "vbtelas/impressora/ModeloConfiguracaoBalanca.h"
#include "vbtelas/kit/QHDialogEx.h"

class CQHComboBalanca;
class CQHComboBitsDeDados;
class CQHComboBitsDeParada;
class CQHComboBitsPorSegundo;
class CQHComboParidade;
class CQHComboPortaCOM;
class CQHComboTimeout;

class CQHConfiguracaoBalancaCaixaDlg : public CQHDialogEx {
public:
    explicit CQHConfiguracaoBalancaCaixaDlg(wxWindow* pai = nullptr);

protected:
    void CriaControles() override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void BuscaDados();
    // True once the settings are stored.
    bool OnBnClickedBtnAplicar();
    void OnBnClickedBtnTestar();

    ModeloConfiguracaoBalanca m_modelo;
    CQHComboBalanca* m_modeloBalanca = nullptr;
    CQHComboPortaCOM* m_porta = nullptr;
    CQHComboBitsPorSegundo* m_bps = nullptr;
    CQHComboBitsDeDados* m_dados = nullptr;
    CQHComboParidade* m_paridade = nullptr;
    CQHComboBitsDeParada* m_parada = nullptr;
    CQHComboTimeout* m_timeout = nullptr;
};
