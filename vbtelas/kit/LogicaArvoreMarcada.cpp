/*
 * Carries a change of one item's check state up to its ancestors and down to its descendants.
 * Every write passes through InternalSetCheck, so a subclass can veto or follow each of them
 * separately.
 */
#include "vbtelas/kit/LogicaArvoreMarcada.h"

void LogicaArvoreMarcada::InternalSetCheck(Item item, int estado) {
    const int antigo = Estado(item);
    if (!BeforeSetCheck(item, antigo, estado)) return;
    DefineEstado(item, estado);
    AfterSetCheck(item, estado, antigo);
}

int LogicaArvoreMarcada::EstadoDosFilhos(Item item) {
    bool algumMarcado = false;
    bool algumDesmarcado = false;
    for (Item filho : Filhos(item)) {
        const int e = Estado(filho);
        // One partly checked child settles the result; an item without children counts as
        // unchecked.
        if (e == ParcialmenteMarcado) return ParcialmenteMarcado;
        if (e == Marcado) algumMarcado = true;
        if (e == Desmarcado) algumDesmarcado = true;
        if (algumMarcado && algumDesmarcado) return ParcialmenteMarcado;
    }
    return algumMarcado ? Marcado : Desmarcado;
}

void LogicaArvoreMarcada::ApplyChangeToParent(Item item, int estado) {
    // Works from the nearest parent upwards, since each level reads the states just written below
    // it. A partial state goes up as it is, without looking at siblings.
    for (Item pai = Pai(item); pai; pai = Pai(pai))
        InternalSetCheck(pai, estado == ParcialmenteMarcado ? ParcialmenteMarcado : EstadoDosFilhos(pai));
}

void LogicaArvoreMarcada::ApplyChangeToChildren(Item item, int estado) {
    for (Item filho : Filhos(item)) {
        InternalSetCheck(filho, estado);
        ApplyChangeToChildren(filho, estado);  // a vetoed child's children still follow
    }
}

void LogicaArvoreMarcada::SetCheck(Item item, int estado, bool forcar) {
    if (!item) return;
    InternalSetCheck(item, estado);
    ApplyChangeToParent(item, estado);
    if (estado == ParcialmenteMarcado && !forcar) return;
    // Raised only while descendants are written, so that the hooks can tell those changes from the
    // item's own and its ancestors'.
    m_aplicandoFilhos = true;
    ApplyChangeToChildren(item, estado);
    m_aplicandoFilhos = false;
}

void LogicaArvoreMarcada::ToogleItemCheckState(Item item) {
    if (!item) return;
    SetCheck(item, Estado(item) == Desmarcado ? Marcado : Desmarcado, false);
}

void LogicaArvoreMarcada::RecalculaAscendentes(Item pai) {
    for (; pai; pai = Pai(pai)) InternalSetCheck(pai, EstadoDosFilhos(pai));
}
