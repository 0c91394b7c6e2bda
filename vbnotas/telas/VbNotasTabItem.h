#pragma once
// CVbNotasTabItem: the "Itens" page of the invoice form: the items grid
// and, on a new invoice, the entry of one product at a time (unit and price
// come up with the product; quantity and unit discount typed) handed to the
// coupon rules by "Adicionar"; "Remover" takes the selected item out.

#include <cstdint>

#include "vbnotas/logica/ItensNota.h"
#include "vbnotas/telas/VbNotasTabBase.h"

class CQHEdit;
class CQHEditProdutoServico;
class CQHEditValor;
class CVbNotasGridItem;
class wxCheckBox;

class CVbNotasTabItem : public CVbNotasTabBase {
public:
    static constexpr uint32_t IDD = 104;
    static constexpr uint32_t kAtalhoAdicionar = 38;
    static constexpr uint32_t kAtalhoRemover = 39;

    CVbNotasTabItem(CQHTabCtrl* tab, CVbNotasPastas& pastas);

    void MostraRegistro(CQHZVFCDados* dados) override;
    void LimpaCampos() override;
    void InicializaComandos() override;
    long AssociaComandos(CQHControleComandosBase* comandos) override;

    void LimpaItem();
    void MostraItem();
    void OnKillfocusItem();
    void OnAdicionar();
    void OnRemover();

    CItensNota& GetLogica() { return m_logica; }
    CVbNotasGridItem* GetGrade() const { return m_grade; }

protected:
    void CriaControles() override;

private:
    EntradaItem Entrada();
    void MostraEntrada(const EntradaItem& entrada);
    bool BotaoAtivo(int id);
    void OnUpdateItem(wxUpdateUIEvent& evento);

    CItensNota m_logica;
    CQHEditProdutoServico* m_produto = nullptr;
    CQHEditValor* m_quantidade = nullptr;
    CQHEdit* m_unidade = nullptr;
    CQHEditValor* m_vlrUnitario = nullptr;
    CQHEditValor* m_desconto = nullptr;
    wxCheckBox* m_percentual = nullptr;
    CVbNotasGridItem* m_grade = nullptr;
};
