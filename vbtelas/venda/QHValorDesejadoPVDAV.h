#pragma once
// The desired item value (dialog 12122 "Valor Desejado do Item") for the
// entry forms of the pre-sale, DAV and service-order programs: the form sets
// the item's current total as the maximum and, after OK, takes the discount
// that brings the item to the value typed. Logic in ModeloValorDesejadoPVDAV.

#include "vbtelas/kit/QHDialogEx.h"
#include "vbtelas/venda/ModeloValorDesejadoPVDAV.h"

class CQHEditValor;

class CQHValorDesejadoPVDAV : public CQHDialogEx {
public:
    explicit CQHValorDesejadoPVDAV(wxWindow* pai = nullptr);
    ~CQHValorDesejadoPVDAV() override;

    void SetValorMaximo(CY valor) { m_modelo.SetValorMaximo(valor); }
    CY GetValorDesconto() const { return m_modelo.GetValorDesconto(); }

protected:
    void CriaControles() override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    ModeloValorDesejadoPVDAV m_modelo;
    CQHEditValor* m_valor = nullptr;
};
