#pragma once
// CDlgFiltro: "Filtro de Cupons Fiscais", the invoice program's filter
// dialog (dialog 102). It edits a copy of the document's filter; only OK
// writes it back.

#include "framework/QHZVFCDialog.h"
#include "vbnotas/logica/EdicaoFiltroCupons.h"

class wxCheckBox;
class CQHBufferDados;
class CQHEditCliente;
class CQHEditData;
class CQHEditECF;
class CQHEditFilial;
class CQHEditValor;
class CQHEditVendedor;

class CDlgFiltro : public CQHZVFCDialog {
public:
    CDlgFiltro(FiltroCupons& filtro, CQHBufferDados* conexoes);

protected:
    void CriaControles() override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void Mostra(const FiltroCupons& filtro);
    void Limpa();
    void OnKillFocusFilial();

    CEdicaoFiltroCupons m_edicao;
    CQHBufferDados* m_conexoes;
    CQHEditData* m_dataInicial = nullptr;
    CQHEditData* m_dataFinal = nullptr;
    CQHEditValor* m_cooInicial = nullptr;
    CQHEditValor* m_cooFinal = nullptr;
    CQHEditFilial* m_filial = nullptr;
    CQHEditECF* m_ecf = nullptr;
    CQHEditVendedor* m_vendedor = nullptr;
    CQHEditCliente* m_cliente = nullptr;
    wxCheckBox* m_estoque = nullptr;
    wxCheckBox* m_financeiro = nullptr;
    wxCheckBox* m_manter = nullptr;
};
