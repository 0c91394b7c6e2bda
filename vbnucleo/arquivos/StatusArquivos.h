#pragma once
// Statuses of the local data files: the system's own codes and the record
// engine's codes as the data layer reports them (code OR 0x80040000). All are
// negative when held in a long.

#include <cstdint>

inline constexpr long QH_E_VERSAO_BASE = static_cast<int32_t>(0x800407BEu);
inline constexpr long QH_E_SEM_DIRETORIO_DADOS = static_cast<int32_t>(0x800407BFu);
inline constexpr long QH_E_SEM_DIRETORIO_REPLICADO = static_cast<int32_t>(0x800407C0u);
inline constexpr long QH_E_TRANSFERENCIA = static_cast<int32_t>(0x80043F10u);

// A record-engine code (0 stays 0) as a status of the data layer.
constexpr long StatusArquivo(int codigo) {
    return codigo == 0 ? 0 : static_cast<int32_t>(0x80040000u | static_cast<uint32_t>(codigo));
}
