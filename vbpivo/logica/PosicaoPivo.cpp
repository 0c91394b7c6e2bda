/*
 * Gives a program a starting window position, storing it only when its profile has none.
 */
#include "vbpivo/logica/PosicaoPivo.h"

#include "framework/PosicaoJanela.h"

bool GarantePosicaoInicial(const std::string& tituloPrograma) {
    PerfilPrograma perfil(tituloPrograma);
    if (!perfil.LeTexto("Settings", "Janela").empty()) return false;
    return perfil.GravaTexto("Settings", "Janela", kPosicaoInicial);
}
