/*
 * Fills the scale combo with model names asked of a connection that lives only for the call; a
 * null name becomes an empty text.
 */
#include "vbtelas/impressora/QHComboBalanca.h"

#include "plataforma/DriverBalanca.h"

void CQHComboBalanca::Inicializa() {
    PtrConexaoBalanca balanca = DriverBalanca::CriaConexao();
    Preenche(ItensComboDispositivo::Balanca([&](uint32_t modelo) {
                 const char* nome = balanca->GetNomeBalanca(modelo);
                 return std::string(nome ? nome : "");
             }),
             true);
}
