#pragma once
// CQHPagamentoCupomDlg (12133 "Pagamentos"): the cashier's payment screen.
// A thin window over CQHLogicaPagamentoCupom: it moves the values between
// its controls and the logic's fields and forwards every event. The engine
// is borrowed.

#include <map>
#include <memory>

#include "vbtelas/kit/ControleComandoWx.h"
#include "vbtelas/kit/QHDialogEx.h"
#include "vbtelas/venda/QHLogicaPagamentoCupom.h"

class CQHEditValor;
class CQHComboCondicaoPagto;
class CQHComboFormaPagto;
class CQHGridFormaPagtoCupomFiscal;
class wxButton;
class wxCheckBox;

class CQHPagamentoCupomDlg : public CQHDialogEx {
public:
    static constexpr uint32_t IDD = 12133;
    static constexpr uint32_t kTelaAtalhos = 14;

    CQHPagamentoCupomDlg(CQHControleEmissaoCupomFiscal& motor, wxWindow* pai = nullptr);
    ~CQHPagamentoCupomDlg() override;

    // The shortcut map's view of a child control.
    std::unique_ptr<ControleDeComando> ControleComando(int id) {
        return ControleComandoWx(*this, id);
    }
    long AssociaComandos(CQHControleComandosBase* comandos) override;
    void OnLinhaSelecionadaGrid(uint32_t idGrid, long posicaoRegistro) override;

    CQHLogicaPagamentoCupom* Logica() { return m_logica.get(); }
    CQHEditValor* Edit(int id) const;
    CQHGridFormaPagtoCupomFiscal* Grade() const { return m_grade; }

    // Handlers (also run by the shortcuts).
    void OnClickedBtnParcelas();
    void AlternaPercentual();
    void OnClickedBtnEfetivar();
    void OnClickedBtnRemover();
    void OnClickedBtnFinalizar();

protected:
    void CriaControles() override;
    bool OnInitDialog() override;
    void OnCancel() override;

private:
    // Values between the controls and the logic's fields.
    void Mostra();
    void Le();
    void AplicaBotoes();
    void Trata(CQHLogicaPagamentoCupom::Resultado r);
    // Runs a handler; an exception is reported and the dialog stays open.
    template <class F>
    void Protege(F&& f);

    CQHControleEmissaoCupomFiscal& m_motor;
    std::unique_ptr<CQHLogicaPagamentoCupom> m_logica;
    std::map<int, CQHEditValor*> m_edits;
    wxCheckBox* m_percentual = nullptr;
    wxCheckBox* m_entrada = nullptr;
    CQHComboCondicaoPagto* m_condicao = nullptr;
    CQHComboFormaPagto* m_forma = nullptr;
    CQHGridFormaPagtoCupomFiscal* m_grade = nullptr;
    wxButton* m_efetivar = nullptr;
    wxButton* m_remover = nullptr;
    wxButton* m_finalizar = nullptr;
};
