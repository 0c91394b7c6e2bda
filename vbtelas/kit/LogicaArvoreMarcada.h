#pragma once
// The three-state check boxes of a tree (0 unchecked, 1 checked, 2 partly
// checked) kept consistent between parents and children, over any tree that
// answers the four structural hooks. Items are opaque handles (null: none).
// Subclasses veto or follow a change through BeforeSetCheck/AfterSetCheck.

#include <vector>

class LogicaArvoreMarcada {
public:
    using Item = void*;
    enum CheckState { Desmarcado = 0, Marcado = 1, ParcialmenteMarcado = 2 };

    virtual ~LogicaArvoreMarcada() = default;

    // Sets the item's state, recomputes its ancestors and applies the state to
    // its descendants (not for state 2 unless forced).
    void SetCheck(Item item, int estado, bool forcar = false);
    int GetCheck(Item item) { return Estado(item); }
    // Click on the icon or space: unchecked becomes checked, any other unchecked.
    void ToogleItemCheckState(Item item);
    // After an insertion under, or a deletion from, pai: its line recomputed.
    void RecalculaAscendentes(Item pai);
    bool GetApplyChangeToChildren() const { return m_aplicandoFilhos; }

    virtual bool BeforeSetCheck(Item /*item*/, int /*antigo*/, int /*novo*/) { return true; }
    virtual void AfterSetCheck(Item /*item*/, int /*novo*/, int /*antigo*/) {}

protected:
    virtual Item Pai(Item item) = 0;
    virtual std::vector<Item> Filhos(Item item) = 0;
    virtual int Estado(Item item) = 0;
    virtual void DefineEstado(Item item, int estado) = 0;

private:
    void InternalSetCheck(Item item, int estado);
    void ApplyChangeToParent(Item item, int estado);
    void ApplyChangeToChildren(Item item, int estado);
    int EstadoDosFilhos(Item item);

    bool m_aplicandoFilhos = false;
};
