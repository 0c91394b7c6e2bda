#pragma once
// The till's dialogs of the registration screens, opened through the kit's
// screen factory by their dialog ids:
//   12150 local-base update: on IDOK the chosen groups come back in the
//         context's ConsultaTela::chaveEscolhida (when one is given);
//   12179 pending synchronisations;
//   12212 user/branch notice: needs the coupon engine, so it opens only
//         from the engine (CQHControleEmissaoCupomFiscal::AbreTelaMotor),
//         IDCANCEL otherwise.

#include <cstdint>

#include "vbtelas/kit/FabricaTelas.h"

inline constexpr uint32_t IDD_ATUALIZACAO_BASE_LOCAL = 12150;
inline constexpr uint32_t IDD_SINCRONIZACOES_PENDENTES = 12179;
inline constexpr uint32_t IDD_USUARIO_FILIAL = 12212;

// Registers the three makers; the till calls it once at start.
void RegistraTelasCadastroCaixa();

// Opens the local-base update dialog through the factory; on IDOK the
// groups to download go to flags. What the dialog returned (IDCANCEL when
// not registered).
int AbreAtualizacaoBaseLocal(ContextoTela contexto, uint32_t& flags);
