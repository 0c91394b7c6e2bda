#pragma once
// CVbNotasTabRecebimento: the "Recebimentos" page of the invoice form: the
// receipts grid, the cheque and card data of the selected receipt and, on a
// new invoice, the next receipt the coupon rules suggest; the user chooses
// the payment form and adds it, or removes a receipt.

#include <cstdint>

#include "vbnotas/logica/RecebimentosNota.h"
#include "vbnotas/telas/VbNotasTabBase.h"

class CQHEdit;
class CQHEditFormaPagto;
class CQHEditValor;
class CVbNotasGridRecebimento;
class wxCheckBox;

class CVbNotasTabRecebimento : public CVbNotasTabBase {
public:
    static constexpr uint32_t IDD = 106;
    static constexpr uint32_t kAtalhoAdicionar = 40;
    static constexpr uint32_t kAtalhoRemover = 41;

    CVbNotasTabRecebimento(CQHTabCtrl* tab, CVbNotasPastas& pastas);

    void MostraRegistro(CQHZVFCDados* dados) override;
    void LimpaCampos() override;
    void InicializaComandos() override;
    long AssociaComandos(CQHControleComandosBase* comandos) override;

    void LimpaRecebimento();
    void SugereRecebimento();
    void MostraRecebimento();
    void OnAdicionar();
    void OnRemover();

    CRecebimentosNota& GetLogica() { return m_logica; }
    CVbNotasGridRecebimento* GetGrade() const { return m_grade; }

protected:
    void CriaControles() override;

private:
    bool BotaoAtivo(int id);
    void OnUpdateRecebimento(wxUpdateUIEvent& evento);
    void Conclui(bool aceito);

    CRecebimentosNota m_logica;
    wxCheckBox* m_entrada = nullptr;
    CQHEditValor* m_valor = nullptr;
    CQHEditFormaPagto* m_forma = nullptr;
    CQHEdit* m_campos[8] = {};
    CVbNotasGridRecebimento* m_grade = nullptr;
};
