#pragma once
// Statuses that the server objects return beyond those of the local data
// files (vbnucleo/arquivos/StatusArquivos.h). All are negative in a long.

#include <cstdint>

inline constexpr long QH_E_NAO_INICIALIZADO = static_cast<int32_t>(0x800407C6u);
inline constexpr long QH_E_REGISTRO_EXCLUIDO = static_cast<int32_t>(0x800407C7u);
// The record is missing, of another kind, or closed for the requested action.
inline constexpr long QH_E_REGISTRO_INVALIDO = static_cast<int32_t>(0x800407C8u);
// A compressed replication copy could not be written.
inline constexpr long QH_E_COPIA_REPLICACAO = static_cast<int32_t>(0x800407D3u);
// The operation is not available on this kind of base (local or company).
inline constexpr long QH_E_TIPO_BASE = static_cast<int32_t>(0x800407D6u);
// An integration key or composite key of the wrong kind.
inline constexpr long QH_E_TIPO_CHAVE = static_cast<int32_t>(0x800407E3u);
// A server's call ran past its time limit, or the server is stopping: the
// search gave up (vbnucleo/base/PrazoChamada.h).
inline constexpr long QH_E_PRAZO_CHAMADA = static_cast<int32_t>(0x800705B4u);
// The master file is missing at the master server's start.
inline constexpr long QH_E_SEM_MESTRE = static_cast<int32_t>(0x80040880u);
