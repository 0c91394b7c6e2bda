#pragma once
// CQHPagamentoRVMDlg (12158 "Pagamentos"): the payment screen of manual
// sales, exported for the manual-sale program. It drives an engine without
// a printer through CQHLogicaPagamentoCupom in its manual-sale variant: no
// "Remover" nor "Finalizar"; the payment finishes by itself after the
// "Efetivar" that leaves nothing to receive. The engine is borrowed.

#include <map>
#include <memory>

#include "vbtelas/kit/ControleComandoWx.h"
#include "vbtelas/kit/QHDialogEx.h"
#include "vbtelas/venda/QHLogicaPagamentoCupom.h"

class CQHEditValor;
class CQHComboCondicaoPagto;
class CQHComboFormaPagto;
class CQHDadosCupom;
class CQHGridFormaPagtoRVM;
class wxCheckBox;

class CQHPagamentoRVMDlg : public CQHDialogEx {
public:
    static constexpr uint32_t IDD = 12158;
    static constexpr uint32_t kTelaAtalhos = 19;

    explicit CQHPagamentoRVMDlg(wxWindow* pai = nullptr);
    ~CQHPagamentoRVMDlg() override;

    void SetControleEmissaoCupomFiscal(CQHControleEmissaoCupomFiscal* motor) { m_motor = motor; }
    CQHControleEmissaoCupomFiscal* GetControleEmissaoCupomFiscal() const { return m_motor; }
    CQHDadosCupom* GetDadosCupom() const;

    std::unique_ptr<ControleDeComando> ControleComando(int id) {
        return ControleComandoWx(*this, id);
    }
    long AssociaComandos(CQHControleComandosBase* comandos) override;

    CQHLogicaPagamentoCupom* Logica() { return m_logica.get(); }
    CQHEditValor* Edit(int id) const;

    // Handlers (also run by the shortcuts).
    void OnClickedBtnParcelas();
    void OnClickedBtnEfetivar();

protected:
    void CriaControles() override;
    bool OnInitDialog() override;
    void OnCancel() override;

private:
    void Mostra();
    void Le();
    void Trata(CQHLogicaPagamentoCupom::Resultado r);

    CQHControleEmissaoCupomFiscal* m_motor = nullptr;
    std::unique_ptr<CQHLogicaPagamentoCupom> m_logica;
    std::map<int, CQHEditValor*> m_edits;
    wxCheckBox* m_percentual = nullptr;
    wxCheckBox* m_entrada = nullptr;
    CQHComboCondicaoPagto* m_condicao = nullptr;
    CQHComboFormaPagto* m_forma = nullptr;
    CQHGridFormaPagtoRVM* m_grade = nullptr;
};
