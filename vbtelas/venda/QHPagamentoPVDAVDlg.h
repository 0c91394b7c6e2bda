#pragma once
// The payment plan of a pre-sale or DAV (dialog 12116 "Pagamento"), for the
// entry forms of the pre-sale, DAV and service-order programs. Calling
// order: construct, SetTrataDados, SetDadosPVDAV, initialise with company,
// user and session, show modally, on OK take GetDadosPVDAV. Logic in
// ModeloPagamentoPVDAV.

#include <memory>

#include "vbtelas/kit/QHDialogEx.h"
#include "vbtelas/venda/ModeloPagamentoPVDAV.h"

class CQHComboCondicaoPagto;
class CQHComboFormaPagto;
class CQHEdit;
class CQHEditData;
class CQHEditValor;
class CQHGridParcelaPVDAV;
class wxCheckBox;
class wxUpdateUIEvent;

class CQHPagamentoPVDAVDlg : public CQHDialogEx {
public:
    explicit CQHPagamentoPVDAVDlg(wxWindow* pai = nullptr);
    ~CQHPagamentoPVDAVDlg() override;

    void SetTrataDados(CQHTrataDadosPVDAV* trataDados) { m_trataDados = trataDados; }
    // Copies the document, lists included; the caller's stays as it was.
    void SetDadosPVDAV(const CQHDadosPVDAV* documento);
    // The dialog's copy, to take back after OK.
    CQHDadosPVDAV* GetDadosPVDAV();

    void OnLinhaSelecionadaGrid(uint32_t idGrid, long posicaoRegistro) override;

protected:
    void CriaControles() override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void MostraCampos();
    void LeCamposParcela();
    void Recalculou();
    void OnClickedBtnAlterar();
    void OnSelchangeCmbCondicaoPagto();
    void OnKillfocusDescontoEspecial();
    void OnClickedChkPercentualValor();

    CQHTrataDadosPVDAV* m_trataDados = nullptr;
    CQHDadosPVDAV m_documento;
    std::unique_ptr<ModeloPagamentoPVDAV> m_modelo;
    CQHComboCondicaoPagto* m_condicao = nullptr;
    CQHComboFormaPagto* m_forma = nullptr;
    CQHEditValor* m_totalItens = nullptr;
    CQHEditValor* m_descontoEspecial = nullptr;
    wxCheckBox* m_percentual = nullptr;
    CQHEditValor* m_desconto = nullptr;
    CQHEditValor* m_acrescimo = nullptr;
    CQHEditValor* m_totalAPagar = nullptr;
    CQHEdit* m_parcela = nullptr;
    CQHEditData* m_vencimento = nullptr;
    CQHEditValor* m_valorParcela = nullptr;
    CQHGridParcelaPVDAV* m_grade = nullptr;
};
