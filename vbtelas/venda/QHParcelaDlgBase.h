#pragma once
// What the twin instalment dialogs (12134 and 12159, both "Parcelas")
// share: the instalment grid of the coupon's first payment, the name, due
// date and value of the selected instalment, and the change button, over
// CQHLogicaParcela. The twins give the geometry, the grid and the font.

#include <memory>

#include "vbtelas/kit/QHDialogEx.h"
#include "vbtelas/venda/QHLogicaParcela.h"

class CQHEdit;
class CQHEditData;
class CQHEditValor;
class CQHGridRegistros;
class wxButton;

class CQHParcelaDlgBase : public CQHDialogEx {
public:
    ~CQHParcelaDlgBase() override;

    void OnLinhaSelecionadaGrid(uint32_t idGrid, long posicaoRegistro) override;
    void OnClickedBtnAlterar();

    CQHLogicaParcela& Logica() { return m_logica; }
    CQHGridRegistros* Grade() const { return m_grade; }
    CQHEdit* EditNome() const { return m_nome; }
    CQHEditData* EditVencimento() const { return m_vencimento; }
    CQHEditValor* EditValor() const { return m_valor; }

protected:
    // The ids of the twin: grid, name, date, value, change button.
    struct Ids {
        int grade, nome, vencimento, valor, alterar;
    };
    CQHParcelaDlgBase(uint32_t idDialogo, Ids ids, CQHControleEmissaoCupomFiscal& motor,
                      wxWindow* pai);

    // The twin makes its controls through these and places them.
    void CriaComuns(CQHGridRegistros* grade);
    bool OnInitDialog() override;

    CQHControleEmissaoCupomFiscal& m_motor;
    Ids m_ids;
    CQHGridRegistros* m_grade = nullptr;
    CQHEdit* m_nome = nullptr;
    CQHEditData* m_vencimento = nullptr;
    CQHEditValor* m_valor = nullptr;
    wxButton* m_alterar = nullptr;

private:
    void LimparCampos();
    // Back to the first instalment.
    void SelecionaPrimeira();

    CQHLogicaParcela m_logica;
};
