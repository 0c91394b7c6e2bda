#pragma once
// The scale page of the general settings (dialog 12199) over
// ModeloPropriedadesTabBalanca: the bar-code fields of weighing labels in the
// master record. The hosting dialog builds it on its tab control, calls
// Inicializa, hands it the record with CarregarDados and, before storing
// the record itself, calls GravarDados. The record is borrowed.

#include "vbtelas/impressora/ModeloPropriedadesTabBalanca.h"
#include "vbtelas/kit/QHTabDialog.h"

class CQHDadosMestre;
class CQHEditValor;
class wxCheckBox;
class wxRadioButton;

class CQHPropriedadesTabBalancaDlg : public CQHTabDialog {
public:
    explicit CQHPropriedadesTabBalancaDlg(CQHTabCtrl* tab, CQHDadosMestre* mestre = nullptr);

    // Shows the record and keeps it (null: nothing shown, nothing stored).
    void CarregarDados(CQHDadosMestre* mestre);
    // The page into the record given last; nothing without one.
    void GravarDados();

    ModeloPropriedadesTabBalanca::Tela LeTela() const;
    void MostraTela(const ModeloPropriedadesTabBalanca::Tela& tela);

protected:
    void CriaControles() override;

private:
    CQHDadosMestre* m_mestre;
    wxCheckBox* m_utiliza = nullptr;
    CQHEditValor* m_identificador = nullptr;
    CQHEditValor* m_verificadores = nullptr;
    CQHEditValor* m_digitosProduto = nullptr;
    CQHEditValor* m_digitosInformacao = nullptr;
    CQHEditValor* m_decimais = nullptr;
    wxRadioButton* m_numerico = nullptr;
    wxRadioButton* m_alfanumerico = nullptr;
    wxRadioButton* m_valor = nullptr;
    wxRadioButton* m_peso = nullptr;
};
