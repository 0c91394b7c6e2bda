#pragma once
// CQHRecbtoChequeCupomDlg (12135 "Recebimento de Cheques"): the cheques that
// pay the instalments of a cheque form entry. A thin window over
// CQHLogicaRecebimentoCheque; engine and form entry are borrowed.

#include <map>
#include <memory>

#include "vbtelas/kit/ControleComandoWx.h"
#include "vbtelas/kit/QHDialogEx.h"
#include "vbtelas/venda/QHLogicaRecebimentoCheque.h"

class CQHEdit;
class CQHEditData;
class CQHEditMascara;
class CQHEditValor;
class CQHGridChequeCupomFiscal;
class CQHGridVencimentoCupomFiscal;
class wxChoice;

class CQHRecbtoChequeCupomDlg : public CQHDialogEx {
public:
    static constexpr uint32_t IDD = 12135;
    static constexpr uint32_t kTelaAtalhos = 18;

    CQHRecbtoChequeCupomDlg(CQHControleEmissaoCupomFiscal& motor,
                            CQHDadosCupomFormaPagamento& forma, wxWindow* pai = nullptr);
    ~CQHRecbtoChequeCupomDlg() override;

    std::unique_ptr<ControleDeComando> ControleComando(int id) {
        return ControleComandoWx(*this, id);
    }
    long AssociaComandos(CQHControleComandosBase* comandos) override;
    void OnLinhaSelecionadaGrid(uint32_t idGrid, long posicaoRegistro) override;

    CQHLogicaRecebimentoCheque* Logica() { return m_logica.get(); }
    CQHEdit* Texto(int id) const;
    CQHEditValor* Valor(int id) const;
    CQHEditMascara* CpfCnpj() const { return m_cpfCnpj; }
    wxChoice* TipoPessoa() const { return m_tipo; }
    CQHGridVencimentoCupomFiscal* GradeParcelas() const { return m_parcelas; }
    CQHGridChequeCupomFiscal* GradeCheques() const { return m_cheques; }

    // Handlers (also run by the shortcuts).
    void OnClickedBtnAdicionar();
    void OnClickedBtnAlterar();
    void OnClickedBtnRemover();
    void OnClickedBtnCMC7();
    void OnClickedBtnImprimir();
    void OnComandoFechar() { OnCancel(); }

protected:
    void CriaControles() override;
    bool OnInitDialog() override;
    void OnCancel() override;

private:
    void Mostra();
    void Le();
    // The button row laid out by the buttons' captions, keys included.
    void DistribuiBotoes();
    // The logic's selection into the grids, then the fields.
    void MostraGrades();
    void Trata(CQHLogicaRecebimentoCheque::Resultado r);
    template <class F>
    void Protege(F&& f);

    CQHControleEmissaoCupomFiscal& m_motor;
    CQHDadosCupomFormaPagamento& m_forma;
    std::unique_ptr<CQHLogicaRecebimentoCheque> m_logica;
    std::map<int, CQHEdit*> m_textos;
    std::map<int, CQHEditValor*> m_valores;
    CQHEditData* m_emissao = nullptr;
    CQHEditData* m_vencimento = nullptr;
    CQHEditMascara* m_cpfCnpj = nullptr;
    wxChoice* m_tipo = nullptr;
    uint8_t m_tipoMascara = 0;  // the kind whose mask the field carries
    CQHGridVencimentoCupomFiscal* m_parcelas = nullptr;
    CQHGridChequeCupomFiscal* m_cheques = nullptr;
};
