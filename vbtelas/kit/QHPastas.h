#pragma once
// The rules of a tab control without its window: up to 30 pages, an enabled
// flag per page, the selection that never lands on a disabled page, the
// ordered searches and the page turning of the tab pages. CQHTabCtrl keeps
// one and mirrors every change of selection on its notebook.

#include <array>
#include <cstdint>

// Orders of SelecionaPastaOrdem.
enum QHTabCtrl_OrdemPasta : int {
    ORDEM_PRIMEIRA = 1,
    ORDEM_ULTIMA = 2,
    ORDEM_PROXIMA = 3,
    ORDEM_ANTERIOR = 4,
};

class CQHPastas {
public:
    static constexpr int kMaximoPastas = 30;

    CQHPastas() { m_habilitadas.fill(1); }
    virtual ~CQHPastas() = default;

    int GetQuantidade() const { return m_quantidade; }
    // Inserts a page at the position (clamped to the count); its flag is 1.
    // False past 30 pages. The first page is selected.
    bool IncluiPasta(int posicao);
    // Deletes the tab; the flags after it move down one place.
    bool RemovePasta(int indice);
    void RemoveTodasPastas();

    // Sets the flag; with an order, a selected page being disabled moves the
    // selection away by that order. True when the flag changed.
    bool HabilitaPasta(int indice, bool habilita);
    bool HabilitaPasta(int indice, bool habilita, int ordem);
    int TaHabilitado(int indice) const;

    int PegaPastaSelecionada() const { return m_selecionada; }
    // The selection by message: the page already selected changes nothing;
    // a disabled page sends the search on in the request's direction. The
    // previous selection, or -1 when nothing was selected.
    int SelecionaPasta(int indice);
    // 1 first, 2 last, 3 next, 4 previous enabled page; no wrap-around.
    bool SelecionaPastaOrdem(int ordem);
    bool SelecionaPastaSequencia(bool proxima) {
        return SelecionaPastaOrdem(proxima ? ORDEM_PROXIMA : ORDEM_ANTERIOR);
    }
    // A page's own turn: the nearest enabled page before or after the
    // selected one; when none and circular, the last or first enabled page.
    bool TrocaPasta(bool anterior, bool circular);

protected:
    // Every change of the selection, after it was made.
    virtual void OnSelecao(int /*anterior*/, int /*nova*/) {}

private:
    void Seleciona(int indice);

    std::array<uint8_t, kMaximoPastas> m_habilitadas{};
    int m_quantidade = 0;
    int m_selecionada = -1;
};
