#pragma once
// The settings screens that the launcher opens through the kit's screen
// factory by their dialog ids:
//   12109 general settings, 12114 branch settings, 12103 import of
//   registers, 12169 shortcut settings, 12173 synchronisation monitor.
// The branch settings open with only the PAF page when asked through
// AbrePropriedadesFilial with the service-mode flag.

#include <cstdint>

#include "vbtelas/kit/FabricaTelas.h"

inline constexpr uint32_t IDD_PROPRIEDADES = 12109;
inline constexpr uint32_t IDD_PROPRIEDADES_FILIAL = 12114;
inline constexpr uint32_t IDD_IMPORTAR_REGISTROS = 12103;
inline constexpr uint32_t IDD_ATALHOS = 12169;
inline constexpr uint32_t IDD_MONITORAMENTO_SINCRONIZACAO = 12173;

// Registers the five makers; the launcher calls it once at start.
void RegistraTelasPropriedades();

// Opens the branch settings through the factory; with soConfiguracao only
// the PAF configuration page. What the dialog returned (IDCANCEL when not
// registered).
int AbrePropriedadesFilial(const ContextoTela& contexto, bool soConfiguracao);
