#include "vbtelas/kit/NavegacaoFoco.h"

#include <algorithm>

#include "vbtelas/kit/QHPastas.h"

namespace navegacao {

NoFoco* ProximaParada(NoFoco* container, NoFoco* atual, bool anterior) {
    if (!container) return nullptr;
    std::vector<NoFoco*> paradas = container->Paradas();
    if (paradas.empty()) return nullptr;
    const int n = static_cast<int>(paradas.size());
    auto it = std::find(paradas.begin(), paradas.end(), atual);
    if (it == paradas.end()) return anterior ? paradas.back() : paradas.front();
    int i = static_cast<int>(it - paradas.begin());
    return paradas[(i + (anterior ? n - 1 : 1)) % n];
}

NoFoco* AplicarFocus(NoFoco* alvo, bool anterior) {
    // Nested tab controls are entered one level at a time.
    for (int nivel = 0; alvo && alvo->Pastas() && nivel < 8; ++nivel) {
        CQHPastas* pastas = alvo->Pastas();
        if (!pastas->SelecionaPastaOrdem(anterior ? ORDEM_ULTIMA : ORDEM_PRIMEIRA) &&
            pastas->PegaPastaSelecionada() < 0)
            return alvo;
        NoFoco* pagina = alvo->Pagina(pastas->PegaPastaSelecionada());
        NoFoco* dentro = ProximaParada(pagina, nullptr, anterior);
        if (!dentro) return alvo;  // an empty page: the tab control keeps the focus
        alvo = dentro;
    }
    return alvo;
}

NoFoco* TrocarFocoDialogo(NoFoco* dialogo, NoFoco* foco, bool anterior) {
    return AplicarFocus(ProximaParada(dialogo, foco, anterior), anterior);
}

NoFoco* TrocarFocoPagina(NoFoco* pagina, NoFoco* foco, bool anterior) {
    std::vector<NoFoco*> paradas = pagina->Paradas();
    NoFoco* controle = pagina->ControlePastas();
    NoFoco* alvo = ProximaParada(pagina, foco, anterior);
    // Off the last stop forward, or the first backward, the fields wrapped.
    const bool volta = paradas.empty() || foco == (anterior ? paradas.front() : paradas.back());
    if (!volta || !controle || !controle->Pastas()) return AplicarFocus(alvo, anterior);
    CQHPastas* pastas = controle->Pastas();
    if (pastas->TrocaPasta(anterior, false)) {
        NoFoco* nova = controle->Pagina(pastas->PegaPastaSelecionada());
        NoFoco* dentro = ProximaParada(nova, nullptr, anterior);
        return dentro ? AplicarFocus(dentro, anterior) : controle;
    }
    // No page left that way: leave the tab control for its container.
    return AplicarFocus(ProximaParada(controle->Container(), controle, anterior), anterior);
}

}  // namespace navegacao

