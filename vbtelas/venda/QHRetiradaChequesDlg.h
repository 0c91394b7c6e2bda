#pragma once
// CQHRetiradaChequesDlg (12153 "Retirada Cheques"): the received cheques of
// the till's movement date, marked and withdrawn while the dialog stays
// open. A thin window over CQHLogicaRetiradaCheques; the engine is borrowed.
// Destroying the dialog ends the engine's activity chain.

#include <memory>

#include "vbtelas/kit/QHDialogEx.h"
#include "vbtelas/kit/QHDlgAnchors.h"
#include "vbtelas/venda/QHLogicaRetiradaCheques.h"

class CQHGridRetiradaCheques;
class wxButton;
class wxStaticText;

class CQHRetiradaChequesDlg : public CQHDialogEx {
public:
    static constexpr uint32_t IDD = 12153;

    explicit CQHRetiradaChequesDlg(CQHControleEmissaoCupomFiscal& motor, wxWindow* pai = nullptr);
    ~CQHRetiradaChequesDlg() override;

    void OnLinhaSelecionadaGrid(uint32_t idGrid, bool selecionada,
                                const std::vector<uint32_t>* linhas) override;

    CQHLogicaRetiradaCheques* Logica() { return m_logica.get(); }
    CQHGridRetiradaCheques* Grade() const { return m_grade; }
    wxButton* BotaoMarcar() const { return m_marcar; }
    wxButton* BotaoMarcarTodos() const { return m_marcarTodos; }

    void OnClickedBtnMarcar();
    void OnClickedBtnMarcarTodos();

protected:
    void CriaControles() override;
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    long OnFinaliza() override;

private:
    void Mostra();
    template <class F>
    void Protege(F&& f);

    CQHControleEmissaoCupomFiscal& m_motor;
    std::unique_ptr<CQHLogicaRetiradaCheques> m_logica;
    CQHDlgAnchors m_ancoras;
    CQHGridRetiradaCheques* m_grade = nullptr;
    wxButton* m_marcar = nullptr;
    wxButton* m_marcarTodos = nullptr;
    wxStaticText* m_total = nullptr;
    wxStaticText* m_marcados = nullptr;
};
